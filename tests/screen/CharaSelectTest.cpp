// The character select: the difficulty, the pause and the headline's glide, the ring of
// portraits, the previews in the world list and what a confirm hands to the stage.
#include "core/GameData.hpp"
#include "lib/IOggStream.hpp"
#include "object/GameStatus.hpp"
#include "object/Sprite.hpp"
#include "object/StringCell.hpp"
#include "player/PlayerBase.hpp"
#include "player/PlayerQueenty.hpp"
#include "player/SummonManager.hpp"
#include "screen/CharaSelectScreen.hpp"
#include "screen/MaidCursor.hpp"
#include "screen/S_SelScreen.hpp"
#include "stage/Stage0Screen.hpp"
#include "stage/stage1/Stage1Screen.hpp"
#include "tests/screen/ScreenFixture.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr float kTwoPi = 6.2831854820251465f;

// How far apart two ring angles are, a full turn counting as none.
float AngleApart(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), kTwoPi);
    return std::fmin(d, kTwoPi - d);
}

class CharaSelectTest : public ScreenFixture {
protected:
    CharaSelectScreen& Open() { return OpenScreen<CharaSelectScreen>(); }
    CharaSelectScreen& Screen() { return dynamic_cast<CharaSelectScreen&>(*app->screen); }

    // Frames with `key` held (0: none); every one stays on the screen.
    void Frames(int n, std::uint8_t key = 0) {
        if (key) keys->Hold(key);
        for (int i = 0; i < n; ++i) ASSERT_EQ(Step(), 0);
        if (key) keys->Release(key);
    }
    // The difficulty menu: `moves` presses of `key` after the menu's gate, then a confirm.
    void ChooseLevel(int moves = 0, std::uint8_t key = platform::key::Down) {
        Frames(15);
        for (int move = 0; move < moves; ++move) {
            Frames(1, key);
            Frames(14);
        }
        ConfirmFrame(0);
    }
    // A frame with a fresh confirm press (and `key` held), returning what the screen returned.
    int ConfirmFrame(std::uint8_t key) {
        Press();
        if (key) keys->Hold(key);
        const int returned = Step();
        keys->Release(44);
        if (key) keys->Release(key);
        return returned;
    }
    // Normal, the pause and the glide: the heroine choice's first frame comes next.
    void ToChoice() {
        ChooseLevel();
        Frames(15 + 21);
        ASSERT_EQ(Screen().phase, CharaSelectScreen::Choice);
    }
    // `idle` frames, then one change with `key`: after 18 the repeat timer lets it through on
    // the frame the ring makes its 19th step, after 19 the ring has settled.
    void Change(std::uint8_t key, int idle = 19) {
        Frames(idle);
        Frames(1, key);
    }
    int HeroinesInWorld() const { return CountListed<PlayerBase>(); }
    // Before the choice the world holds nothing but the third heroine's card ring, which her
    // preview put there when it was built.
    void OnlyHerCardRing() {
        ASSERT_EQ(app->world->objects.size(), 1u);
        EXPECT_NE(dynamic_cast<const SummonManager*>(app->world->objects.front().get()), nullptr);
    }
    // The world list holds the preview of the chosen heroine, or none while she has not joined.
    void ExpectPreviewOfChosen() {
        const CharaSelectScreen& screen = Screen();
        const auto& preview = screen.heroines[static_cast<std::size_t>(screen.index)];
        ASSERT_EQ(HeroinesInWorld(), preview ? 1 : 0);
        for (const auto& object : app->world->objects) {
            if (dynamic_cast<const PlayerBase*>(object.get())) {
                EXPECT_EQ(object.get(), preview.get());
            }
        }
        for (const auto& heroine : screen.heroines) {
            if (heroine) {
                EXPECT_FALSE(heroine->dead);
            }
        }
    }
};

