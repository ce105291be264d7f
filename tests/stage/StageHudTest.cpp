// What a stage shows over its world, the continue prompt and the attract demo's limits.
#include "object/BlinkString.hpp"
#include "player/PlayerBase.hpp"
#include "stage/ContinueTask.hpp"
#include "stage/StartScene.hpp"
#include "tests/support/StageFixture.hpp"

#include <filesystem>
#include <fstream>

namespace {

using namespace stagetest;

class StageHudTest : public StageFixture {
protected:
    // The strips of one Draw that use `image`.
    std::vector<platform::RecordedStrip> Drawn(const Image& image) {
        // Emptying the record first limits the result to this Draw. The strips keep their drawing
        // order, which the tests rely on when they index them; images that share a texture could
        // not be told apart here.
        device->strips.clear();
        app->screen->Draw();
        std::vector<platform::RecordedStrip> found;
        for (const auto& strip : device->strips) {
            if (strip.texture == image.Texture()) found.push_back(strip);
        }
        return found;
    }
    // The recorded vertices lie half a pixel up and left of the pixel grid, so 0.5 is added back
    // to compare with whole screen positions.
    static float Left(const platform::RecordedStrip& strip) { return strip.vertices[0].x + 0.5f; }
    static float Top(const platform::RecordedStrip& strip) { return strip.vertices[0].y + 0.5f; }
};

// Digits stand 13 pixels apart. Below 100 the last one is at 60; at exactly 100 it is at 65. At
// 99.9 the number is cut to 99 and the liquid, two pixels a point, from 199.8 to 199. Mana 0 still
// draws one digit and one strip of liquid, with no width.
TEST_F(StageHudTest, TheManaNumberIsRightAlignedAndStandsFurtherRightAtExactly100) {
    StageScreen& stage = Playing();
    // High enough to keep the gauge at its resting place; flying low would move the positions
    // checked below.
    currentPlayer->y = 200.0f;
    const struct {
        float mana;
        std::vector<float> lefts;
        float liquidWidth;
    } cases[] = {{100.0f, {39, 52, 65}, 200}, {99.0f, {47, 60}, 198}, {99.9f, {47, 60}, 199}, {5.0f, {60}, 10},
                 {0.0f, {60}, 0}};
    for (const auto& c : cases) {
        app->status->mana.value = c.mana;
        const std::vector<platform::RecordedStrip> digits = Drawn(stage.manaDigits);
        ASSERT_EQ(digits.size(), c.lefts.size()) << c.mana;
        for (std::size_t k = 0; k < digits.size(); ++k) {
            EXPECT_FLOAT_EQ(Left(digits[k]), c.lefts[k]) << c.mana;
            EXPECT_FLOAT_EQ(Top(digits[k]), 436.0f) << c.mana;
            // The top byte of the colour is alpha: 0.75 * 255 = 191.25, cut to 191.
            EXPECT_EQ(digits[k].vertices[0].color >> 24, 191u) << c.mana;  // alpha 0.75
        }
        const std::vector<platform::RecordedStrip> liquid = Drawn(stage.manaLiquid);
        ASSERT_EQ(liquid.size(), 1u);
        EXPECT_FLOAT_EQ(liquid[0].vertices[1].x - liquid[0].vertices[0].x, c.liquidWidth) << c.mana;
        EXPECT_FLOAT_EQ(Left(liquid[0]), 99.0f);
    }
}

TEST_F(StageHudTest, TheGaugeSlidesDownWhenTheHeroineFliesLow) {
    StageScreen& stage = Playing();
    // Below y 350 the gauge moves down pixel for pixel with her: 400.5 is 50.5 past the limit, so
    // 430 becomes 480.5. At 350 itself the shift is still 0.
    for (const auto& [y, gaugeY] : std::vector<std::pair<float, float>>{{100.0f, 430.0f}, {350.0f, 430.0f}, {400.5f, 480.5f}}) {
        currentPlayer->y = y;
        const std::vector<platform::RecordedStrip> pipe = Drawn(stage.manaPipe);
        ASSERT_EQ(pipe.size(), 1u);
        EXPECT_FLOAT_EQ(Left(pipe[0]), 30.0f);
        EXPECT_FLOAT_EQ(Top(pipe[0]), gaugeY) << y;
    }
}

TEST_F(StageHudTest, OneStockIconAPerLifeAndNoneAtZeroOrBelow) {
    StageScreen& stage = Playing();
    // The icons run from right to left, 16 pixels apart. A count of -1, which the continue tests
    // use for a run that is over, must draw nothing.
    for (const auto& [lives, lefts] : std::vector<std::pair<int, std::vector<float>>>{
             {3, {605, 589, 573}}, {1, {605}}, {0, {}}, {-1, {}}}) {
        app->status->lives = lives;
        const std::vector<platform::RecordedStrip> icons = Drawn(stage.stockIcon);
        ASSERT_EQ(icons.size(), lefts.size()) << lives;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            EXPECT_FLOAT_EQ(Left(icons[i]), lefts[i]);
            EXPECT_FLOAT_EQ(Top(icons[i]), 7.0f);
        }
    }
}

