// Whole runs through the application's own frame, headless, with the unmissable word and the
// pilot at the controls: from the title through the selects and the stages to the ending and its
// credits, the name entry (the score beats the tenth entry) and the ranking, back to the title.
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/WorldDigest.hpp"
#include "player/HeroineByIndex.hpp"
#include "platform/input/KeyCodes.hpp"
#include "player/PlayerBase.hpp"
#include "screen/AttractDemo.hpp"
#include "screen/CharaSelectScreen.hpp"
#include "screen/EndScreen.hpp"
#include "screen/NameEntryScreen.hpp"
#include "screen/NextScreen.hpp"
#include "screen/S_SelScreen.hpp"
#include "screen/TitleScreen.hpp"
#include "stage/StageScreen.hpp"
#include "stage/stage5/Stage5Screen.hpp"
#include "tests/support/HeadlessGame.hpp"
#include "tools/play/SteadyPilot.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint8_t kShot = 44;  // Z

struct GameRun {
    std::vector<int> stages;               // the stages played, in order
    std::vector<std::uint64_t> clearDigests;  // the world as each clear began
    bool ending = false;
    bool namedInRanking = false;
    bool backAtTitle = false;
    std::uint32_t score = 0;
    int frames = 0;
};

class WholeGameRunTest : public ::testing::Test, protected testsupport::HeadlessGame {
protected:
    void TearDown() override {
        EndAttractDemo();
        StopGame();
    }

    // A fresh game with the unmissable word, the ranking's tenth place at 0.
    bool Start() {
        StopGame();
        ResetTitleLetters();
        std::string table;
        for (int i = 0; i < 10; ++i) table += std::to_string(9000 - 1000 * i) + ",OLD,0\r\n";
        dir.Write("score.ini", table);
        StartGame("x");
        if (IsSkipped() || HasFatalFailure()) return false;
        app->graphics->waitMode = WaitMode::NoWait;
        return true;
    }

