// The insect and the golem of cards 2 and 4: the insect's fans of arrows over a grid of enemies,
// the golem's one beam per press, the burning ground it leaves and the particles at its mouth.
#include "tests/support/CreatureFixture.hpp"

#include "object/SymptomBoll.hpp"
#include "player/Arrow.hpp"
#include "player/DelaIgnition.hpp"
#include "player/Flame.hpp"
#include "player/Golem.hpp"
#include "player/GolemLaser.hpp"
#include "player/Insect.hpp"

#include <cmath>
#include <string>

namespace {

using namespace input_bits;

// Summons the creatures by card number, holds input for counted frames and checks their cooldowns,
// shots and damage. The insect's arrows live in a list it refers to weakly, whereas the golem's
// attack is a chain of world objects: a beam sweeps, dies into an ignition, and the ignition sets
// off bursts of flames that do the damage. Tests that need a creature able to act take it from
// Ready, and those about the fade-in call Summon themselves. Some objects are also built and
// updated directly, to count their updates without a creature.
class Creatures : public CreatureFixture {
protected:
    // The list must still be alive, since the result of lock is used without a check.
    std::size_t Arrows(const Insect& insect) { return insect.shots.lock()->objects.size(); }
};

using InsectFans = Creatures;

TEST_F(InsectFans, AFanLeavesAtOnceAndThenEvery15FramesButOnlyOnceDuringTheFadeIn) {
    Summon(2);
    const boost::shared_ptr<Insect> insect = Current<Insect>();
    ASSERT_TRUE(insect);
    EXPECT_EQ(insect->x, 50.0f);
    EXPECT_EQ(insect->y, 238.0f);
    for (int frame = 0; frame < 50; ++frame) {
        Hold(Shot, 1);
        // Nine arrows make one fan, so a second fan during the fade-in would break this bound.
        EXPECT_LE(Arrows(*insect), 9u);
        if (frame == 0) { EXPECT_EQ(Arrows(*insect), 9u); }
    }
    EXPECT_TRUE(insect->appearing);
    EXPECT_EQ(insect->fireCooldown, 30);  // it does not act yet: the cooldown stands
    EXPECT_EQ(insect->x, 50.0f);

    Hold(0, 1);  // the 51st update ends the fade-in
    std::string fans;
    for (int frame = 0; frame < 45; ++frame) {
        Hold(Shot, 1);
        // F marks a frame that ends with the cooldown at 28, two below the 30 it stood at through
        // the fade-in. Marks 15 frames apart fit a cooldown of 30 that runs down by 2 a frame. The
        // mark reads the cooldown, not the number of arrows.
        fans += insect->fireCooldown == 28 ? 'F' : '.';
    }
    EXPECT_EQ(fans, "F..............F..............F..............");
}

TEST_F(InsectFans, NineArrowsFanOutFromBeforeItAndHitOnlyRegisteredEnemiesForFiftyEach) {
    const boost::shared_ptr<Insect> insect = Ready<Insect>(2);
    // A column ahead of it, and a bullet on the middle arrow's line that arrows never find.
    const auto grid = AddGrid(420.0f, 158.0f, 1, 5, 1000);
    const auto bullet = World().AddShared(new testsupport::StillBullet(300.0f, 238.0f, 1000));
    insect->Fire();
    const auto list = insect->shots.lock();
    ASSERT_EQ(list->objects.size(), 9u);
    int i = 0;
    for (const auto& object : list->objects) {
        const auto& arrow = dynamic_cast<const Arrow&>(*object);
        // The angles run from -0.4 to 0.4 in steps of 0.1; the fifth arrow, i = 4, flies level and
        // so meets the bullet at y 238.
        const float a = static_cast<float>(i - 4) * 0.1f;
        // Fire was called directly and no frame has run, so the arrows still stand at their
        // starting point.
        EXPECT_EQ(arrow.x, insect->x + 70.0f);
        EXPECT_EQ(arrow.y, insect->y);
        EXPECT_EQ(arrow.vx, 15.0f * std::cos(a));
        EXPECT_EQ(arrow.vy, 15.0f * std::sin(a));
        EXPECT_EQ(arrow.tilt, a);
        EXPECT_EQ(arrow.size, 0.3f);
        ++i;
    }
    // At about 14 to 15 px a frame, thirty frames carry every arrow well past the column at x 420.
    Hold(0, 30);
    EXPECT_EQ(bullet->hp, 1000);
    int lost = 0;
    for (const auto& enemy : grid) {
        EXPECT_EQ((1000 - enemy->hp) % Arrow::kDamage, 0);
        lost += 1000 - enemy->hp;
    }
    EXPECT_GE(lost, 5 * Arrow::kDamage);
    // Nine arrows can do at most nine hits' worth of damage, so an arrow that struck twice or went
    // on through the column could push the sum over this bound.
    EXPECT_LE(lost, 9 * Arrow::kDamage);
}

TEST_F(InsectFans, AnArrowThatMissesFliesOnBeyondTheFieldUntilPast700) {
    const float position[2] = {400.0f, 20.0f};
    const float velocity[2] = {15.0f * std::cos(-0.4f), 15.0f * std::sin(-0.4f)};
    const boost::shared_ptr<Arrow> arrow = World().AddShared(new Arrow(position, velocity, 0.3f, -0.4f));
    int updates = 0;
    // The limit of 100 ends the loop even if the arrow never dies.
    while (!arrow->dead && updates < 100) {
        arrow->Update();
        ++updates;
        if (!arrow->dead) { EXPECT_LE(arrow->x, 700.0f); }
    }
    // It gains about 13.8 px in x an update, so the 22nd takes it from 400 past 700; by then y has
    // gone from 20 to about -108.
    EXPECT_TRUE(arrow->dead);
    EXPECT_GT(arrow->x, 700.0f);
    EXPECT_LT(arrow->y, -80.0f);  // far above the field by then
}

TEST_F(InsectFans, ItDriftsBehindHerButNeverPast80AndDrawsAtFixedAlphas) {
    const boost::shared_ptr<Insect> insect = Ready<Insect>(2);
    queenty->x = 400.0f;  // her centre at 445: the point 100 px left of it is past 80
    queenty->y = 300.0f;
    float lastY = insect->baseY;
    for (int frame = 0; frame < 200; ++frame) {
        Hold(0, 1);
        EXPECT_LE(insect->x, 80.0f);
        // The drift is checked on baseY because y also carries the bob of up to 3 px and does go
        // back and forth.
        EXPECT_GE(insect->baseY, lastY);
        lastY = insect->baseY;
    }
    EXPECT_EQ(insect->x, 80.0f);
    // The target is her y of 300 plus 38 to her centre; the tolerance allows for a drift that is
    // still closing in.
    EXPECT_NEAR(insect->baseY, 338.0f, 15.0f);
    EXPECT_NEAR(insect->y, insect->baseY + 3.0f * std::sin(insect->bobAngle), 1e-4f);

    insect->alpha = 0.25f;  // its fade is not drawn
    Frame();
    const Image* body = app->graphics->FindImage("Insect");
    const Image* parts = app->graphics->FindImage("InsectParts");
    std::string drawn;
    std::vector<std::uint8_t> alphas;
    for (const auto& strip : device->strips) {
        if (strip.texture != body->Texture() && strip.texture != parts->Texture()) continue;
        drawn += strip.texture == body->Texture() ? 'B' : 'P';
        // The alpha is the top byte of the vertex colour.
        alphas.push_back(static_cast<std::uint8_t>(strip.vertices[0].color >> 24));
    }
    EXPECT_EQ(drawn, "PBPP");
    // In drawing order: parts, body, parts at half alpha, parts. If the fade of 0.25 were applied,
    // none of these values could stand.
    EXPECT_EQ(alphas, (std::vector<std::uint8_t>{255, 255, 127, 255}));
}

using GolemBeams = Creatures;

TEST_F(GolemBeams, OneBeamPerPressOnlyAfterTheFadeInAndAFrameWithoutAttacking) {
    Status().mana.Set(100.0f);
    Summon(4);
    const boost::shared_ptr<Golem> golem = Current<Golem>();
    ASSERT_TRUE(golem);
    EXPECT_EQ(golem->priority, 1100);
    EXPECT_EQ(golem->x, 55.0f);
    EXPECT_EQ(golem->y, 340.0f);
    Hold(Shot, 80);  // through the fade-in and on: the press began before it could fire
    EXPECT_EQ(CountInWorld<GolemLaser>(), 0);
    // True although no beam has left: attacking through the fade-in uses up the press, and only a
    // frame without Shot clears it.
    EXPECT_TRUE(golem->firedSincePress);
    Hold(0, 1);
    EXPECT_FALSE(golem->firedSincePress);
    Hold(Shot, 1);
    ASSERT_EQ(CountInWorld<GolemLaser>(), 1);
    // The frame that fires also takes the first step off the 60.
    EXPECT_EQ(golem->fireCooldown, 59);
    Hold(Shot, 30);
    // The beam turns into an ignition within these 30 frames, so both kinds are counted together;
    // one press must leave one of them in total.
    EXPECT_EQ(Listed<GolemLaser>().size() + Listed<DelaIgnition>().size(), 1u);
    // A new press inside the 60 frames waits out the cooldown, then fires.
    Hold(0, 1);
    // The cooldown goes from 59 to 29 over the 30 held frames, to 28 on the released one and to 0
    // here, so the next frame is the first that can fire.
    Hold(Shot, 28);
    EXPECT_TRUE(Listed<GolemLaser>().empty());
    Hold(Shot, 1);
    EXPECT_EQ(CountInWorld<GolemLaser>(), 1);
}

TEST_F(GolemBeams, ABeamPaysTenAndTakesItsPowerFromTheManaLeft) {
    const struct {
        float mana;
        float after;
        std::int32_t power;
    } cases[] = {{10.0f, 0.0f, 1}, {4.0f, 0.0f, 1}, {50.0f, 40.0f, 7}, {100.0f, 90.0f, 16}};
    const boost::shared_ptr<Golem> golem = Ready<Golem>(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mana);
        // Both gates are reset so that each case starts as if no beam had been fired.
        golem->fireCooldown = 0;
        golem->firedSincePress = false;
        Status().mana.Set(c.mana);
        golem->Fire();
        EXPECT_EQ(Mana(), c.after);
        const std::vector<GolemLaser*> beams = Listed<GolemLaser>();
        ASSERT_FALSE(beams.empty());
        // No frame runs between the cases, so earlier beams are still listed and the newest is the
        // last.
        const GolemLaser& beam = *beams.back();
        // The power follows from the mana after payment: 40 left gives 7, 90 left gives 16, and
        // nothing left still gives 1. With only 4 to pay, the beam leaves all the same and the
        // mana stops at 0.
        EXPECT_EQ(beam.power, c.power);
        EXPECT_EQ(beam.x, golem->x + 105.0f);
        EXPECT_EQ(beam.y, golem->y - 111.0f);
    }
}

