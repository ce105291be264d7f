// The summons' fades and the fish swarm: its fish on the trail and round her, the shot fish's
// blasts and the laser fish's beam over a grid of enemies, the time stop, and the shot lists the
// summons make and leave behind.
#include "tests/support/QueentyFixture.hpp"

#include "player/Blast.hpp"
#include "player/Laser.hpp"
#include "player/RedTimer.hpp"
#include "player/myEnergyBoll.hpp"

#include <cmath>

namespace {

using namespace input_bits;

using SummonFades = PlayingQueentyFixture;

TEST_F(SummonFades, InSingleFloatsTheFadeInEndsOnUpdate51AndTheFadeOutOn25) {
    const struct {
        const char* name;
        bool fish;
        int leaveAfter;  // updates before Leave
        int appearingUntil;
        int killedOn;
    } cases[] = {
        {"a summon", false, 60, 51, 60 + 25},
        {"a fish", true, 60, 51, 60 + 25},
        {"told to leave while fading in", false, 10, 51, 51 + 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SummonBase* summon = c.fish ? new FishFly : new SummonBase;
        const boost::shared_ptr<SummonBase> kept(summon);
        int appearing = 0;
        int killed = 0;
        for (int update = 1; update <= 100 && !killed; ++update) {
            summon->Update();
            if (summon->appearing) appearing = update;
            if (summon->dead) killed = update;
            if (update == c.leaveAfter) summon->Leave();
        }
        EXPECT_EQ(appearing + 1, c.appearingUntil);
        EXPECT_EQ(killed, c.killedOn);
        if (c.fish) {
            EXPECT_NEAR(static_cast<FishFly*>(summon)->scale, 1.0f + 2.5f, 1e-5f);
        }
    }
}

class FishSwarm : public PlayingQueentyFixture {
protected:
    // The swarm of the given cards, its fade-in over, its fish parked at (x, top + 40 k).
    boost::shared_ptr<FishFlyMng> Ready(const std::string& cards, float x = 200.0f, float top = 240.0f) {
        for (const char card : cards) Summon(card - '0');
        Hold(0, 51);
        const boost::shared_ptr<FishFlyMng> swarm = Swarm();
        float y = top;
        for (FishFly& fish : swarm->fish) {
            EXPECT_FALSE(fish.appearing);
            fish.x = fish.targetX = x;
            fish.y = fish.targetY = y;
            y += 40.0f;
        }
        return swarm;
    }
    // The living shot lists of the world.
    int ShotLists() { return CountInWorld<MyShotManager>(); }
};

TEST_F(FishSwarm, ANewFishWaitsAtTheFieldsCentreAndItsCooldownStandsStillYetItFiresOnce) {
    Summon(0);
    FishFly& fish = Swarm()->fish.front();
    EXPECT_EQ(fish.x, 320.0f);
    EXPECT_EQ(fish.y, 240.0f);
    Hold(Shot | Up, 20);
    EXPECT_EQ(fish.fireCooldown, 3);
    EXPECT_EQ(fish.shots.lock()->objects.size(), 1u);
    Hold(Shot | Up, 30);
    EXPECT_TRUE(fish.appearing);
    EXPECT_EQ(fish.x, 320.0f);
    EXPECT_EQ(fish.fireCooldown, 3);
    Hold(Shot, 1);  // its 51st update ends the fade-in; it acts from the next
    EXPECT_FALSE(fish.appearing);
    EXPECT_EQ(fish.x, 320.0f);
    Hold(Shot, 1);
    EXPECT_NE(fish.x, 320.0f);
    EXPECT_EQ(fish.fireCooldown, 1);
}

TEST_F(FishSwarm, AShotFishFiresEverySecondFrameAtTheRegisteredEnemiesWhileFewerThanSixAreAlive) {
    // Below her own volley's line.
    const auto grid = AddGrid(300.0f, 340.0f, 1, 1, 100000, 0);
    // A bullet in its path: only attacks that walk the whole world find it, not the blasts.
    const auto bullet = World().AddShared(new testsupport::StillBullet(260.0f, 340.0f, 100));
    FishFly& fish = Ready("0", 200.0f, 340.0f)->fish.front();
    std::string cooldowns;
    for (int frame = 0; frame < 20; ++frame) {
        Hold(Shot, 1);
        cooldowns += static_cast<char>('0' + fish.fireCooldown);
    }
    EXPECT_EQ(cooldowns, "10101010101010101010");
    EXPECT_EQ(bullet->hp, 100);
    EXPECT_GT(grid[0]->hp, 100000 - 10 * 15);
    EXPECT_LT(grid[0]->hp, 100000 - 5 * 15);
    EXPECT_EQ((100000 - grid[0]->hp) % 15, 0);

    // With nothing to hit, six blasts alive stop it; its cooldown then rests at 0.
    grid[0]->Kill();
    World().RemoveEnemy(grid[0].get());
    Hold(Shot, 20);
    const auto list = fish.shots.lock();
    EXPECT_EQ(list->objects.size(), 6u);
    EXPECT_EQ(fish.fireCooldown, 0);
}

TEST_F(FishSwarm, ALaserFishFeedsOneBeamAPointAFrameAndAFrameWithoutShotStartsAnother) {
    const auto grid = AddGrid(560.0f, 280.0f, 1, 1, 100000, 0);
    const boost::shared_ptr<FishFlyMng> swarm = Ready("10");  // mixed: a laser fish and a shot fish
    Hold(Shot, 10);
    std::vector<Laser*> beams = Listed<Laser>();
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams.front()->points.size(), 10u);
    EXPECT_EQ(beams.front()->damage, 5);
    EXPECT_GT(swarm->fish.back().shots.lock()->objects.size(), 0u);  // the shot fish fired alongside
    Hold(0, 1);
    Hold(Shot, 3);
    beams = Listed<Laser>();
    ASSERT_EQ(beams.size(), 2u);
    EXPECT_EQ(beams.back()->points.size(), 3u);
    Hold(Shot, 30);
    EXPECT_LT(grid[0]->hp, 100000);  // the second fish's row: (200, 280) to the enemy's
}

TEST_F(FishSwarm, FishFlyToTrailPointsTwentyApartAndOrbitHerFromThe121stFrameOfShot) {
    Ready("0000");
    const boost::shared_ptr<FishFlyMng> swarm = Swarm();
    Hold(Down, 30);
    int k = 0;
    for (const FishFly& fish : swarm->fish) {
        ++k;
        EXPECT_EQ(fish.targetX, queenty->trailX[20 * k]);
        EXPECT_EQ(fish.targetY, queenty->trailY[20 * k]);
    }
    Hold(Shot, 120);
    EXPECT_EQ(swarm->orbitFrames, 120);
    EXPECT_EQ(swarm->orbitAngle, 0.0f);
    Hold(Shot, 1);
    EXPECT_EQ(swarm->orbitAngle, 0.11f);
    const float cx = queenty->x + 45.0f;
    const float cy = queenty->y + 38.0f;
    k = 0;
    for (const FishFly& fish : swarm->fish) {
        const float a = static_cast<float>(k) * 1.5707964f + 0.11f;
        EXPECT_EQ(fish.targetX, cx + 90.0f * std::cos(a));
        EXPECT_EQ(fish.targetY, cy + 90.0f * std::sin(a));
        ++k;
    }
    Hold(Shot, 60);
    for (const FishFly& fish : swarm->fish) EXPECT_NEAR(std::hypot(fish.x - cx, fish.y - cy), 90.0f, 0.01f);

    // Sub resets the count; the fish keep their last orbit points until she moves.
    const float lastX = swarm->fish.front().targetX;
    Hold(Sub | Shot, 1);
    EXPECT_EQ(swarm->orbitFrames, 0);
    Hold(0, 5);
    EXPECT_EQ(swarm->fish.front().targetX, lastX);
    Hold(Up, 1);
    EXPECT_EQ(swarm->fish.front().targetX, queenty->trailX[20]);
}

TEST_F(FishSwarm, DrawsItsFishOldestFirstInTheirFlappingPictures) {
    const boost::shared_ptr<FishFlyMng> swarm = Ready("10");
    Hold(0, 12);
    const FishFly& laserFish = swarm->fish.front();
    const FishFly& shotFish = swarm->fish.back();
    EXPECT_EQ(laserFish.animCounter, 12);
    std::vector<platform::TextureId> drawn;
    for (const auto& strip : device->strips) drawn.push_back(strip.texture);
    const auto at = [&](const Image* image) {
        return std::find(drawn.begin(), drawn.end(), image->Texture()) - drawn.begin();
    };
    ASSERT_NE(laserFish.frames[1], nullptr);
    EXPECT_EQ(laserFish.frames[1], app->graphics->FindImage("FishFlyL1"));
    EXPECT_EQ(shotFish.frames[1], app->graphics->FindImage("FishFlyS1"));
    EXPECT_LT(at(laserFish.frames[1]), at(shotFish.frames[1]));
    EXPECT_LT(at(shotFish.frames[1]), static_cast<std::ptrdiff_t>(drawn.size()));
}

TEST_F(FishSwarm, TimeStandsStillForTheSwarmTheRingAndTheShotsAndACardReleasedMeanwhileWaits) {
    const boost::shared_ptr<FishFlyMng> swarm = Ready("0");
    FishFly& fish = swarm->fish.front();
    Cards().selectedCard = 3;  // the ring has somewhere to turn
    Status().bombs = 1;
    Hold(Bom, 1);
    ASSERT_TRUE(stage->timeStopped);
    const float ring = Cards().ringAngle;
    const float fishX = fish.x;
    Hold(Shot | Down, 30);
    EXPECT_EQ(Cards().ringAngle, ring);
    EXPECT_EQ(fish.x, fishX);
    EXPECT_EQ(fish.fireCooldown, 3);  // it fired once and its cooldown stands
    const auto blasts = fish.shots.lock();
    ASSERT_EQ(blasts->objects.size(), 1u);
    const float blastX = static_cast<const Blast&>(*blasts->objects.front()).x;
    EXPECT_EQ(swarm->orbitFrames, 0);

    // A creature card sends the swarm away, then a fish card calls a new one into the frozen world.
    Summon(2);
    Hold(Sub, 5);
    Cards().selectedCard = 1;
    Hold(0, 1);
    const boost::shared_ptr<FishFlyMng> fresh = Swarm();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, swarm);
    Hold(0, 100);
    EXPECT_EQ(fresh->alpha, 0.0f);
    EXPECT_EQ(fresh->fish.front().alpha, 0.0f);
    EXPECT_FALSE(swarm->dead);
    EXPECT_EQ(static_cast<const Blast&>(*blasts->objects.front()).x, blastX);

