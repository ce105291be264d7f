// The red witch: her four states by difficulty, every bullet she fires, her targets from her own
// seed, the spin at half strength, and her death.
#include "enemy/CoinL.hpp"
#include "enemy/EnemyBigBullet.hpp"
#include "enemy/EnemyNeedle.hpp"
#include "enemy/EnemyNormalBullet.hpp"
#include "object/EffectAfterimage.hpp"
#include "stage/stage1/RMajyo.hpp"
#include "tests/stage/Stage1Fixture.hpp"

#include <cmath>
#include <set>

using namespace stage1test;

namespace {

// A bullet as fired: its kind, the frame, where it left from and its velocity (px/s or px/frame).
struct Shot {
    std::string kind;
    int frame;
    // For a needle, vx holds its angle and vy its speed, because that is what a needle stores; Run
    // fills them in that way.
    float x, y, vx, vy;
};

// Run calls only the witch's Act and never a world pass, so her bullets do not move by themselves
// and can be read as they were fired.
class Stage1MidbossTest : public Stage1Fixture {
protected:
    void SetUp() override {
        Stage1Fixture::SetUp();
        // The heroine stands still throughout, so an aimed angle changes only with the witch's own
        // position.
        PlaceHeroine(100.0f, 300.0f);
    }
    RMajyo& Enter() {
        // Shares ownership with the world, so the witch stays valid after the world drops her,
        // until the next Enter replaces the pointer.
        witch = boost::static_pointer_cast<RMajyo>(app->world->AddEnemy(new RMajyo));
        return *witch;
    }
    // A new witch on an empty field at the given difficulty, her bullets counted from frame 1.
    RMajyo& EnterAt(int level) {
        // The order matters. seen holds bare addresses and has to be emptied with the world, or a
        // new bullet at a reused address would be passed over. The level has to be set before the
        // witch is made, since her hit points are already fixed when Enter returns.
        app->world->Clear();
        seen.clear();
        Forget();
        frame = 0;
        SetLevel(level);
        return Enter();
    }
    // Runs her for `frames` frames, noting each new bullet.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted up before Act, so a bullet fired in the first call is noted on frame 1.
            ++frame;
            witch->Act();
            for (const auto& object : app->world->objects) {
                // Bullets stay in the world list from frame to frame; each object is looked at
                // once, in the frame it first appears.
                if (seen.count(object.get())) continue;
                seen.insert(object.get());
                if (auto* b = dynamic_cast<EnemyNormalBullet*>(object.get()))
                    shots.push_back({"normal", frame, b->x, b->y, b->vx, b->vy});
                else if (auto* g = dynamic_cast<EnemyBigBullet*>(object.get()))
                    shots.push_back({"big", frame, g->x, g->y, g->vx, g->vy});
                else if (auto* n = dynamic_cast<EnemyNeedle*>(object.get()))
                    shots.push_back({"needle", frame, n->x, n->y, n->angle, n->speed});
            }
        }
    }
    std::vector<Shot> Of(const std::string& kind) const {
        std::vector<Shot> v;
        for (const Shot& s : shots)
            if (s.kind == kind) v.push_back(s);
        return v;
    }
    // Leaves seen alone on purpose: bullets already in the world are not noted again, so only
    // those fired afterwards count.
    void Forget() { shots.clear(); }

    boost::shared_ptr<RMajyo> witch;
    int frame = 0;
    std::set<ObjectBase*> seen;
    std::vector<Shot> shots;
};

TEST_F(Stage1MidbossTest, SheStartsAtTheCornerWithHerStrengthByDifficulty) {
    const int hp[] = {11000, 13000, 14000, 14000};
    for (int level = 0; level < 4; ++level) {
        SetLevel(level);
        RMajyo& w = Enter();
        EXPECT_EQ(w.hp, hp[level]);
        EXPECT_EQ(w.maxHp, hp[level]);
        EXPECT_EQ(w.x, 0.0f);
        EXPECT_EQ(w.y, 0.0f);
        EXPECT_EQ(w.width, 95);
        EXPECT_EQ(w.image, &app->resources->witchRed);
    }
}

