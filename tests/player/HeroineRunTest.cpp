// Whole runs of the first heroine over a field of stand-in enemies: she enters, fires, locks on
// and lasers them down, bombs, is rammed, drops her power, option and coins, falls and flies in
// again. The same input over the same field must give the same world on every frame.
#include "tests/support/HeroineFixture.hpp"

#include "enemy/ItemOption.hpp"
#include "enemy/ItemPower.hpp"
#include "player/HLaser.hpp"
#include "player/NivoraBom.hpp"

#include <cstdint>
#include <vector>

namespace {

using namespace input_bits;

// An enemy that flies left along one line at 2 px a frame and never gives way.
class Rammer : public testsupport::StandInEnemy {
public:
    Rammer(float cx, float cy) : StandInEnemy(cx, cy, 100000) {}
    void Act() override { x -= 2.0f; }
};

struct RunRecord {
    std::vector<std::uint64_t> digests;
    int lasers = 0;
    int bombs = 0;
    bool powerDropped = false;
    bool optionDropped = false;
    bool missed = false;
    std::int32_t livesLost = 0;
    int enemiesDown = 0;
};

class HeroineRun : public NivoraFixture {
protected:
    // A fresh stage over the same field, then `frames` frames from her first.
    RunRecord Play(bool bench, const std::vector<std::uint8_t>& script, int frames) {
        currentPlayer = nullptr;
        nivora.reset();
        World().Clear();
        Status().Reset();
        Status().shotLevel = 2;
        Status().mana.Set(60.0f);
        Status().coins = 40;
        app->bench = bench;
        GameRandom::Seed(0);

        std::vector<boost::shared_ptr<testsupport::StandInEnemy>> field;
        // Three off her line inside the sight's first circle, the rest about the field.
        const float places[][2] = {{300, 170}, {380, 180}, {400, 300}, {600, 240}, {560, 100}, {560, 380}};
        for (const auto& place : places) field.push_back(AddKeptEnemy(place[0], place[1], 300));
        World().AddEnemy(new Rammer(1000.0f, 240.0f));

        StartHeroine();
        if (bench) app->input->SetSource(InputSource::Bench);
        nivora->AddOption();
        Feed(script);

        RunRecord run;
        const std::int32_t lives = Status().lives;
        for (int frame = 0; frame < frames; ++frame) {
            const int lasers = CountListed<HLaser>();
            const int bombs = CountListed<NivoraBom>();
            Frame();
            run.lasers += std::max(CountListed<HLaser>() - lasers, 0);
            run.bombs += std::max(CountListed<NivoraBom>() - bombs, 0);
            run.powerDropped = run.powerDropped || CountListed<ItemPower>() > 0;
            run.optionDropped = run.optionDropped || CountListed<ItemOption>() > 0;
            run.missed = run.missed || nivora->falling;
            if (bench) {
                EXPECT_EQ(Mana(), 100.0f) << "frame " << frame;
            }
            run.digests.push_back(WorldDigest());
        }
        run.livesLost = lives - Status().lives;
        for (const auto& enemy : field) run.enemiesDown += enemy->hp == 0;
        return run;
    }
};

// From her first controlled frame: fire, show the sight over the field, release, bomb, then
// wait on the rammer's line.
std::vector<std::uint8_t> Script() {
    std::vector<std::uint8_t> script;
    auto add = [&script](std::uint8_t byte, int frames) { script.insert(script.end(), frames, byte); };
    add(Shot, 60);
    add(Sub, 30);
    add(0, 1);
    add(Shot, 60);
    add(Bom, 1);
    add(Shot, 60);
    add(0, 400);
    add(Shot | Up, 30);
    return script;
}

TEST_F(HeroineRun, AScriptedRunWithAMissRepeatsExactly) {
    const RunRecord first = Play(false, Script(), 700);
    EXPECT_GT(first.lasers, 0);
    EXPECT_EQ(first.bombs, 1);
    EXPECT_TRUE(first.missed);
    EXPECT_TRUE(first.powerDropped);
    EXPECT_TRUE(first.optionDropped);
    EXPECT_EQ(first.livesLost, 1);
    EXPECT_GT(first.enemiesDown, 0);
    EXPECT_FALSE(nivora->entering || nivora->falling);  // back in play

    const RunRecord second = Play(false, Script(), 700);
    EXPECT_EQ(first.digests, second.digests);
}

TEST_F(HeroineRun, TheBenchmarkScriptRepeatsWithFullManaAndNoMiss) {
    const RunRecord first = Play(true, {}, 1100);
    EXPECT_FALSE(first.missed);
    EXPECT_EQ(first.livesLost, 0);
    EXPECT_GT(first.lasers, 0);
    const RunRecord second = Play(true, {}, 1100);
    EXPECT_EQ(first.digests, second.digests);
}

}  // namespace
