// A whole run of the second heroine over a field of stand-in enemies: she flies in, draws her
// sword, sweeps it clockwise round from ahead of her to behind and cuts them down. Every cut is
// the sword's: one enemy a frame, the plain or eightfold damage, the shield after it and the
// mana it costs; and the same input over the same field gives the same world on every frame.
#include "tests/support/XlalaFixture.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace input_bits;

struct RunRecord {
    std::vector<std::uint64_t> digests;
    std::vector<std::int32_t> hp;  // each enemy's at the end
    int cuts = 0;
    int swingingCuts = 0;
    int kills = 0;
    float manaPaid = 0.0f;
};

class XlalaRun : public XlalaFixture {
protected:
    RunRecord Play(const std::vector<std::uint8_t>& script) {
        currentPlayer = nullptr;
        xlala.reset();
        World().Clear();
        Status().Reset();
        Status().shotLevel = 2;
        Status().mana.Set(80.0f);
        GameRandom::Seed(0);

        StartHeroine();
        FlyIn();
        xlala->x = 100.0f;
        xlala->y = 150.0f;
        // Round her centre (145, 188) at 220 px: ahead, ahead and below, below, behind and below,
        // and one above her that the sweep never reaches.
        std::vector<boost::shared_ptr<testsupport::StandInEnemy>> field;
        for (const float degrees : {0.0f, 45.0f, 90.0f, 135.0f, 270.0f}) {
            const float a = degrees * 3.1415927f / 180.0f;
            field.push_back(AddKeptEnemy(145.0f + std::cos(a) * 220.0f, 188.0f + std::sin(a) * 220.0f, 600));
        }
        Feed(script);

        RunRecord run;
        for (std::size_t frame = 0; frame < script.size(); ++frame) {
            std::vector<std::int32_t> before;
            for (const auto& enemy : field) before.push_back(enemy->hp);
            const float mana = Mana();
            Frame();
            int hurt = 0;
            float cost = 0.0f;
            for (std::size_t i = 0; i < field.size(); ++i) {
                const std::int32_t lost = before[i] - field[i]->hp;
                if (lost == 0) continue;
                hurt += 1;
                // The cut by the mana of the frame: its refill comes first and never passes a
                // whole quarter point.
                const std::int32_t cut = 60 + 7 * 2 + static_cast<std::int32_t>(mana * 0.25f);
                const bool swinging = Sword().swinging;
                if (field[i]->hp > 0) {
                    EXPECT_EQ(lost, swinging ? 8 * cut : cut) << "frame " << frame;
                    EXPECT_EQ(field[i]->shield, swinging ? 14 : 4) << "frame " << frame;
                    cost = 0.9f;
                } else {
                    EXPECT_LE(lost, swinging ? 8 * cut : cut) << "frame " << frame;
                    run.kills += 1;
                    cost = 1.7f;
                }
                run.swingingCuts += swinging;
            }
            EXPECT_LE(hurt, 1) << "frame " << frame;
            // Sub alone refills at the rate of no Shot held, by the game level.
            static constexpr float kRefill[4] = {0.1f, 0.07f, 0.05f, 0.05f};
            const float refill = kRefill[theGame->settings->GameLevel];
            EXPECT_NEAR(Mana(), mana + refill - cost, 1e-4f) << "frame " << frame;
            run.manaPaid += cost;
            run.cuts += hurt;
            run.digests.push_back(WorldDigest());
        }
        for (const auto& enemy : field) run.hp.push_back(enemy->hp);
        return run;
    }
};

std::vector<std::uint8_t> SweepScript() {
    std::vector<std::uint8_t> script;
    auto add = [&script](std::uint8_t byte, int frames) { script.insert(script.end(), frames, byte); };
    add(Sub | Right, 25);
    add(Sub | Down | Right, 25);
    add(Sub | Down, 25);
    add(Sub | Down | Left, 25);
    add(Sub | Left, 25);
    add(0, 2);
    return script;
}

TEST_F(XlalaRun, TheSweepCutsDownTheFieldItPassesAndRepeatsExactly) {
    const RunRecord first = Play(SweepScript());
    EXPECT_EQ(first.hp[0], 0);
    EXPECT_EQ(first.hp[1], 0);
    EXPECT_EQ(first.hp[2], 0);
    EXPECT_EQ(first.hp[3], 0);
    EXPECT_EQ(first.hp[4], 600);  // above her: never swept
    EXPECT_EQ(first.kills, 4);
    EXPECT_GT(first.swingingCuts, 0);
    EXPECT_GT(first.manaPaid, 4 * 1.7f);
    EXPECT_FALSE(SwordOut());

    const RunRecord second = Play(SweepScript());
    EXPECT_EQ(second.digests, first.digests);
    EXPECT_EQ(second.hp, first.hp);
    EXPECT_EQ(second.cuts, first.cuts);
}

}  // namespace