TEST_F(StageHudTest, ScoreAndCoinsAreDrawnDigitByDigit) {
    StageScreen& stage = Playing();
    // Set directly and drawn without a Step between, so the counters have no frame in which to
    // move towards the real status.
    stage.shownScore = 907;
    stage.shownCoins = 12;
    const std::vector<platform::RecordedStrip> digits = Drawn(stage.numbers);
    ASSERT_EQ(digits.size(), 5u);
    const float sheetWidth = static_cast<float>(stage.numbers.Info().width);
    const struct {
        // The three score digits come first, then the two of the coins, each 13 pixels right of
        // the one before. The 0 inside 907 must keep its place.
        int centreX, digit;
    } expected[] = {{384, 9}, {397, 0}, {410, 7}, {221, 1}, {234, 2}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(Left(digits[i]) + 6.0f, static_cast<float>(expected[i].centreX)) << i;
        // The texture coordinate is a fraction of the sheet, so it is scaled back to pixels: digit
        // 9 begins at 13 * 9 = 117.
        EXPECT_FLOAT_EQ(digits[i].vertices[0].u * sheetWidth, 13.0f * static_cast<float>(expected[i].digit)) << i;
    }
}

TEST_F(StageHudTest, AnAttractDemoShowsNoHud) {
    // Demo mode is switched on before the stage opens and off again at the end of the test.
    app->SetDemoMode(true);
    StageScreen& stage = Playing();
    EXPECT_TRUE(Drawn(stage.numbers).empty());
    EXPECT_TRUE(Drawn(stage.manaPipe).empty());
    EXPECT_TRUE(Drawn(app->resources->parts).empty());
    app->SetDemoMode(false);
}

TEST_F(StageHudTest, TheContinuePromptCountsDownIn1200FramesAndEndsInTheGameOver) {
    StageScreen& stage = Playing();
    app->status->lives = -1;
    stage.StartContinue();
    EXPECT_EQ(stage.FrameLevel(), 110);
    // These are 1199 frames: the prompt must still be open, showing 0, and the single Step further
    // down is the 1200th.
    for (int frame = 1; frame < 1200; ++frame) Step();
    ASSERT_FALSE(stage.continueTask.expired());
    EXPECT_EQ(stage.continueTask.lock()->shownNumber, 0);
    EXPECT_FALSE(stage.fadingOut);
    music->calls.clear();
    Step();
    // The prompt may be gone or still be held by the world but marked dead. The expired test has
    // to come first, as lock would otherwise give a null pointer to read through.
    EXPECT_TRUE(stage.continueTask.expired() || stage.continueTask.lock()->dead);
    EXPECT_TRUE(stage.fadingOut);
    EXPECT_EQ(stage.exitCode, StageScreen::kGameOver);
    EXPECT_EQ(music->calls, (std::vector<std::string>{"Stop"}));
    EXPECT_EQ(StepUntilExit(100), 12);
}

TEST_F(StageHudTest, ADirectionHeldWhenThePromptOpensCountsOnlyAfterItsRelease) {
    StageScreen& stage = Playing();
    app->status->lives = -1;
    // Held before the prompt opens, so the prompt meets a key that is already down.
    keys->Hold(platform::key::Down);
    stage.StartContinue();
    const boost::shared_ptr<ContinueTask> prompt = stage.continueTask.lock();
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_EQ(prompt->shownNumber, 9);
    keys->Release(platform::key::Down);
    // One frame must see the key up before it is held again; without it the prompt would see one
    // unbroken hold.
    Step();
    keys->Hold(platform::key::Down);
    Step();
    EXPECT_EQ(prompt->shownNumber, 8);
    // A number skipped by hand also starts its frame count again.
    EXPECT_EQ(prompt->frameCount, 0);
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_EQ(prompt->shownNumber, 8);  // held, it counts once
}

