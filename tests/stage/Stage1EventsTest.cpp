// Stage 1's events: the Doll as its parked boss (its entry is in BossEntryTest), the midboss (30)
// and the spawns she holds back, and the scenery events 51 and 52.
#include "stage/BossGauge.hpp"
#include "stage/stage1/Doll.hpp"
#include "stage/stage1/RMajyo.hpp"
#include "stage/stage1/Tower.hpp"
#include "tests/stage/Stage1Fixture.hpp"

using namespace stage1test;

namespace {

class Stage1EventsTest : public Stage1Fixture {
protected:
    int Spawned() const { return static_cast<int>(InWorld<StillKind>().size()); }
    // Drops what was killed, running nothing else.
    void DropDead() { app->world->UpdateUpTo(0); }
    // Counts the gauges whose weak reference leads to this boss. The comparison adds 0 or 1, and a
    // gauge whose boss is gone locks to null, so it matches no living boss.
    int GaugesFor(const EnemyBase* boss) const {
        int n = 0;
        for (BossGauge* g : InWorld<BossGauge>()) n += g->boss.lock().get() == boss;
        return n;
    }
};

// The spawns are held back by the stage's weak reference to the midboss, not by her hit points or
// her dead flag: they return only once that reference has expired.
TEST_F(Stage1EventsTest, TheWitchHoldsTheMapsEnemiesBackUntilHerFallIsOver) {
    Stage1Screen& stage = BuildStage();
    // The second argument sets the height: 5 puts the spawn at y 160, which is 5 * 32.
    stage.OnEvent(kStillKind, 5);
    ASSERT_EQ(Spawned(), 1);
    EXPECT_FLOAT_EQ(InWorld<StillKind>()[0]->x, 656.0f);
    EXPECT_FLOAT_EQ(InWorld<StillKind>()[0]->y, 160.0f);

    stage.OnEvent(30, 7);
    const std::vector<RMajyo*> witches = InWorld<RMajyo>();
    ASSERT_EQ(witches.size(), 1u);
    RMajyo& witch = *witches[0];
    EXPECT_TRUE(app->world->enemies.Contains(&witch));
    EXPECT_EQ(witch.x, 0.0f);
    EXPECT_EQ(witch.y, 0.0f);
    EXPECT_EQ(GaugesFor(&witch), 1);
    EXPECT_EQ(stage.midboss.lock().get(), &witch);

    stage.OnEvent(kStillKind, 5);
    EXPECT_EQ(Spawned(), 1);
    witch.Damage(witch.hp);
    // 59 updates of her fall, with a spawn tried after each and none let through. The 60th update,
    // below the loop, is the one that marks her dead.
    for (int frame = 1; frame < 60; ++frame) {
        witch.Update();
        stage.OnEvent(kStillKind, 5);
    }
    EXPECT_EQ(Spawned(), 1);
    witch.Update();
    EXPECT_TRUE(witch.dead);
    stage.OnEvent(kStillKind, 5);
    EXPECT_EQ(Spawned(), 1);  // still listed until the next pass drops her
    // The world held the last owner, so this frees her and the reference witch must not be used
    // from here on.
    DropDead();
    ASSERT_TRUE(stage.midboss.expired());
    stage.OnEvent(kStillKind, 5);
    EXPECT_EQ(Spawned(), 2);
}

TEST_F(Stage1EventsTest, FiftyTwoSendsTheWitchAwayAndRaisesTheTowersWithOrWithoutHer) {
    // Each pass builds a new stage. Four towers and one spawn can be right in the second pass only
    // if nothing of the first is left in the world.
    for (bool withWitch : {true, false}) {
        SCOPED_TRACE(withWitch);
        Stage1Screen& stage = BuildStage();
        if (withWitch) stage.OnEvent(30, 0);
        stage.OnEvent(51, 0);
        stage.OnEvent(52, 0);
        EXPECT_EQ(stage.phase, 52);
        EXPECT_FLOAT_EQ(stage.scenery.roadLine, 650.0f);
        EXPECT_EQ(InWorld<Tower>().size(), 4u);
        if (withWitch) {
            RMajyo& witch = *InWorld<RMajyo>()[0];
            EXPECT_EQ(witch.state, 3);
            // She flies off to the right and is dropped; the map's enemies come again.
            for (int frame = 0; frame < 400 && !witch.dead; ++frame) witch.Act();
            EXPECT_TRUE(witch.dead);
            DropDead();
        }
        stage.OnEvent(kStillKind, 3);
        EXPECT_EQ(Spawned(), 1);
    }
}

TEST_F(Stage1EventsTest, TheDollIsTheParkedBossUntilItEntersAndGoesWithTheStage) {
    Stage1Screen& stage = BuildStage();
    Doll* doll = dynamic_cast<Doll*>(stage.parkedBoss.get());
    ASSERT_NE(doll, nullptr);
    // Event 10 moves the parked boss into the world. It is the same object, so the pointer taken
    // from parkedBoss stays good.
    stage.OnEvent(10, 0);
    EXPECT_TRUE(app->world->enemies.Contains(doll));
    EXPECT_EQ(GaugesFor(doll), 1);
    EXPECT_EQ(CurrentDoll, doll);
    // The Doll now belongs to the world, yet it still has to go when the screen does; CurrentDoll
    // turning null shows that it was destroyed.
    app->screen.reset();
    EXPECT_EQ(CurrentDoll, nullptr);

    BuildStage();
    ASSERT_NE(CurrentDoll, nullptr);
    app->screen.reset();  // never released: deleted with its stage
    EXPECT_EQ(CurrentDoll, nullptr);
}

TEST_F(Stage1EventsTest, BeatingTheDollStopsTheMusicSparesTheHeroineAndItsFallStartsTheClear) {
    Stage1Screen& stage = BuildStage();
    Doll* doll = dynamic_cast<Doll*>(stage.parkedBoss.get());
    stage.OnEvent(10, 0);
    // Drops the calls made while the stage was built and the boss entered, so the list below can
    // hold only what the defeat caused.
    music->calls.clear();
    doll->Damage(doll->hp);
    EXPECT_EQ(music->calls, (std::vector<std::string>{"Stop"}));
    EXPECT_TRUE(currentPlayer->missDisabled);
    // 179 updates leave the clear state at 0, and the 180th sets it. The Doll is updated directly,
    // with no world pass to drop it, so its dead flag can still be read afterwards.
    for (int frame = 1; frame < 180; ++frame) doll->Update();
    EXPECT_EQ(stage.clearState, 0);
    doll->Update();
    EXPECT_EQ(stage.clearState, 1);
    EXPECT_TRUE(doll->dead);
}

}  // namespace
