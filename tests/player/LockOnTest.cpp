// Nivora's sight: who is locked and at what radius, what the mana allows, the markers and the
// release of the homing lasers.
#include "tests/support/HeroineFixture.hpp"

#include "object/MyShotManager.hpp"
#include "player/HLaser.hpp"
#include "player/LockObject.hpp"

namespace {

using namespace input_bits;

class LockOn : public PlayingHeroineFixture {
protected:
    // Shows the sight and grows it for `growFrames` frames with Shot.
    void ShowSight(int growFrames) {
        Feed(Sub, 1);
        Feed(Sub | Shot, growFrames);
        Frames(1 + growFrames);
    }
    std::vector<EnemyBase*> Targets() const {
        std::vector<EnemyBase*> targets;
        for (const HLaser* laser : Listed<HLaser>()) targets.push_back(laser->target.lock().get());
        return targets;
    }
};

struct RadiusCase {
    int growFrames;
    float scale;
};

class LockRadius : public LockOn, public testing::WithParamInterface<RadiusCase> {};

// Locked when 120 x scale, in float, is strictly above the distance of the centres. The enemies
// stand left of the sight, where each place on the way is exact in float.
TEST_P(LockRadius, LocksJustInsideTheRadiusNotOnIt) {
    const float radius = 120.0f * GetParam().scale;
    testsupport::StandInEnemy* inside = AddEnemy(445.0f - radius + 0.25f, 238.0f);
    AddEnemy(445.0f - radius, 238.0f);  // on the edge
    ShowSight(GetParam().growFrames);
    ASSERT_EQ(nivora->sightScale, GetParam().scale);
    ASSERT_EQ(nivora->lockTable.size(), 1u);
    EXPECT_EQ(nivora->lockTable.begin()->second.lock()->GetTarget().lock().get(), inside);
}

// Grown by a net 0.2 a frame in float: 1.4, 1.5999999, ... up to 4.
INSTANTIATE_TEST_SUITE_P(Scales, LockRadius,
                         testing::Values(RadiusCase{0, 1.0f}, RadiusCase{2, 1.5999999f}, RadiusCase{14, 4.0f}));

TEST_F(LockOn, TheRadiusAtOnePointSixFallsShortOf192) {
    ShowSight(2);
    EXPECT_EQ(120.0f * nivora->sightScale, 191.999985f);
    EXPECT_LT(120.0f * nivora->sightScale, 192.0f);
}

TEST_F(LockOn, LocksNothingNewBelow2Point5ManaAndMarksEachEnemyOnce) {
    AddEnemy(445.0f, 238.0f);
    Status().mana.Set(2.4f);
    ShowSight(0);
    EXPECT_TRUE(nivora->lockTable.empty());

    Status().mana.Set(50.0f);
    Feed(Sub, 10);
    Frames(10);
    EXPECT_EQ(nivora->lockTable.size(), 1u);
    EXPECT_EQ(CountListed<LockObject>(), 1);
    const LockObject* marker = Listed<LockObject>().front();
    EXPECT_EQ(marker->x, 445.0f);
    EXPECT_EQ(marker->y, 238.0f);
    EXPECT_TRUE(marker->locked);  // closed in after eight frames, with the lock sound
    EXPECT_EQ(Plays(&CommonResources::lockSe), 1u);
}

TEST_F(LockOn, TheReleaseFiresAtEveryMarkerWhateverTheManaWithOneRaySound) {
    testsupport::StandInEnemy* a = AddEnemy(445.0f, 238.0f);
    testsupport::StandInEnemy* b = AddEnemy(400.0f, 200.0f);
    testsupport::StandInEnemy* c = AddEnemy(480.0f, 270.0f);
    ShowSight(0);
    ASSERT_EQ(nivora->lockTable.size(), 3u);
    Status().mana.Set(5.0f);
    Feed(0, 1);
    Frame();
    EXPECT_EQ(CountListed<HLaser>(), 3);
    EXPECT_EQ(Targets(), (std::vector<EnemyBase*>{a, b, c}));  // in the order they came
    EXPECT_EQ(Mana(), 0.07f);                                // floored at 0, then the refill
    EXPECT_EQ(Plays(&CommonResources::raySe), 1u);
    EXPECT_EQ(CountInWorld<LockObject>(), 0);
    const HLaser* laser = Listed<HLaser>().front();
    EXPECT_EQ(laser->damage, 250);
    Frame();
    EXPECT_TRUE(nivora->lockTable.empty());
}

TEST_F(LockOn, ReleasingWithoutMarkersIsSilentAndResetsTheSight) {
    Feed(Sub | Right | Up, 5);
    Frames(5);
    EXPECT_EQ(nivora->sightX, 315.0f);
    EXPECT_EQ(nivora->sightY, -15.0f);
    Feed(Sub | Left | Down, 100);
    Frames(100);
    EXPECT_EQ(nivora->sightX, 250.0f);
    EXPECT_EQ(nivora->sightY, 50.0f);
    Feed(0, 1);
    Frame();
    EXPECT_EQ(nivora->subAction, 0);
    EXPECT_EQ(nivora->sightX, 300.0f);
    EXPECT_EQ(nivora->sightY, 0.0f);
    EXPECT_EQ(Plays(&CommonResources::raySe), 0u);
    EXPECT_EQ(CountListed<HLaser>(), 0);
}

TEST_F(LockOn, SubWithShotFromTheStartIsRapidAndShotLaterGrowsTheSight) {
    Feed(Sub | Shot, 1);
    Frame();
    EXPECT_EQ(nivora->subAction, 0);
    EXPECT_EQ(nivora->shotMode, 1);
    Feed(0, 1);
    Feed(Sub, 1);
    Frames(2);
    const float mana = Mana();
    Feed(Sub | Shot, 1);
    Frame();
    EXPECT_EQ(nivora->subAction, 1);
    EXPECT_EQ(nivora->sightScale, 1.4f);
    EXPECT_EQ(Mana(), mana - 0.15f + 0.035f);
    EXPECT_EQ(nivora->shots->objects.size(), 0u);  // the sight grows instead of firing
    // Released with Shot still held: the lasers go and the main fire goes on in the same frame.
    Feed(Shot, 1);
    Frame();
    EXPECT_EQ(nivora->subAction, 0);
    EXPECT_EQ(nivora->shotMode, 0);
    EXPECT_EQ(nivora->shots->objects.size(), 4u);
}

TEST_F(LockOn, TheSightTurnsWhereItIsDrawn) {
    Feed(Sub, 3);
    Frames(3);
    EXPECT_EQ(nivora->sightAngle, -0.05f - 0.05f - 0.05f);
}

TEST_F(LockOn, ANewEnemyIsMarkedAtOnceWhereAnOldOneJustWas) {
    testsupport::StandInEnemy* old = AddEnemy(445.0f, 238.0f);
    Feed(Sub, 10);
    Frame();
    ASSERT_EQ(nivora->lockTable.size(), 1u);
    old->Kill();
    Frame();  // the old enemy goes, and its marker with it
    testsupport::StandInEnemy* fresh = AddEnemy(445.0f, 238.0f);  // very likely at the old one's address
    Frame();
    bool marked = false;
    for (const auto& entry : nivora->lockTable) {
        const auto marker = entry.second.lock();
        marked = marked || (marker && marker->GetTarget().lock().get() == fresh);
    }
    EXPECT_TRUE(marked);
}

TEST_F(LockOn, AMissHidesTheSightAndKeepsTheMarkersForTheNextRelease) {
    AddEnemy(445.0f, 238.0f);
    ShowSight(0);
    nivora->Miss();
    EXPECT_EQ(nivora->subAction, 0);
    EXPECT_EQ(nivora->lockTable.size(), 1u);
    EXPECT_EQ(CountListed<HLaser>(), 0);
}

}  // namespace
