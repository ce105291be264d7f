// One frame of a stage: its update level, the heroine's control, pause, the map's spawns, the
// HUD's counters and the way out.
#include "player/PlayerNivora.hpp"
#include "stage/StartScene.hpp"
#include "tests/support/StageFixture.hpp"

#include <boost/shared_ptr.hpp>

#include <map>

namespace {

using namespace stagetest;

// Counts its updates; stands at one update level.
class Probe : public ObjectBase {
public:
    explicit Probe(std::uint8_t level) { updateLevel = level; }
    void Update() override { ++updates; }
    int updates = 0;
};

class StageFrameTest : public StageFixture {
protected:
    // Stage 1 in play with a probe at every level the game uses.
    StageScreen& Probed() {
        StageScreen& stage = Playing();
        // A second call overwrites the six entries, so the map refers to the probes added last and
        // the counts belong to the newest stage.
        for (const std::uint8_t level : {255, 200, 127, 120, 110, 100}) probes[level] = app->world->AddShared(new Probe(level));
        return stage;
    }
    // The highest probe level that ran on the last frame, 0 for none, checking that exactly the
    // probes at or below it ran.
    int LevelRun(const std::map<std::uint8_t, int>& before) const {
        // The first loop takes the highest level whose count rose; the second then demands a clean
        // threshold. If 255 ran but 200 did not, the result is still 255, but the check fails at
        // 200. With nothing run, highest stays 0 and each probe must be unmoved.
        int highest = 0;
        for (const auto& [level, probe] : probes) {
            if (probe->updates > before.at(level)) highest = std::max<int>(highest, level);
        }
        for (const auto& [level, probe] : probes) {
            EXPECT_EQ(probe->updates > before.at(level), level <= highest) << "probe at " << int(level);
        }
        return highest;
    }
    // Take this before Step and hand it to LevelRun after it. The counts are copied because the
    // probes go on counting.
    std::map<std::uint8_t, int> Counts() const {
        std::map<std::uint8_t, int> counts;
        for (const auto& [level, probe] : probes) counts[level] = probe->updates;
        return counts;
    }