TEST_F(GolemBeams, TheBeamSweeps20FramesThen20BurstsOfPowerFlamesRiseAlongTheBottom) {
    // This is the point a golem at its starting place (55, 340) fires from: 55 + 105 and 340 -
    // 111.
    const boost::shared_ptr<GolemLaser> beam = World().AddShared(new GolemLaser(160.0f, 229.0f, 3));
    std::vector<float> ends;
    while (!beam->dead) {
        World().UpdateAll();
        // Only living updates are recorded: twenty ends from 50 to 1000, with the beam dying on
        // the 21st update.
        if (!beam->dead) ends.push_back(beam->endX);
    }
    ASSERT_EQ(ends.size(), 20u);
    EXPECT_EQ(ends.front(), 50.0f);
    EXPECT_EQ(ends.back(), 1000.0f);
    // Its last update made the ignition, which ran in the same pass: the first burst.
    ASSERT_EQ(Listed<DelaIgnition>().size(), 1u);
    EXPECT_EQ(Listed<Flame>().size(), 3u);
    for (int frame = 0; frame < 25; ++frame) World().UpdateAll();
    EXPECT_TRUE(Listed<DelaIgnition>().empty());
    const std::vector<Flame*> flames = Listed<Flame>();
    // Twenty bursts of three. The oldest flames have had at most 26 of their 41 updates, so none
    // has gone yet.
    ASSERT_EQ(flames.size(), 60u);
    for (std::size_t i = 0; i < flames.size(); ++i) {
        // The integer division numbers the bursts: flames 0 to 2 stand at x 32 and flames 57 to 59
        // at x 640. Within a burst the rise is 0, 1 and 2.
        EXPECT_EQ(flames[i]->x, 32.0f * static_cast<float>(i / 3 + 1));
        EXPECT_EQ(flames[i]->rise, static_cast<float>(i % 3));
    }
    Frame();
    const Image* picture = app->graphics->FindImage("GolemLaser");
    for (const auto& strip : device->strips) EXPECT_NE(strip.texture, picture->Texture());
}