    while (stage->timeStopped) Frame();
    Hold(0, 1);
    EXPECT_GT(fresh->fish.front().alpha, 0.0f);
    EXPECT_GT(static_cast<const Blast&>(*blasts->objects.front()).x, blastX);
    EXPECT_NE(Cards().ringAngle, ring);
}

TEST_F(FishSwarm, WithoutACurrentHeroineTheSwarmAndTheParticlesStillRunAndNoOrbitStarts) {
    const boost::shared_ptr<FishFlyMng> swarm = Ready("01");
    Hold(Shot, 130);
    ASSERT_GT(swarm->orbitFrames, 120);
    World().Add(new myEnergyBoll(100.0f, 100.0f));
    currentPlayer = nullptr;
    const float angle = swarm->orbitAngle;
    World().UpdateAll();
    EXPECT_EQ(swarm->orbitFrames, 0);
    EXPECT_EQ(swarm->orbitAngle, angle);
    EXPECT_EQ(Listed<myEnergyBoll>().front()->x, 100.0f);
    for (int i = 0; i < 40; ++i) World().UpdateAll();
    EXPECT_TRUE(Listed<myEnergyBoll>().empty());  // it aged out where it stood
    EXPECT_FALSE(swarm->dead);
}

TEST_F(FishSwarm, EveryShotListGoesWithItsSummon) {
    const int baseline = ShotLists();
    EXPECT_EQ(baseline, 1);  // hers
    Ready("00001");
    Hold(Shot, 10);
    EXPECT_EQ(ShotLists(), baseline + 1 + 4 + 1);  // the swarm, its fish, the fish pushed out
    Summon(2);
    Hold(Shot, 80);
    EXPECT_TRUE(Listed<FishFlyMng>().empty());
    EXPECT_EQ(ShotLists(), baseline + 1);  // the insect's, in their place
    EXPECT_TRUE(Listed<Blast>().empty());
}

TEST_F(FishSwarm, ClearingTheWorldWithSummonsInFrontOfOrBehindTheirListsLeavesNothingDangling) {
    for (const bool sorted : {true, false}) {
        SCOPED_TRACE(sorted);
        const boost::weak_ptr<FishFlyMng> swarm = Ready("0101");
        Summon(0);  // one fish fades out in the world
        Hold(Shot, 3);
        const boost::weak_ptr<MyShotManager> heroineList = queenty->shots;
        World().Sort();                              // the summons (1000) in front of their lists (800)
        if (!sorted) World().objects.reverse();      // every list in front of its summon
        World().Clear();
        EXPECT_TRUE(heroineList.expired());
        EXPECT_TRUE(swarm.expired());
        EXPECT_TRUE(World().objects.empty());
        queenty->FireMainShot();  // her list is gone: nothing, and nothing freed is touched
        // A fresh heroine for the next round.
        currentPlayer = nullptr;
        queenty.reset();
        StartQueenty();
        FlyIn();
    }
}

}  // namespace
