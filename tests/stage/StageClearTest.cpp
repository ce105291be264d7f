// A stage's boss and its clear: the parked boss going with a stage it never entered, the defeat,
// the five steps of the clear sequence, the bonus and the way to the next screen.
#include "object/AfterBunner.hpp"
#include "object/Text.hpp"
#include "player/PlayerBase.hpp"
#include "player/RedTimer.hpp"
#include "stage/BossGauge.hpp"
#include "stage/StartScene.hpp"
#include "tests/support/StageFixture.hpp"

namespace {

using namespace stagetest;

class StageClearTest : public StageFixture {
protected:
    // Stage 1 in play with the test boss parked.
    StageScreen& WithBoss() {
        StageScreen& stage = Playing();
        currentPlayer->vx = 0.0f;
        stage.parkedBoss.reset(new TestBoss);
        return stage;
    }
    // Frames while the clear sequence stays in `state`.
    int FramesIn(StageScreen& stage, int state) {
        int frames = 0;
        while (stage.clearState == state && frames < 1000) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(StageClearTest, ABossThatNeverEnteredGoesWithTheStage) {
    int destroyed = 0;
    struct Counted : TestBoss {
        explicit Counted(int& n) : n_(n) {}
        ~Counted() override { ++n_; }
        int& n_;
    };
    Open<StageScreen>(2).parkedBoss.reset(new Counted(destroyed));
    app->screen.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(StageClearTest, TheSequenceRunsItsStepsForTheirFramesAndLeavesForTheNextStage) {
    StageScreen& stage = WithBoss();
    const boost::shared_ptr<EnemyBase> boss = stage.EnterParkedBoss(false, nullptr);
    music->calls.clear();
    boss->Damage(1000);
    EXPECT_TRUE(currentPlayer->missDisabled);
    EXPECT_EQ(music->calls, (std::vector<std::string>{"Stop"}));
    Step();  // the boss's last frame starts the sequence, and the same frame runs its first step
    ASSERT_EQ(stage.clearState, 2);
    EXPECT_EQ(stage.clearTimer, 0);
    EXPECT_EQ(FramesIn(stage, 2), 181);
    EXPECT_EQ(music->calls, (std::vector<std::string>{"Stop", "Open bgm/clear.ogg once", "Play"}));
    EXPECT_EQ(FramesIn(stage, 3), 51);  // 0.02 a frame, in single precision
    EXPECT_EQ(stage.clearAlpha, 1.0f);
    EXPECT_EQ(app->status->score, 10000u);
    EXPECT_EQ(FramesIn(stage, 4), 181);
    EXPECT_NEAR(currentPlayer->x, 100.0f, 0.5f);
    EXPECT_NEAR(currentPlayer->y, 200.0f, 0.5f);
    int fading = 0;
    while (stage.clearAlpha > 0.0f) {
        Step();
        ++fading;
    }
    EXPECT_EQ(fading, 101);
    EXPECT_TRUE(stage.fadingOut);
    EXPECT_EQ(CountInWorld<AfterBunner>(), 1);
    EXPECT_GT(currentPlayer->vx, 0.0f);  // she leaves to the right
    EXPECT_EQ(StepUntilExit(100), 11);
}

TEST_F(StageClearTest, TheClearEndsARunningTimeStop) {
    StageScreen& stage = WithBoss();
    const boost::shared_ptr<RedTimer> timer = app->world->AddShared(new RedTimer(240));
    ASSERT_TRUE(stage.timeStopped);
    stage.clearState = 1;
    Step();
    EXPECT_EQ(stage.clearState, 2);
    EXPECT_FALSE(stage.timeStopped);
    EXPECT_TRUE(timer->dead);
    EXPECT_EQ(stage.FrameLevel(), 255);
}

TEST_F(StageClearTest, TheBonusPaysForEveryCoinByDifficultyUpToTheScoreCap) {
    const struct {
        int gameLevel;
        std::uint32_t coins, scoreBefore, scoreAfter;
        const char* text;
    } cases[] = {
        {1, 0, 0, 10000, "300 * 0 = 0"},
        {3, 50, 0, 60000, "1000 * 50 = 50000"},
        {1, 25, 0, 17500, "300 * 25 = 7500"},
        {0, 7, 123, 10823, "100 * 7 = 700"},
        {2, 10, 999990000, 999999999, "500 * 10 = 5000"},
    };
    for (const auto& c : cases) {
        app->settings->GameLevel = static_cast<std::int8_t>(c.gameLevel);
        StageScreen& stage = WithBoss();
        app->status->coins = c.coins;
        app->status->score = c.scoreBefore;
        stage.clearState = 3;
        stage.clearAlpha = 0.995f;
        Step();
        ASSERT_EQ(stage.clearState, 4) << c.text;
        EXPECT_EQ(app->status->score, c.scoreAfter) << c.text;

        // The clear texts end in the coin line, drawn as this text would be.
        device->strips.clear();
        DrawString(260, 270, c.text, 1.0f);
        const std::vector<platform::RecordedStrip> expected = device->strips;
        device->strips.clear();
        app->screen->Draw();
        bool found = false;
        for (std::size_t at = 0; at + expected.size() <= device->strips.size() && !found; ++at) {
            found = true;
            for (std::size_t i = 0; i < expected.size() && found; ++i) {
                found = device->strips[at + i].vertices[0].x == expected[i].vertices[0].x &&
                        device->strips[at + i].vertices[0].u == expected[i].vertices[0].u &&
                        device->strips[at + i].vertices[0].y == expected[i].vertices[0].y;
            }
        }
        EXPECT_TRUE(found) << c.text;
    }
}

} // namespace