// The angle grows by 0.05 a frame, and 126 steps make 6.3, just past a full turn of about 6.283.
TEST_F(Stage1MidbossTest, SheSpiralsInFor126FramesFiringByDifficultyThenOneBigAimedBullet) {
    const int every[] = {9, 5, 2, 2};
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        RMajyo& w = EnterAt(level);
        Run(125);
        EXPECT_EQ(w.state, 0);
        // Aim and position are read after frame 125 because the big bullet of frame 126 leaves
        // from where she stood before that frame's move.
        const float aim = w.AngleToPlayer();
        const float fromX = w.x, fromY = w.y;
        Run(1);
        EXPECT_EQ(w.state, 1);
        EXPECT_EQ(w.wait, 60);

        const std::vector<Shot> spiral = Of("normal");
        // Whole division gives the volleys: 126 / 9 = 14, 126 / 5 = 25 and 126 / 2 = 63.
        ASSERT_EQ(static_cast<int>(spiral.size()), 126 / every[level]);
        float angle = 0.0f;
        size_t next = 0;
        for (int f = 1; f <= 126; ++f) {
            if (f % every[level] == 0) {
                ASSERT_LT(next, spiral.size());
                EXPECT_EQ(spiral[next].frame, f);
                EXPECT_FLOAT_EQ(spiral[next].vx, 200.0f * std::cos(angle));
                EXPECT_FLOAT_EQ(spiral[next].vy, 200.0f * std::sin(angle));
                ++next;
            }
            // Added after the check, so a shot on frame f has turned f - 1 steps: at one shot
            // every 5 frames the first leaves at 0.2. Adding step by step, rather than
            // multiplying, gathers the same float rounding as a running angle.
            angle += 0.05f;
        }
        const std::vector<Shot> big = Of("big");
        ASSERT_EQ(big.size(), 1u);
        EXPECT_EQ(big[0].frame, 126);
        EXPECT_FLOAT_EQ(big[0].x, fromX);
        EXPECT_FLOAT_EQ(big[0].y, fromY);
        EXPECT_FLOAT_EQ(big[0].vx, 200.0f * std::cos(aim));
        EXPECT_FLOAT_EQ(big[0].vy, 200.0f * std::sin(aim));
    }
}

TEST_F(Stage1MidbossTest, RoamingSheFiresRapidPairsFrom1Point2SecondsAndABigBulletAt1Point6) {
    // The window runs from frame 73 to 97, both included. Firing every 4, 3 or 2 frames fits 7, 9
    // or 13 pairs into it, and each of these ends exactly on frame 97.
    const int pairs[] = {7, 7, 9, 13};
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        RMajyo& w = EnterAt(level);
        Run(126 + 60);  // the entry and the pause after it
        Forget();
        frame = 0;
        Run(96);
        EXPECT_TRUE(Of("big").empty());
        // Read before frame 97 runs, as the big bullet and the last pair are aimed from her
        // position at that moment. The pair leaves 0.5 radians to either side of this line.
        const float aim = currentPlayer->AngleFrom(w.x, w.y);
        Run(1);
        const std::vector<Shot> rapid = Of("normal");
        ASSERT_EQ(static_cast<int>(rapid.size()), 2 * pairs[level]);
        EXPECT_EQ(rapid[0].frame, 73);
        const std::vector<Shot> big = Of("big");
        ASSERT_EQ(big.size(), 1u);
        EXPECT_EQ(big[0].frame, 97);
        EXPECT_FLOAT_EQ(big[0].vx, 270.0f * std::cos(aim));
        const Shot& up = rapid[rapid.size() - 2];
        const Shot& down = rapid.back();
        EXPECT_EQ(down.frame, 97);
        EXPECT_FLOAT_EQ(up.vx, 270.0f * std::cos(aim + 0.5f));
        EXPECT_FLOAT_EQ(down.vy, 270.0f * std::sin(aim - 0.5f));
        // Nothing between the cycles' windows.
        Forget();
        // Covers frames 98 to 169, again 72 frames without a shot, as before the first window.
        Run(72);
        EXPECT_TRUE(shots.empty());
    }
}

TEST_F(Stage1MidbossTest, HerTargetsComeFromSeed122EveryThreeSeconds) {
    RMajyo& w = Enter();
    // Entry, pause and 179 roaming frames: one short of the first draw, so she still has her
    // starting target.
    Run(126 + 60 + 179);
    EXPECT_EQ(w.targetX, 450.0f);
    EXPECT_EQ(w.targetY, 240.0f);
    SeededRandom seed(122);
    Run(1);
    // The order of the draws is part of the check, across first and then down. The remainders keep
    // the target at or below x 639 and y 469.
    const int across = seed.Next();
    const int down = seed.Next();
    EXPECT_EQ(w.targetX, 310.0f + static_cast<float>(across % 330));
    EXPECT_EQ(w.targetY, 10.0f + static_cast<float>(down % 460));
    // The next draw of the same seed has to fit again, which shows that she takes nothing else
    // from her generator between two targets.
    Run(180);
    const int across2 = seed.Next();
    EXPECT_EQ(w.targetX, 310.0f + static_cast<float>(across2 % 330));
}