TEST_F(CharaSelectTest, TheDifficultyMenuStoresTheLevelNormalPreselected) {
    const struct {
        int moves;
        std::uint8_t key;
        int level;
    } cases[] = {{0, 0, 1}, {1, platform::key::Down, 2}, {1, platform::key::Up, 0}, {2, platform::key::Down, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        app->settings->GameLevel = 3;
        CharaSelectScreen& screen = Open();
        ChooseLevel(c.moves, c.key);
        EXPECT_EQ(app->settings->GameLevel, c.level);
        EXPECT_FALSE(screen.difficultyOpen);
        OnlyHerCardRing();
    }
}

TEST_F(CharaSelectTest, FifteenFramesOfPauseAndTwentyOneOfGlideThenTheChoiceIsSetUp) {
    CharaSelectScreen& screen = Open();
    Frames(40);  // the menu waits for a confirm
    EXPECT_TRUE(screen.difficultyOpen);
    ChooseLevel();
    Frames(14);
    EXPECT_EQ(screen.phase, CharaSelectScreen::Pause);
    Frames(1);
    EXPECT_EQ(screen.phase, CharaSelectScreen::Glide);
    Frames(20);
    EXPECT_EQ(screen.phase, CharaSelectScreen::Glide);
    EXPECT_GT(screen.headlineScale, 0.5f);
    OnlyHerCardRing();
    Frames(1);
    EXPECT_EQ(screen.phase, CharaSelectScreen::Choice);
    EXPECT_EQ(screen.headlineX, 200.0f);
    EXPECT_EQ(screen.headlineY, 100.0f);
    EXPECT_EQ(screen.headlineScale, 0.5f);

    ASSERT_EQ(app->world->objects.size(), 7u);
    EXPECT_EQ(CountListed<SummonManager>(), 1);
    EXPECT_EQ(CountListed<Sprite>(), 1);
    EXPECT_EQ(CountListed<StringCell>(), 3);
    EXPECT_EQ(HeroinesInWorld(), 1);
    EXPECT_EQ(CountListed<MaidCursor>(), 1);
    const auto& ring = dynamic_cast<const Sprite&>(**std::next(app->world->objects.begin()));
    EXPECT_EQ(ring.priority, 900);
    EXPECT_EQ(ring.blend, 2);
    EXPECT_EQ(ring.alpha, 0.25f);
    std::vector<std::string> names;
    for (const auto& object : app->world->objects)
        if (const auto* text = dynamic_cast<const StringCell*>(object.get())) names.push_back(text->text);
    EXPECT_EQ(names, (std::vector<std::string>{"Nivora", "Xlala", "Queenty"}));
    EXPECT_EQ(screen.heroines[0]->x, 120.0f);
    EXPECT_EQ(screen.heroines[0]->y, 260.0f);
    EXPECT_EQ(screen.freeCursor, nullptr);  // handed over
}

TEST_F(CharaSelectTest, ThreeChangesOneWayTurnTheRingFullCircleTwentyFramesAStep) {
    for (const std::uint8_t key : {platform::key::Right, platform::key::Up}) {
        SCOPED_TRACE(static_cast<int>(key));
        CharaSelectScreen& screen = Open();
        ToChoice();
        const int step = key == platform::key::Right ? 1 : 2;
        for (int change = 1; change <= 3; ++change) {
            Change(key);
            const int index = (step * change) % 3;
            ASSERT_EQ(screen.index, index);
            const float target = static_cast<float>(index) * CharaSelectScreen::kRingStep;
            int frames = 0;
            while (AngleApart(screen.ringAngle, target) > 0.01f && frames < 100) {
                Frames(1);
                ++frames;
            }
            EXPECT_EQ(frames, 20);
            Frames(5);  // and there it rests
            EXPECT_LT(AngleApart(screen.ringAngle, target), 0.01f);
            EXPECT_LT(std::fabs(screen.ringAngle), kTwoPi + 0.01f);
        }
        EXPECT_EQ(screen.index, 0);
    }
}

TEST_F(CharaSelectTest, AChangeBeforeTheRingSettlesTurnsItTheShorterWay) {
    const struct {
        std::uint8_t first, second;
        int index;
        float direction;
    } cases[] = {
        {platform::key::Left, platform::key::Left, 1, -1.0f},   // on past the back of the ring
        {platform::key::Left, platform::key::Right, 0, 1.0f},   // back the way it came
        {platform::key::Right, platform::key::Right, 2, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        CharaSelectScreen& screen = Open();
        ToChoice();
        Change(c.first);
        Change(c.second, 18);  // a step short of the first target
        ASSERT_EQ(screen.index, c.index);
        const float target = static_cast<float>(c.index) * CharaSelectScreen::kRingStep;
        for (int frame = 0; frame < 60 && AngleApart(screen.ringAngle, target) > 0.01f; ++frame) {
            const float before = screen.ringAngle;
            Frames(1);
            const float turned = std::remainder(screen.ringAngle - before, kTwoPi);
            EXPECT_NEAR(turned, c.direction * CharaSelectScreen::kTurnStep, 1e-4f) << frame;
        }
        EXPECT_LT(AngleApart(screen.ringAngle, target), 0.01f);
    }
}

TEST_F(CharaSelectTest, OnceSettledTheChosenHeroinesPortraitIsInFront) {
    // The ring lists Nivora, Queenty, Xlala; the run numbers them Nivora 0, Xlala 1, Queenty 2.
    const struct {
        int rightChanges;
        Image CharaSelectScreen::*portrait;
    } cases[] = {{0, &CharaSelectScreen::nivoraPortrait},
                 {1, &CharaSelectScreen::xlalaPortrait},
                 {2, &CharaSelectScreen::queentyPortrait}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rightChanges);
        CharaSelectScreen& screen = Open();
        ToChoice();
        for (int change = 0; change < c.rightChanges; ++change) Change(platform::key::Right);
        Frames(25);
        const auto front = std::max_element(screen.portraits.begin(), screen.portraits.end(),
                                            &CharaPortrait::DepthLess);
        EXPECT_EQ(front->portrait, &(screen.*c.portrait));
        EXPECT_NEAR(front->y, 250.0f, 1e-3f);
        EXPECT_NEAR(front->alpha, 1.0f, 1e-5f);
        EXPECT_NEAR(front->scale, 1.0f, 1e-5f);
        for (const CharaPortrait& other : screen.portraits) {
            if (&other != &*front) {
                EXPECT_LT(other.y, 200.0f);
            }
        }
    }
}

TEST_F(CharaSelectTest, EveryChangeShowsOnlyTheChosenPreviewAndKeepsTheOthers) {
    CharaSelectScreen& screen = Open();
    ToChoice();
    ExpectPreviewOfChosen();
    for (const std::uint8_t key : {platform::key::Right, platform::key::Down, platform::key::Right,
                                   platform::key::Left, platform::key::Up, platform::key::Up}) {
        Change(key);
        SCOPED_TRACE(screen.index);
        ExpectPreviewOfChosen();
        EXPECT_TRUE(Clicked());
        EXPECT_EQ(screen.cursor.lock()->targetY, 156.0f + 25.0f * static_cast<float>(screen.index));
    }
}

TEST_F(CharaSelectTest, AConfirmStartsTheChosenStageWithANewGame) {
    for (const int nextStage : {0, 1, 5}) {
        SCOPED_TRACE(nextStage);
        app->settings->nextStage = nextStage;
        CharaSelectScreen& screen = Open();
        ToChoice();
        Change(platform::key::Right);  // to Xlala
        Frames(19);
        app->status->heroine = 7;
        app->status->score = 1234;
        app->status->lives = 0;
        // The change and the confirm on one frame: the new heroine is the one who starts.
        EXPECT_EQ(ConfirmFrame(platform::key::Left), nextStage + 5);
        EXPECT_EQ(screen.index, 0);
        EXPECT_EQ(app->status->heroine, 0);
        EXPECT_EQ(app->status->score, 0u);
        EXPECT_EQ(app->status->lives, app->settings->Rest - 1);
    }
}

TEST_F(CharaSelectTest, AConfirmOnQueentyStartsHerGame) {
    CharaSelectScreen& screen = Open();
    ToChoice();
    Change(platform::key::Left);
    ASSERT_EQ(screen.index, 2);
    ExpectPreviewOfChosen();
    EXPECT_NE(dynamic_cast<const PlayerQueenty*>(screen.heroines[2].get()), nullptr);
    Frames(25);
    EXPECT_NEAR(screen.portraits[1].y, 250.0f, 1e-3f);  // her portrait turned to the front
    EXPECT_EQ(ConfirmFrame(0), app->settings->nextStage + 5);
    EXPECT_EQ(app->status->heroine, 2);
}

TEST_F(CharaSelectTest, PortraitsAreDrawnBackToFrontFromTheirFirstPlaces) {
    CharaSelectScreen& screen = Open();
    const auto portraitYs = [&] {
        std::vector<float> ys;
        for (const auto& strip : device->strips)
            for (const CharaPortrait& portrait : screen.portraits)
                if (strip.texture == portrait.portrait->Texture()) ys.push_back(portrait.y);
        return ys;
    };
    // Before the choice the ring stands as it will start, Nivora in front, but unseen: the
    // portraits would cover the difficulty menu.
    EXPECT_NEAR(screen.portraits[0].y, 250.0f, 1e-3f);
    EXPECT_NEAR(screen.portraits[1].y, 175.0f, 1e-3f);
    EXPECT_NEAR(screen.portraits[2].y, 175.0f, 1e-3f);
    device->strips.clear();
    screen.Draw();
    EXPECT_EQ(device->strips.front().texture, screen.background.Texture());
    EXPECT_EQ(portraitYs().size(), 3u);
    EXPECT_EQ(portraitYs().back(), screen.portraits[0].y);
    for (const auto& strip : device->strips)
        for (const CharaPortrait& portrait : screen.portraits)
            if (strip.texture == portrait.portrait->Texture()) {
                EXPECT_EQ(strip.vertices[0].color >> 24, 0u);
            }

    ToChoice();
    Change(platform::key::Right);
    for (int frame = 0; frame < 25; ++frame) {
        Frames(1);
        device->strips.clear();
        screen.Draw();
        const std::vector<float> ys = portraitYs();
        ASSERT_EQ(ys.size(), 3u);
        EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end())) << frame;
    }
    EXPECT_EQ(screen.portraits[0].portrait, &screen.nivoraPortrait);  // the stored list keeps its order
    EXPECT_EQ(screen.portraits[1].portrait, &screen.queentyPortrait);
    EXPECT_EQ(screen.portraits[2].portrait, &screen.xlalaPortrait);
}

