// The test stage: its star field, its millisecond clock and its waves; and the benchmark mode,
// which plays it headless under the bench script, the same way on every run.
#include "core/Random.hpp"
#include "player/PlayerBase.hpp"
#include "stage/EffectStar.hpp"
#include "stage/StartScene.hpp"
#include "tests/support/StageFixture.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

using namespace stagetest;

// The test stage, noting every event it sends.
class WatchedTestStage : public Stage0Screen {
public:
    void OnEvent(int id, int row) override {
        events.emplace_back(id, row);
        Stage0Screen::OnEvent(id, row);
    }
    std::vector<std::pair<int, int>> events;
};

class TestStageTest : public StageFixture {
protected:
    // One frame with the clock `ms` further on.
    int Tick(std::uint32_t ms = 17) {
        clock.Advance(ms);
        return Step();
    }
    // Frames until the banner is gone: the clock and the waves stand still until then.
    void WaitOutBanner(Stage0Screen& stage) {
        while (stage.FrameLevel() < 200) Tick();
    }
};

TEST_F(TestStageTest, TheConstructorDrawsFiveValuesForEachOfItsHundredStars) {
    GameRandom::Seed(0);
    for (int i = 0; i < 500; ++i) GameRandom::Next();
    const std::uint32_t after500 = GameRandom::State();
    Stage0Screen& stage = Open<Stage0Screen>();
    EXPECT_EQ(GameRandom::State(), after500);
    EXPECT_EQ(CountInWorld<EffectStar>(), 100);
    EXPECT_EQ(stage.stage, 0);
    // The first star: y from the first draw, x from the second.
    GameRandom::Seed(0);
    const int yDraw = GameRandom::Next();
    const int xDraw = GameRandom::Next();
    const EffectStar* first = FindInWorld<EffectStar>();
    EXPECT_EQ(first->x, static_cast<float>(xDraw % 640));
    EXPECT_EQ(first->y, static_cast<float>(yDraw % 480));
}

TEST_F(TestStageTest, AColumnOf15EveryCountedSixteenthFrameForSixtySecondsOfClock) {
    WatchedTestStage& stage = Open<WatchedTestStage>();
    WaitOutBanner(stage);
    EXPECT_EQ(stage.frameCount, 0);
    EXPECT_EQ(stage.clockMs, 0u);
    for (int frame = 1; frame <= 15; ++frame) Tick();
    EXPECT_TRUE(stage.events.empty());
    Tick();
    ASSERT_EQ(stage.events.size(), 15u);
    for (int row = 0; row < 15; ++row) EXPECT_EQ(stage.events[static_cast<std::size_t>(row)], std::make_pair(1, row));
    for (int frame = 17; frame <= 32; ++frame) Tick();
    EXPECT_EQ(stage.events.size(), 30u);
    EXPECT_EQ(stage.frameCount, 32);
    EXPECT_EQ(stage.clockMs, 17u * 31u);  // the first counted frame adds nothing

    // Past 60000 ms of clock the counters stop and no wave comes.
    Tick(60000);
    EXPECT_EQ(stage.frameCount, 33);
    EXPECT_GE(stage.clockMs, 60000u);
    for (int frame = 0; frame < 64; ++frame) Tick();
    EXPECT_EQ(stage.frameCount, 33);
    EXPECT_EQ(stage.events.size(), 30u);
}

TEST_F(TestStageTest, TheClockIsTheProgramsAndRunsOnAcrossVisitsAndItsWrap) {
    Stage0Screen& first = Open<Stage0Screen>();
    WaitOutBanner(first);
    Tick();  // the program's first counted frame adds nothing
    Tick();
    EXPECT_EQ(first.clockMs, 17u);
    std::uint32_t lastFrame = clock.Now();

    // A later visit's first counted frame adds the whole time since the earlier visit's last,
    // its own banner frames included.
    Stage0Screen& second = Open<Stage0Screen>();
    clock.Advance(5000);
    WaitOutBanner(second);
    Tick();
    EXPECT_EQ(second.clockMs, clock.Now() - lastFrame);
    EXPECT_EQ(second.frameCount, 1);
    lastFrame = clock.Now();

    // A gap longer than the count still counts that first frame, and then nothing more.
    Stage0Screen& third = Open<Stage0Screen>();
    clock.Advance(70000);
    WaitOutBanner(third);
    Tick();
    EXPECT_EQ(third.frameCount, 1);
    EXPECT_EQ(third.clockMs, clock.Now() - lastFrame);
    Tick();
    EXPECT_EQ(third.frameCount, 1);

    // The 32-bit clock wraps; the difference does not.
    Stage0Screen::ForgetPreviousFrame();
    Stage0Screen& fourth = Open<Stage0Screen>();
    WaitOutBanner(fourth);
    clock.Set(0xFFFFFFF0u);
    Tick(0);
    Tick(0x20);
    EXPECT_EQ(clock.Now(), 0x10u);
    EXPECT_EQ(fourth.clockMs, 0x20u);
}

