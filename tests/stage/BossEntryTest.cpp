// The parked boss's entry, stage by stage: its OnStart or not, into the world and the registry
// with one gauge, the stage's boss music or none, and nothing at all on a second entry. A stage
// with a boss adds its row.
#include "stage/BossGauge.hpp"
#include "stage/StageEvents.hpp"
#include "tests/stage/Stage1Fixture.hpp"

#include <functional>
#include <string>
#include <vector>

using namespace stage1test;

namespace {

// A boss that counts its entries.
class CountingBoss : public EnemyBase {
public:
    void OnStart() override { ++starts; }
    void Act() override {}
    int starts = 0;
};

using BossEntryTest = Stage1Fixture;

struct EntryCase {
    const char* stage;
    std::function<StageScreen&()> open;
    std::function<void(StageScreen&)> enter;  // what brings the boss in
    int starts;                               // OnStart calls
    std::vector<std::string> music;           // the music calls of the entry
};

TEST_F(BossEntryTest, TheParkedBossEntersOnceWithItsGaugeAndItsStagesMusic) {
    const auto bare = [this]() -> StageScreen& { return Open<StageScreen>(2); };
    const EntryCase cases[] = {
        {"stage 1 at its boss event", [this]() -> StageScreen& { return BuildStage(); },
         [](StageScreen& s) { s.OnEvent(stage_event::kBoss, 4); }, 1, {"Open bgm/boss1.ogg loop", "Play"}},
        {"a stage whose boss neither starts nor brings music", bare,
         [](StageScreen& s) { s.EnterParkedBoss(false, nullptr); }, 0, {}},
        {"a stage whose boss starts and brings its track", bare,
         [](StageScreen& s) { s.EnterParkedBoss(true, "bgm/boss2.ogg"); }, 1, {"Open bgm/boss2.ogg loop", "Play"}},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.stage);
        StageScreen& stage = c.open();
        auto* boss = new CountingBoss;
        stage.parkedBoss.reset(boss);
        music->calls.clear();

        c.enter(stage);
        EXPECT_EQ(boss->starts, c.starts);
        EXPECT_EQ(stage.parkedBoss, nullptr);
        EXPECT_TRUE(app->world->enemies.Contains(boss));
        const std::vector<BossGauge*> gauges = InWorld<BossGauge>();
        ASSERT_EQ(gauges.size(), 1u);
        EXPECT_EQ(gauges[0]->boss.lock().get(), boss);
        EXPECT_EQ(music->calls, c.music);

        // A second entry finds nothing parked: no start, no gauge, no music.
        const std::size_t objects = app->world->objects.size();
        c.enter(stage);
        EXPECT_EQ(boss->starts, c.starts);
        EXPECT_EQ(app->world->objects.size(), objects);
        EXPECT_EQ(music->calls, c.music);
    }
}

TEST_F(BossEntryTest, AddBossGivesABossBuiltOnTheSpotItsGaugeAndKeepsNothing) {
    StageScreen& stage = Open<StageScreen>(2);
    const boost::shared_ptr<EnemyBase> boss = stage.AddBoss(new CountingBoss);
    EXPECT_TRUE(app->world->enemies.Contains(boss.get()));
    ASSERT_EQ(CountInWorld<BossGauge>(), 1);
    EXPECT_EQ(FindInWorld<BossGauge>()->boss.lock(), boss);
    EXPECT_EQ(stage.parkedBoss, nullptr);
    EXPECT_EQ(static_cast<CountingBoss&>(*boss).starts, 0);
}

}  // namespace