TEST_F(GolemBeams, AFlameBurnsOnceOnIts31stUpdateAndGoesOnIts41st) {
    // Its burning point: 480 - 31 x 2.
    const auto enemy = AddKeptEnemy(320.0f, 418.0f, 5000);
    const boost::shared_ptr<Flame> flame = World().AddShared(new Flame(320.0f, 480.0f, 2.0f));
    EXPECT_EQ(flame->priority, 500);
    for (int update = 1; update <= 41; ++update) {
        flame->Update();
        if (update == 6) { EXPECT_EQ(flame->sourceRect.left, 64); }
        if (update == 21) { EXPECT_EQ(flame->sourceRect.top, 128); }
        // The enemy stands where the flame is on update 31, and its life must drop by 1000 there
        // and not again in the ten updates left.
        EXPECT_EQ(enemy->hp, update < 31 ? 5000 : 4000) << update;
        EXPECT_EQ(flame->dead, update == 41) << update;
    }
    EXPECT_EQ(flame->y, 480.0f - 41 * 2.0f);
}

TEST_F(GolemBeams, EnemiesAndBulletsUnderSeveralBurstsTake1000OnceAndOthersNothing) {
    const auto under = AddKeptEnemy(320.0f, 450.0f, 5000);
    const auto above = AddKeptEnemy(320.0f, 300.0f, 5000);
    const auto bullet = World().AddShared(new testsupport::StillBullet(480.0f, 450.0f, 5000));
    const boost::shared_ptr<Golem> golem = Ready<Golem>(4);
    // Paying ten leaves no mana, which gives power 1 and so a single flame in each burst.
    Status().mana.Set(10.0f);
    // A frame without Shot makes the next one a new press, which the golem needs before it fires.
    Hold(0, 1);
    Hold(Shot, 1);
    ASSERT_EQ(CountInWorld<GolemLaser>(), 1);
    const std::uint32_t hits = Plays(&CommonResources::hitSe);
    // 21 updates for the beam, 20 for the bursts, 41 for the last flame to burn out, and 3 to
    // spare.
    Hold(0, 21 + 20 + 41 + 3);
    EXPECT_EQ(under->hp, 4000);  // five bursts overlap it; the 30-frame cooldown lets one through
    EXPECT_EQ(bullet->hp, 4000);
    EXPECT_EQ(above->hp, 5000);
    // One sound for the enemy and one for the bullet, which flames hit although arrows pass it by.
    EXPECT_EQ(Plays(&CommonResources::hitSe), hits + 2);
    EXPECT_TRUE(Listed<Flame>().empty());
}