TEST_F(TestStageTest, AConfirmReturnsToTheTitleButIsNotReadWhileTheBannerHoldsTheStage) {
    Stage0Screen& stage = Open<Stage0Screen>();
    Press(platform::key::Enter);
    Tick();
    keys->Release(platform::key::Enter);
    Tick();
    EXPECT_LT(stage.FrameLevel(), 200);
    WaitOutBanner(stage);
    for (int frame = 0; frame < 5; ++frame) Tick();
    EXPECT_FALSE(stage.fadingOut);
    Press(platform::key::Enter);
    Tick();
    EXPECT_TRUE(stage.fadingOut);
    EXPECT_EQ(stage.exitCode, StageScreen::kToTitle);
    EXPECT_EQ(StepUntilExit(100), 1);
}

TEST_F(TestStageTest, ItShowsItsClockAndFrameCount) {
    Stage0Screen& stage = Open<Stage0Screen>();
    stage.clockMs = 1234;
    stage.frameCount = 56;
    device->strips.clear();
    stage.DrawBackground();
    // "Time", "1234", "Frame", "56": one strip a character.
    EXPECT_EQ(device->strips.size(), 4u + 4u + 5u + 2u);
}

class BenchStageTest : public TestStageTest {
protected:
    BenchStageTest() { commandLine = "bench"; }

    // The whole frame as the game runs it: draw, poll, update, switch, present.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(17);
            app->Idle(1);
        }
    }
};

TEST_F(BenchStageTest, TheBenchmarkPlaysTheTestStageWithWavesAndTheScriptAndNeverMisses) {
    ASSERT_NE(dynamic_cast<Stage0Screen*>(app->screen.get()), nullptr);
    const int lives = app->status->lives;
    int maxEnemies = 0;
    bool moved = false;
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        maxEnemies = std::max<int>(maxEnemies, static_cast<int>(app->world->enemies.size()));
        ASSERT_NE(currentPlayer, nullptr);
        ASSERT_FALSE(currentPlayer->falling) << frame;
        moved = moved || currentPlayer->x > 20.0f;
    }
    const auto& stage = dynamic_cast<Stage0Screen&>(*app->screen);
    EXPECT_GT(stage.frameCount, 500);
    EXPECT_GE(maxEnemies, 15);
    EXPECT_GT(app->input->ReadPosition(), 500);  // she reads the script every frame she is controlled
    EXPECT_EQ(app->input->Source(), InputSource::Bench);
    EXPECT_EQ(app->status->mana.value, 100.0f);
    EXPECT_EQ(app->status->lives, lives);
    EXPECT_TRUE(moved);
}

// Its name is among those scripts/test runs in the normal and the sanitizer build to compare digests.
class StageDeterminism : public BenchStageTest {
protected:
    // A second game from scratch, in the same process, as the first one was made.
    void Restart() {
        StopGame();
        Stage0Screen::ForgetPreviousFrame();
        clock.Set(1000);
        DxGraphics::SetFrameReference(0);
        StartGame(commandLine);
    }
    // The digest every 100 frames of 3,600 bench frames.
    std::vector<std::uint64_t> Run() {
        std::vector<std::uint64_t> digests;
        for (int block = 0; block < 36; ++block) {
            Frames(100);
            digests.push_back(WorldDigest());
        }
        return digests;
    }
};

TEST_F(StageDeterminism, TwoBenchRunsOf3600FramesGiveEqualDigests) {
    const std::vector<std::uint64_t> first = Run();
    Restart();
    const std::vector<std::uint64_t> second = Run();
    EXPECT_EQ(first, second);
    EXPECT_NE(first.front(), first.back());
}

} // namespace