TEST_F(CharaSelectTest, TheSelectPairOpensBeforeItPlays) {
    struct CallingStream : IOggStream {
        std::vector<std::string>* calls;
        explicit CallingStream(std::vector<std::string>* calls) : calls(calls) {}
        int OpenWithLoop(const char* first, const char* follow) override {
            calls->push_back(std::string(first) + "+" + follow);
            return 0;
        }
        void Play() override { calls->push_back("Play"); }
        void Stop() override { calls->push_back("Stop"); }
    };
    std::vector<std::string> calls;
    app->screen.reset();
    app->music = std::make_unique<CallingStream>(&calls);
    Open();
    EXPECT_EQ(calls, (std::vector<std::string>{"bgm/selecta.ogg+bgm/selectb.ogg", "Play"}));
}

// The whole game headless: every frame drawn, updated and switched by the application.
class SelectRunTest : public CharaSelectTest {
protected:
    void Frame() { ASSERT_EQ(app->Idle(1), 1); }
    void Frames(int n, std::uint8_t key = 0) {
        if (key) keys->Hold(key);
        for (int i = 0; i < n; ++i) Frame();
        if (key) keys->Release(key);
    }
    void ConfirmFrame() {
        Press();
        Frame();
        keys->Release(44);
    }
    // From the title's logo into its menu, then the line `downMoves` below START.
    void TitleMenu(int downMoves) {
        ConfirmFrame();
        Frames(15);
        for (int move = 0; move < downMoves; ++move) {
            Frames(1, platform::key::Down);
            Frames(14);
        }
        ConfirmFrame();
    }
};