TEST_F(GolemBeams, ItsParticlesGatherAtItsMouthAndGoWhenItHasGone) {
    boost::shared_ptr<Golem> golem = Ready<Golem>(4);
    Hold(0, 10);
    std::vector<SymptomBoll*> particles = Listed<SymptomBoll>();
    // One particle for each of the ten frames held.
    ASSERT_EQ(particles.size(), 10u);
    for (const SymptomBoll* particle : particles) {
        EXPECT_EQ(particle->target.lock(), golem);
        EXPECT_EQ(particle->offset[0], 105.0f);
        EXPECT_EQ(particle->offset[1], -110.0f);
    }
    // A second golem replaces it; once the first has gone, its particles go on their next update.
    Summon(4);
    EXPECT_TRUE(golem->leaving);
    const boost::weak_ptr<Golem> first = golem;
    EXPECT_NE(Current<Golem>(), golem);
    // The test's own reference has to go, or the first golem would never expire and the loop below
    // would not end; the weak copy only watches it.
    golem.reset();
    // These are raw pointers to particles about to be destroyed, so they are dropped before more
    // frames run.
    particles.clear();
    while (!first.expired()) Hold(0, 1);
    // The particles of the first are killed now; the second has made none yet (still fading in).
    Hold(0, 1);
    EXPECT_EQ(CountInWorld<SymptomBoll>(), 0);
}

}  // namespace