TEST_F(StageHudTest, AConfirmContinuesAndIsTestedEvenOnTheFrameTheCountEnds) {
    StageScreen& stage = Playing();
    app->status->lives = -1;
    app->status->score = 4321;
    stage.StartContinue();
    for (int frame = 1; frame < 1200; ++frame) Step();
    // The confirm lands on the 1200th frame, the one on which the count ends as well, so both
    // outcomes show on the same stage.
    Press(app->input->KeyShot);
    Step();
    EXPECT_TRUE(stage.fadingOut);                          // the count ran out
    EXPECT_EQ(app->status->lives, app->settings->Rest - 1);  // and the run was continued
    EXPECT_EQ(app->status->score, 0u);
    EXPECT_TRUE(currentPlayer->entering);

    StageScreen& next = Playing();
    app->status->lives = -1;
    next.StartContinue();
    for (int frame = 0; frame < 300; ++frame) Step();
    Press(platform::key::Enter);
    Step();
    EXPECT_TRUE(next.continueTask.expired() || next.continueTask.lock()->dead);
    // With time left on the count, a confirm continues the run without starting the way out.
    EXPECT_FALSE(next.fadingOut);
    // The level is read a frame later because the prompt may still be in the world, already dead,
    // right after the confirm.
    Step();
    EXPECT_EQ(next.FrameLevel(), 255);
}

class AttractDemoStageTest : public StageHudTest {
protected:
    void SetUp() override {
        StageHudTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it uses the folder and the app.
        if (IsSkipped()) return;
        // A map folder of the test's own, with a record that holds Right on every frame.
        std::filesystem::remove(dir.Path() / "map");
        std::filesystem::create_directory(dir.Path() / "map");
        // 3000 bytes at one a frame outlast the 2701 frames of the demo, so the record does not
        // run out first.
        dir.Write("map/stage2.demo", std::string(3000, '\x08'));
        app->SetDemoMode(true);
        app->status->Reset();
    }
    void TearDown() override {
        // The app may not exist when SetUp was skipped. The mode is reset before the base class
        // takes the app down.
        if (app) app->SetDemoMode(false);
        StageHudTest::TearDown();
    }
};

TEST_F(AttractDemoStageTest, TheRecordFliesHerAndTheStageEndsOnThe2701stCountedFrame) {
    StageScreen& stage = Open<StageScreen>(2);
    EXPECT_EQ(app->input->Record().size(), 3000u);
    EXPECT_EQ(CountInWorld<BlinkString>(), 1);
    EXPECT_EQ(music->calls, std::vector<std::string>{});  // stopped in the constructor, before the test looked
    float flownIn = 0.0f;
    for (int frame = 1; frame <= 2700; ++frame) {
        ASSERT_EQ(Step(), 0);
        if (frame == 80) flownIn = currentPlayer->x;
    }
    // Fewer than 2700 because frames without control, as while she enters, do not read the record.
    EXPECT_GT(app->input->ReadPosition(), 2500);
    EXPECT_EQ(currentPlayer->x, 556.0f);  // right all the way to the edge
    EXPECT_GT(flownIn, 16.2f);
    EXPECT_FALSE(stage.fadingOut);
    EXPECT_EQ(stage.shownScore, 0u);  // the HUD's counters stand still in a demo
    // The 2701st frame: until here no fade had begun, and this one starts the way to the title.
    Step();
    EXPECT_TRUE(stage.fadingOut);
    EXPECT_EQ(stage.exitCode, StageScreen::kToTitle);
    EXPECT_EQ(StepUntilExit(100), 1);
}

TEST_F(AttractDemoStageTest, AConfirmEndsTheDemoAtOnce) {
    StageScreen& stage = Open<StageScreen>(2);
    for (int frame = 0; frame < 5; ++frame) Step();
    Press(platform::key::Enter);
    Step();
    EXPECT_TRUE(stage.fadingOut);
    EXPECT_EQ(StepUntilExit(100), 1);
}

} // namespace
