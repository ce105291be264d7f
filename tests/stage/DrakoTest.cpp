// Drako: his glide and bob, the 19-second cycle of aimed stream, spiral and spray by difficulty,
// the random draws each shot takes, what his defeat pays and how he falls; and the stage's events.
#include "core/Random.hpp"
#include "enemy/CoinL.hpp"
#include "enemy/EnemyBigBullet.hpp"
#include "enemy/EnemyNormalBullet.hpp"
#include "enemy/EnemyNormalBullet3.hpp"
#include "object/GameStatus.hpp"
#include "stage/stage2/Drako.hpp"
#include "stage/stage2/Stage2Events.hpp"
#include "tests/stage/Stage2Fixture.hpp"

#include <array>
#include <cmath>
#include <stdexcept>

using namespace stage2test;

namespace {

class DrakoTest : public Stage2Fixture {
protected:
    // A stage 2 at `level` with Drako entered by his event, the heroine in play at (100, 300).
    Drako& Enter(int level) {
        SetLevel(level);
        Stage2Screen& stage = BuildStage2();
        stage.OnEvent(stage_event::kBoss, 0);
        currentPlayer->x = 100.0f;
        currentPlayer->y = 300.0f;
        for (const auto& [serial, entry] : app->world->enemies)
            if (auto* d = dynamic_cast<Drako*>(entry.enemy)) return *d;
        ADD_FAILURE() << "Drako did not enter";
        throw std::runtime_error("no Drako");
    }
    // The listed aimed, spiral and spray bullets.
    std::array<int, 3> Counts() const {
        return {CountListed<EnemyNormalBullet>(), CountListed<EnemyNormalBullet3>(), CountListed<EnemyBigBullet>()};
    }
    // The last T put into the world list.
    template <class T>
    T* Newest() const {
        const std::vector<T*> listed = Listed<T>();
        return listed.empty() ? nullptr : listed.back();
    }
};

TEST_F(DrakoTest, EachDifficultyFiresTheCycleOnItsFramesWithTwoDrawsPerAimedAndSprayBullet) {
    const struct {
        int level;
        std::int32_t hp;
        int aimedEvery;
    } levels[] = {{0, 19000, 31}, {1, 32000, 21}, {2, 40000, 16}, {3, 40000, 13}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        Drako& d = Enter(l.level);
        EXPECT_EQ(d.hp, l.hp);
        std::vector<int> aimed, spiral, spray;
        int wrapFrame = 0, stopFrame = 0;
        float lowest = 1000.0f, highest = -1000.0f;
        for (int frame = 1; frame <= 1210; ++frame) {
            const std::array<int, 3> before = Counts();
            const std::uint32_t state = GameRandom::State();
            d.Act();
            const std::array<int, 3> after = Counts();
            const int fired[3] = {after[0] - before[0], after[1] - before[1], after[2] - before[2]};
            ASSERT_LE(fired[0] + fired[1] + fired[2], 1) << frame;
            ASSERT_EQ(DrawsBetween(state, GameRandom::State()), 2 * (fired[0] + fired[2])) << frame;
            if (fired[0]) aimed.push_back(frame);
            if (fired[1]) spiral.push_back(frame);
            if (fired[2]) spray.push_back(frame);
            if (d.clock == 0.0f && !wrapFrame) {
                wrapFrame = frame;
                EXPECT_EQ(fired[0] + fired[1] + fired[2], 0);
                EXPECT_EQ(d.spiralAngle, 0.0f);
            }
            if (d.vx == 0.0f && !stopFrame) stopFrame = frame;
            lowest = std::min(lowest, d.y);
            highest = std::max(highest, d.y);
        }
        EXPECT_EQ(wrapFrame, 1141);
        EXPECT_EQ(stopFrame, 665);
        EXPECT_LE(d.baseX, 512.0f);
        EXPECT_GE(lowest, 200.0f);
        EXPECT_LE(highest, 280.0f);

        // The stream from frame 61 while the clock is below 8.6 s (frame 516), and again 61
        // frames into the next cycle; the spiral and the spray every 7 frames in their windows.
        ASSERT_FALSE(aimed.empty());
        EXPECT_EQ(aimed.front(), 61);
        std::vector<int> firstCycle;
        for (const int f : aimed)
            if (f < wrapFrame) firstCycle.push_back(f);
        for (std::size_t i = 1; i < firstCycle.size(); ++i) EXPECT_EQ(firstCycle[i] - firstCycle[i - 1], l.aimedEvery);
        EXPECT_LE(firstCycle.back(), 516);
        EXPECT_GT(firstCycle.back() + l.aimedEvery, 516);
        EXPECT_EQ(aimed[firstCycle.size()], wrapFrame + 61);
        for (const std::vector<int>* every7 : {&spiral, &spray}) {
            ASSERT_GT(every7->size(), 10u);
            for (std::size_t i = 1; i < every7->size(); ++i) EXPECT_EQ((*every7)[i] - (*every7)[i - 1], 7);
        }
        // Nothing between 8.6 s and 10 s nor between 14 s and 16 s: each window's first frame
        // finds the timer run on and fires at once.
        EXPECT_EQ(spiral.front(), 601);
        EXPECT_EQ(spray.front(), 961);
        EXPECT_LT(spiral.back(), 841);
        EXPECT_LT(spray.back(), wrapFrame);
    }
}

TEST_F(DrakoTest, TheFirstBulletsLeaveTheMouthAtTheVelocitiesOfTheirDraws) {
    Drako& d = Enter(1);
    const auto aim = [&] {
        return std::atan2(currentPlayer->y + currentPlayer->centerOffsetY - d.y,
                          currentPlayer->x + currentPlayer->centerOffsetX - d.x);
    };
    for (int frame = 1; frame < 61; ++frame) d.Act();
    {
        SeededRandom twin(GameRandom::State());
        const int syDraw = twin.Next();
        const int sxDraw = twin.Next();
        d.Act();
        const EnemyNormalBullet* b = Newest<EnemyNormalBullet>();
        ASSERT_NE(b, nullptr);
        const float a = aim();
        EXPECT_FLOAT_EQ(b->vx, static_cast<float>((sxDraw % 2 + 4) * 60) * std::cos(a));
        EXPECT_FLOAT_EQ(b->vy, static_cast<float>((syDraw % 2 + 4) * 60) * std::sin(a));
        EXPECT_EQ(b->x, d.x - 26.0f);
        EXPECT_EQ(b->y, d.y - 28.0f);
    }
    for (int frame = 62; frame < 601; ++frame) d.Act();
    d.Act();
    const EnemyNormalBullet3* spiral = Newest<EnemyNormalBullet3>();
    ASSERT_NE(spiral, nullptr);
    EXPECT_FLOAT_EQ(spiral->vx, 200.0f * std::cos(0.1666f));
    EXPECT_FLOAT_EQ(spiral->vy, 200.0f * std::sin(0.1666f));
    for (int frame = 602; frame < 961; ++frame) d.Act();
    SeededRandom twin(GameRandom::State());
    const int s1Draw = twin.Next();
    const int s2Draw = twin.Next();
    d.Act();
    const EnemyBigBullet* big = Newest<EnemyBigBullet>();
    ASSERT_NE(big, nullptr);
    const float a = aim();
    EXPECT_FLOAT_EQ(big->vx, static_cast<float>((s2Draw % 10 + 40) * 10) * std::cos(a));
    EXPECT_FLOAT_EQ(big->vy, static_cast<float>((s1Draw % 70 + 10) * 10) * std::sin(a));
    // Plain bullets: out of the enemy registry.
    EXPECT_FALSE(app->world->enemies.Contains(big));
}

TEST_F(DrakoTest, HisDefeatPaysOnceStopsTheMusicScatters324LargeCoinsAndClearsOnDeathFrame180) {
    Drako& d = Enter(1);
    for (int frame = 0; frame < 700; ++frame) d.Act();
    music->calls.clear();
    app->status->score = 0;
    d.Damage(d.hp);
    EXPECT_EQ(app->status->score, 40000u);
    EXPECT_EQ(music->calls, std::vector<std::string>{"Stop"});
    EXPECT_TRUE(currentPlayer->missDisabled);
    EXPECT_EQ(CountExactly<CoinL>(), 324);
    d.DieOnce();
    d.Damage(100);
    EXPECT_EQ(app->status->score, 40000u);
    EXPECT_EQ(CountExactly<CoinL>(), 324);

    StageScreen& stage = static_cast<StageScreen&>(*app->screen);
    for (int frame = 1; frame < 180; ++frame) d.Update();
    EXPECT_EQ(stage.clearState, 0);
    EXPECT_FALSE(d.dead);
    d.Update();
    EXPECT_EQ(stage.clearState, 1);
    EXPECT_TRUE(d.dead);
}

// Beaten while he still glides in, his px/s velocity becomes px a frame for the burning fall;
// beaten after he stopped, he falls straight down.
TEST_F(DrakoTest, HisFallDriftsAsHeGlidedNotTwentyPixelsAFrame) {
    const struct {
        int actFrames;
        float drift;  // x change on the first frame of the fall
    } cases[] = {{10, -20.0f * 0.01666f}, {700, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actFrames);
        Drako& d = Enter(1);
        for (int frame = 0; frame < c.actFrames; ++frame) d.Act();
        d.Damage(d.hp);
        const float x = d.x;
        d.Update();
        EXPECT_NEAR(d.x - x, c.drift, 1e-3f);
        EXPECT_FLOAT_EQ(d.vy, 0.01f);
        for (int frame = 1; frame < 179; ++frame) d.Update();
        EXPECT_GT(d.x, 400.0f);
    }
}

// The boss event itself is in the boss-entry table.
TEST_F(DrakoTest, TheMeadowTakesFiftyOneForNothingAndSpawnsEveryOtherKind) {
    Stage2Screen& stage = BuildStage2();
    music->calls.clear();
    const std::size_t listed = app->world->objects.size();
    stage.OnEvent(stage2_event::kIgnored, 3);
    EXPECT_TRUE(music->calls.empty());
    EXPECT_EQ(app->world->objects.size(), listed);
    EXPECT_NE(stage.parkedBoss, nullptr);

    stage.OnEvent(stagetest::kWidth32, 5);
    EXPECT_EQ(testsupport::placements.calls, 1);
    EXPECT_FLOAT_EQ(testsupport::placements.y, 160.0f);
}

TEST_F(DrakoTest, DrawnWholeAtHisTruncatedPosition) {
    Drako& d = Enter(1);
    d.x = 512.7f;
    d.y = -3.6f;
    device->strips.clear();
    app->graphics->BeginScene();
    d.Draw();
    app->graphics->EndScene();
    ASSERT_EQ(device->strips.size(), 1u);
    EXPECT_EQ(device->strips[0].texture, d.body.Texture());
    EXPECT_FLOAT_EQ(device->strips[0].vertices[0].x, 512.0f - 101.0f - 0.5f);
    EXPECT_FLOAT_EQ(device->strips[0].vertices[0].y, -3.0f - 118.0f - 0.5f);
}

}  // namespace