    // Shared with the world, so the test can read a probe's count without searching the world's
    // objects.
    std::map<std::uint8_t, boost::shared_ptr<Probe>> probes;
};

// When several holds apply, the lowest level wins: a banner (120) during a time stop (127) gives
// 120, and a prompt (110) beats both. Control is a separate column because clear state 2, falling
// and entering take it away while the world still runs at 255.
TEST_F(StageFrameTest, TheLowestLevelThatHoldsRunsAndTheHeroineIsControlledOnlyAt127AndUp) {
    const struct {
        const char* what;
        bool stop, banner, prompt, pause;
        int clearState;
        bool falling, entering;
        int level;  // 0: nothing runs
        bool control;
    } cases[] = {
        {"nothing", false, false, false, false, 0, false, false, 255, true},
        {"time stop", true, false, false, false, 0, false, false, 127, true},
        {"banner", false, true, false, false, 0, false, false, 120, false},
        {"banner and time stop", true, true, false, false, 0, false, false, 120, false},
        {"prompt and time stop", true, false, true, false, 0, false, false, 110, false},
        {"prompt and banner", false, true, true, false, 0, false, false, 110, false},
        {"paused", false, false, false, true, 0, false, false, 0, false},
        {"clear state 1", false, false, false, false, 1, false, false, 255, true},
        {"clear state 2", false, false, false, false, 2, false, false, 255, false},
        {"falling", false, false, false, false, 0, true, false, 255, false},
        {"entering", false, false, false, false, 0, false, true, 255, false},
    };
    for (const auto& c : cases) {
        // Each row gets a stage and probes of its own, so no hold from the row before can leak in.
        StageScreen& stage = Probed();
        stage.timeStopped = c.stop;
        if (c.banner) stage.startScene = app->world->AddShared(new StartScene(1));
        if (c.prompt) stage.StartContinue();
        stage.clearState = c.clearState;
        currentPlayer->falling = c.falling;
        currentPlayer->entering = c.entering;
        if (c.pause) Press(platform::key::P);
        // The paused row expects 255 here although its table level is 0: P has been pressed, but
        // no frame has handled it yet. The pause itself is checked after Step.
        EXPECT_EQ(int(stage.FrameLevel()), c.pause ? 255 : c.level) << c.what;
        const auto before = Counts();
        // The read position is the measure of control: a frame that steers the heroine moves it by
        // exactly one, any other frame leaves it alone.
        const int read = app->input->ReadPosition();
        Step();
        EXPECT_EQ(stage.paused, c.pause) << c.what;
        EXPECT_EQ(LevelRun(before), c.level) << c.what;
        EXPECT_EQ(app->input->ReadPosition() - read, c.control ? 1 : 0) << c.what;
    }
}

TEST_F(StageFrameTest, PPausesTheWorldButTheClearTextsFadeAndTheHeroineIsStillSteered) {
    StageScreen& stage = Probed();
    stage.clearState = 3;
    stage.clearAlpha = 0.5f;
    Press(platform::key::P);
    const auto before = Counts();
    const float x = currentPlayer->x;
    Step();
    ASSERT_TRUE(stage.paused);
    EXPECT_EQ(LevelRun(before), 0);
    // One frame's fade of 0.02 on top of 0.5, although no probe ran.
    EXPECT_FLOAT_EQ(stage.clearAlpha, 0.52f);
    // She closes about 3.3 % of her distance to x 100 in a frame (1.9992 * 0.01666 = 0.0333); from
    // x 200 that would be about 3.3 pixels to the left.
    EXPECT_FLOAT_EQ(currentPlayer->x, x + (100.0f - x) * 1.9992f * 0.01666f);
    Press(platform::key::P);
    Step();
    EXPECT_FALSE(stage.paused);
}

TEST_F(StageFrameTest, EnemiesArePlacedJustBeyondTheRightEdgeByHalfTheirWholeWidth) {
    StageScreen& stage = Playing();
    const struct {
        int id, row;
        float x, y;
    } cases[] = {{kWidth32, 3, 656.0f, 96.0f}, {kWidth33, 14, 656.0f, 448.0f}, {kWidth86, 0, 683.0f, 0.0f}};
    for (const auto& c : cases) {
        const std::size_t registered = app->world->enemies.size();
        // The placement record is shared by the cases, so the test compares the number of calls
        // with the one before, not with a fixed total.
        const int calls = testsupport::placements.calls;
        stage.OnEvent(c.id, c.row);
        EXPECT_EQ(testsupport::placements.calls, calls + 1) << c.id;  // through the kind's own SetPosition
        EXPECT_EQ(testsupport::placements.x, c.x) << c.id;
        EXPECT_EQ(testsupport::placements.y, c.y) << c.id;
        EXPECT_EQ(app->world->enemies.size(), registered + 1) << c.id;
        // The enemy just placed is the last object of the world, which is why this must be read
        // before anything else is added.
        const auto* placed = dynamic_cast<const EnemyBase*>(app->world->objects.back().get());
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->x, c.x);
    }
}

TEST_F(StageFrameTest, AnUnknownKindIsSkippedAndLoggedOnce) {
    StageScreen& stage = Playing();
    const std::size_t objects = app->world->objects.size();
    stage.OnEvent(77, 2);
    // Another row with the same id: the message is limited by kind, not by place in the map.
    stage.OnEvent(77, 5);
    EXPECT_EQ(app->world->objects.size(), objects);
    const std::string log = dir.Read("log.txt");
    const std::string line = "unknown enemy id 77 in the map: skipped\n";
    ASSERT_NE(log.find(line), std::string::npos) << log;
    // The first and the last match are at the same position, so the line stands in the log exactly
    // once.
    EXPECT_EQ(log.find(line), log.rfind(line));
}