TEST_F(SelectRunTest, TestModeLeadsThroughBothSelectsIntoTheTestStage) {
    TitleMenu(2);  // TEST MODE
    ASSERT_TRUE(On<S_SelScreen>());
    ConfirmFrame();  // TEST STAGE
    ASSERT_TRUE(On<CharaSelectScreen>());
    Frames(15);
    ConfirmFrame();  // Normal
    Frames(15 + 21 + 19);
    Frames(1, platform::key::Down);  // Xlala
    ASSERT_EQ(Screen().index, 1);
    int heroine = 1;
    if (!Screen().heroines[1]) {
        // Until she joins the game she cannot be chosen: back to Nivora.
        ConfirmFrame();
        ASSERT_TRUE(On<CharaSelectScreen>());
        Frames(19);
        Frames(1, platform::key::Up);
        heroine = 0;
    }
    ConfirmFrame();
    ASSERT_TRUE(On<Stage0Screen>());
    EXPECT_EQ(app->settings->nextStage, 0);
    EXPECT_EQ(app->settings->GameLevel, 1);
    EXPECT_EQ(app->status->heroine, heroine);
    Frames(60);
    EXPECT_TRUE(On<Stage0Screen>());
}

TEST_F(SelectRunTest, StartAndHardLeadIntoStageOneWithANewGame) {
    TitleMenu(0);  // START
    ASSERT_TRUE(On<CharaSelectScreen>());
    Frames(15);
    Frames(1, platform::key::Down);  // Hard
    Frames(14);
    ConfirmFrame();
    Frames(15 + 21 + 5);
    ConfirmFrame();  // Nivora
    ASSERT_TRUE(On<Stage1Screen>());
    EXPECT_EQ(app->settings->GameLevel, 2);
    EXPECT_EQ(app->status->heroine, 0);
    EXPECT_EQ(app->status->lives, app->settings->Rest - 1);
    Frames(60);
    EXPECT_TRUE(On<Stage1Screen>());
}

TEST_F(SelectRunTest, ClosingTheWindowInEveryPhaseEndsTheGameCleanly) {
    const int framesIn[] = {0, 8, 25, 66};  // menu, pause, glide, choice
    for (const int frames : framesIn) {
        SCOPED_TRACE(frames);
        TearDown();
        SetUp();
        TitleMenu(0);
        ASSERT_TRUE(On<CharaSelectScreen>());
        if (frames > 0) {
            Frames(15);
            ConfirmFrame();
            Frames(frames - 1);
        }
        app->requestClose();
        EXPECT_EQ(app->Run(), 0);
        EXPECT_EQ(app->screen, nullptr);
    }
}

} // namespace