TEST_F(Stage1MidbossTest, AtHalfStrengthSheSpinsNeedlesOnceAndOnlyOnce) {
    // The entry's fire counter carries over: on Normal it stands at 1 and the first needle comes
    // on the first frame of the spin.
    struct Row {
        int first, count;
        // The shots fall every 3, 2, 1 and 1 frames of a 90-frame spin, which gives 30, 45, 90 and
        // 90 needles.
        float speed;
    } rows[] = {{3, 30, 3.0f}, {1, 45, 3.0f}, {1, 90, 4.0f}, {1, 90, 4.0f}};
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        RMajyo& w = EnterAt(level);
        Run(126 + 60 + 10);
        // Exactly half is enough to start the spin; she need not fall below it.
        w.hp = w.maxHp / 2;
        Run(1);
        EXPECT_EQ(w.state, 2);
        EXPECT_EQ(w.wait, 180);
        EXPECT_TRUE(w.halfDone);
        EXPECT_EQ(w.spiralAngle, 0.0f);
        Forget();
        frame = 0;
        // A pause of 180 frames and all but the last of the 90 spinning ones, so that the single
        // frame after it shows the change of state.
        Run(180 + 89);
        EXPECT_EQ(w.state, 2);
        EXPECT_FLOAT_EQ(w.angle, w.spiralAngle);
        Run(1);
        EXPECT_EQ(w.state, 1);
        EXPECT_EQ(w.wait, 180);
        const std::vector<Shot> needles = Of("needle");
        ASSERT_EQ(static_cast<int>(needles.size()), rows[level].count);
        EXPECT_EQ(needles[0].frame, 180 + rows[level].first);
        float angle = 0.0f;
        // The needle angle starts at 0 and grows by 0.07 a frame: a first needle on frame 3 has
        // 0.14, one on frame 1 has 0.
        for (int k = 1; k < rows[level].first; ++k) angle += 0.07f;
        EXPECT_FLOAT_EQ(needles[0].vx, angle);  // a needle keeps its angle and speed
        EXPECT_FLOAT_EQ(needles[0].vy, rows[level].speed);
        // Her hit points are still at half, so only halfDone keeps her from spinning again.
        Run(180 + 200);
        EXPECT_EQ(w.state, 1);
    }
}

TEST_F(Stage1MidbossTest, HerFirstAfterimageIsLeftAtTheCorner) {
    RMajyo& w = Enter();
    Run(3);
    EXPECT_TRUE(InWorld<EffectAfterimage>().empty());
    Run(1);
    const std::vector<EffectAfterimage*> trail = InWorld<EffectAfterimage>();
    ASSERT_EQ(trail.size(), 1u);
    EXPECT_EQ(trail[0]->x, 0.0f);
    EXPECT_EQ(trail[0]->y, 0.0f);
    // The strength follows the distance moved since the last image, here from the corner, as the
    // sum of both axes. It reaches the cap of 0.8 at about 47 pixels.
    EXPECT_FLOAT_EQ(trail[0]->alpha.value, std::min((std::fabs(w.x) + std::fabs(w.y)) * 0.017f, 0.8f));
    EXPECT_EQ(trail[0]->image, w.image);
    EXPECT_EQ(trail[0]->source.right, 96);
    EXPECT_EQ(trail[0]->source.bottom, 81);
    EXPECT_EQ(w.lastX, w.x);
}

TEST_F(Stage1MidbossTest, SheBurnsFromHerLastStepFor59FramesThenPays15000And121Coins) {
    RMajyo& w = Enter();
    // The first target is drawn on roaming frame 180, so frame 181 is already a step toward it.
    // The test needs a step that isn't zero, or the drift below would prove nothing.
    Run(126 + 60 + 181);  // roaming toward her first drawn target
    const float step = w.vx;
    ASSERT_NE(step, 0.0f);
    const float x = w.x;
    app->status->score = 0;
    w.Damage(w.hp);
    ASSERT_TRUE(w.dying);
    w.Update();
    EXPECT_FLOAT_EQ(w.x, x + step);
    // 58 more updates bring the fall to 59 without pay; score and coins come with the 60th.
    for (int frame = 2; frame < 60; ++frame) w.Update();
    EXPECT_FALSE(w.dead);
    EXPECT_EQ(app->status->score, 0u);
    w.Update();
    EXPECT_TRUE(w.dead);
    EXPECT_EQ(app->status->score, 15000u);
    EXPECT_EQ(CountExactly<CoinL>(), 121);
}

}  // namespace