    void Frame() { app->Idle(1); }
    void Frames(int n, std::uint8_t key = 0) {
        if (key) keys->Hold(key);
        for (int i = 0; i < n; ++i) Frame();
        if (key) keys->Release(key);
    }
    // One frame with a fresh press of Shot, which is released after it.
    void ConfirmFrame() {
        keys->Release(kShot);
        app->input->Update();
        app->input->IsKeyPressed(kShot);
        keys->Hold(kShot);
        Frame();
        keys->Release(kShot);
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

    // Normal, then heroine `heroine`, in the character select.
    void ChooseHeroine(int heroine) {
        Frames(15);
        ConfirmFrame();
        for (int i = 0; i < 300 && On<CharaSelectScreen>() && On<CharaSelectScreen>()->phase != CharaSelectScreen::Choice;
             ++i)
            Frame();
        for (int i = 0; i < 200 && On<CharaSelectScreen>() && On<CharaSelectScreen>()->index != heroine; ++i) {
            Frames(1, platform::key::Down);
            Frames(19);
        }
        ConfirmFrame();
    }

    // "ABC" on the dial once its rings are up, then '@'; then the table, and a press back to the
    // title.
    void EnterName() {
        auto entry = [&] { return On<NameEntryScreen>(); };
        Frames(30);
        for (int letter = 0; letter < 3 && entry(); ++letter) {
            keys->Hold(platform::key::Right);
            for (int i = 0; i < 100 && entry() && entry()->dialIndex != letter; ++i) Frame();
            keys->Release(platform::key::Right);
            Frames(2, kShot);
            Frame();
        }
        Frames(2, kShot);
        Frame();
        for (int i = 0; i < 70; ++i) Frame();
        Frames(2, kShot);
        Frame();
    }

    // Plays from wherever the run stands to the title after the ranking, or `cap` frames.
    GameRun PlayToTheTitle(int cap) {
        GameRun run;
        stageplay::SteadyPilot pilot;
        const ScreenBase* lastStage = nullptr;
        bool clearSeen = false;
        for (int frame = 0; frame < cap; ++frame, ++run.frames) {
            if (StageScreen* stage = On<StageScreen>()) {
                if (stage != lastStage) {
                    lastStage = stage;
                    run.stages.push_back(stage->stage);
                    pilot = stageplay::SteadyPilot();
                    clearSeen = false;
                }
                stageplay::SteadyPilot::Press(*keys, *app->input, pilot.Next(*app->world, currentPlayer));
                Frame();
                if (On<StageScreen>() == stage && stage->clearState != 0 && !clearSeen) {
                    clearSeen = true;
                    run.clearDigests.push_back(WorldDigest());
                }
                continue;
            }
            keys->ReleaseAll();
            lastStage = nullptr;
            if (On<NextScreen>()) {
                ConfirmFrame();
            } else if (On<EndScreen>()) {
                run.ending = true;
                run.score = app->status->bestScore;
                Frames(EndScreen::kDeafFrames + 1);
                ConfirmFrame();
            } else if (On<NameEntryScreen>()) {
                EnterName();
                const std::string file = dir.Read("score.ini");
                run.namedInRanking = file.find(std::to_string(run.score) + ",ABC,") != std::string::npos;
                run.backAtTitle = On<TitleScreen>() != nullptr;
                return run;
            } else {
                Frame();
                if (On<TitleScreen>()) return run;  // the run ended elsewhere
            }
        }
        return run;
    }
};

// The stage select's STAGE 5 opens the last stage; cleared, it leads to the ending, the name
// entry and the ranking.
TEST_F(WholeGameRunTest, StageFiveFromTheStageSelectPlaysThroughTheEndingToTheRanking) {
    if (!Start()) return;
    TitleMenu(2);  // TEST MODE
    ASSERT_TRUE(On<S_SelScreen>());
    for (int i = 0; i < 200 && On<S_SelScreen>()->index != 5; ++i) {
        Frames(1, platform::key::Down);
        Frames(14);
    }
    ConfirmFrame();  // STAGE 5
    ASSERT_TRUE(On<CharaSelectScreen>());
    ChooseHeroine(0);
    ASSERT_TRUE(On<Stage5Screen>());
    const GameRun run = PlayToTheTitle(40000);
    EXPECT_EQ(run.stages, std::vector<int>{5});
    EXPECT_EQ(run.clearDigests.size(), 1u);
    EXPECT_TRUE(run.ending) << "no ending after " << run.frames << " frames";
    EXPECT_TRUE(run.namedInRanking) << run.score << "\n" << dir.Read("score.ini");
    EXPECT_TRUE(run.backAtTitle);
}

// The whole game once per heroine, twice each: stages 1 to 5 with NEXT STAGE between them, the
// ending, the name entry and the ranking; both runs alike. It needs every stage and heroine.
TEST_F(WholeGameRunTest, EveryHeroineFliesTheWholeGameFromTheTitleToTheRankingTheSameWayTwice) {
    if (!Start()) return;
    for (int screen = 7; screen <= 9; ++screen)
        if (!app->screenFactory.IsRegistered(screen))
            GTEST_SKIP() << "stage " << screen - 5 << " (screen " << screen << ") is not in the game yet";
    if (!std::unique_ptr<PlayerBase>(CreateHeroine(2)))
        GTEST_SKIP() << "the third heroine is not in the game yet";
    for (int heroine = 0; heroine < 3; ++heroine) {
        SCOPED_TRACE(heroine);
        GameRun runs[2];
        for (GameRun& run : runs) {
            if (!Start()) return;
            TitleMenu(0);  // START
            ASSERT_TRUE(On<CharaSelectScreen>());
            ChooseHeroine(heroine);
            ASSERT_NE(On<StageScreen>(), nullptr);
            EXPECT_EQ(app->status->heroine, heroine);
            run = PlayToTheTitle(400000);
            EXPECT_EQ(run.stages, (std::vector<int>{1, 2, 3, 4, 5}));
            EXPECT_EQ(run.clearDigests.size(), 5u);
            EXPECT_TRUE(run.ending);
            EXPECT_TRUE(run.namedInRanking);
            EXPECT_TRUE(run.backAtTitle);
        }
        EXPECT_EQ(runs[1].frames, runs[0].frames);
        EXPECT_EQ(runs[1].clearDigests, runs[0].clearDigests);
        EXPECT_EQ(runs[1].score, runs[0].score);
    }
}

}  // namespace