TEST_F(StageFrameTest, TheFadeOutEndsInTheScreenOfTheExitCode) {
    const struct {
        int stage, code, next;
    } cases[] = {{1, StageScreen::kCleared, 11}, {4, StageScreen::kCleared, 11}, {5, StageScreen::kCleared, 15},
                 {1, StageScreen::kToTitle, 1},  {2, StageScreen::kGameOver, 12}};
    for (const auto& c : cases) {
        StageScreen& stage = Open<StageScreen>(c.stage);
        stage.ExitStage(c.code);
        int frames = 0;
        int next = 0;
        // The limit of 100 ends the loop if the screen never asks for a change, so a failure shows
        // as a wrong number and not as a hang.
        while (next == 0 && frames < 100) {
            next = Step();
            ++frames;
            if (frames == 30) stage.ExitStage(c.code);  // a repeated call changes only the code
        }
        EXPECT_EQ(next, c.next) << c.stage << " " << c.code;
        // Had the second call at frame 30 restarted the fade, the way out would take about 91
        // frames.
        EXPECT_EQ(frames, 61) << c.stage << " " << c.code;
    }
}

TEST_F(StageFrameTest, TheHudCountersDropAtOnceAfterAContinueAndCountUpByHalvesAndQuarters) {
    GameStatus& status = *app->status;
    // Set before the stage opens, because the shown score starts from the status while the shown
    // coins start from 0.
    status.score = 5000;
    status.coins = 40;
    StageScreen& stage = Playing();
    EXPECT_EQ(stage.shownScore, 5000u);  // the score carries over from the stage before
    EXPECT_EQ(stage.shownCoins, 0u);
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(stage.shownCoins, 40u);
    // The status falls below what is shown; the counters must follow in a single frame instead of
    // counting down.
    status.ResetForContinue();
    Step();
    EXPECT_EQ(stage.shownScore, 0u);
    EXPECT_EQ(stage.shownCoins, 0u);
    status.score = 100;
    status.coins = 40;
    std::vector<std::uint32_t> scores, coins;
    for (int i = 0; i < 7; ++i) {
        Step();
        scores.push_back(stage.shownScore);
        coins.push_back(stage.shownCoins);
    }
    // Each frame adds half the remaining gap, rounded down, plus 1: 100 / 2 + 1 = 51, then 49 / 2
    // + 1 = 25 makes 76. The 1 lets the count reach its target, where it stays.
    EXPECT_EQ(scores, (std::vector<std::uint32_t>{51, 76, 89, 95, 98, 100, 100}));
    // The same with a quarter: 40 / 4 + 1 = 11, then 29 / 4 + 1 = 8 makes 19.
    EXPECT_EQ(coins, (std::vector<std::uint32_t>{11, 19, 25, 29, 32, 35, 37}));
    // During the clear the score counts up by twentieths.
    stage.clearState = 4;
    status.score = 2100;
    Step();
    // The gap is 2000, so the frame adds 100 + 1 and the counter shows 201.
    EXPECT_EQ(stage.shownScore, 100u + 2000u / 20u + 1u);
}

TEST_F(StageFrameTest, TheStageOwnsTheCurrentHeroineAndClearsThePointerWhenItGoes) {
    Open<StageScreen>(1);
    ASSERT_NE(currentPlayer, nullptr);
    EXPECT_EQ(FindInWorld<PlayerBase>(), currentPlayer);
    EXPECT_EQ(CurrentStage(), dynamic_cast<StageLink*>(app->screen.get()));
    // Destroying the screen must also take back what it published globally: the heroine, the
    // current stage and its named images.
    app->screen.reset();
    EXPECT_EQ(currentPlayer, nullptr);
    EXPECT_EQ(CurrentStage(), nullptr);
    EXPECT_EQ(app->graphics->FindImage("Coin"), nullptr);
    EXPECT_EQ(app->graphics->FindImage("BossGauge"), nullptr);
}

TEST_F(StageFrameTest, AHeroineNumberWithoutAHeroineFliesTheFirst) {
    // 0 is tested too: it is not the index of the first heroine but a number without one, like 7
    // and -1.
    for (const std::int32_t chosen : {0, 7, -1}) {
        app->status->heroine = chosen;
        StageScreen& stage = Open<StageScreen>(1);
        EXPECT_NE(dynamic_cast<PlayerNivora*>(currentPlayer), nullptr) << chosen;
        EXPECT_EQ(stage.stockIcon.FileName(), "gfx/nivora/stock.tga") << chosen;
    }
}

} // namespace
