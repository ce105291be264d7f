// The third heroine's own frame: her trails, her volley and its cap, what Sub does with and
// without Shot, her bomb that stops time once, and what an option item gives her.
#include "tests/support/QueentyFixture.hpp"

#include "enemy/ItemOption.hpp"
#include "player/Blast.hpp"
#include "player/RedTimer.hpp"

#include <algorithm>
#include <deque>

namespace {

using namespace input_bits;

using QueentyTrail = PlayingQueentyFixture;

TEST_F(QueentyTrail, StartsMidFieldAndStaysAloneWhileSheStandsStill) {
    PlayerQueenty fresh;  // as the character select's preview builds her
    EXPECT_EQ(fresh.trailX, std::deque<std::int16_t>(81, 320));
    EXPECT_EQ(fresh.trailY, std::deque<std::int16_t>(81, 240));

    Summon(0);
    Hold(0, 2);  // her first frame here writes her parked place
    const std::deque<std::int16_t> xs = queenty->trailX;
    const std::deque<std::int16_t> ys = queenty->trailY;
    FishFly& fish = Swarm()->fish.front();
    fish.targetX = -1.0f;  // no placing on the trail would move it back
    Hold(0, 30);
    EXPECT_EQ(queenty->trailX, xs);
    EXPECT_EQ(queenty->trailY, ys);
    EXPECT_EQ(fish.targetX, -1.0f);
    Hold(Right, 1);
    EXPECT_EQ(fish.targetX, static_cast<float>(queenty->trailX[20]));
}

TEST_F(QueentyTrail, FollowsHerCentreAndHoldsItsShapeWhileSubAndShotAreHeld) {
    Hold(Down, 20);
    const std::int16_t cx = static_cast<std::int16_t>(queenty->x + 45.0f);
    const std::int16_t cy = static_cast<std::int16_t>(queenty->y + 38.0f);
    EXPECT_EQ(queenty->trailX.front(), cx);
    EXPECT_EQ(queenty->trailY.front(), cy);
    EXPECT_EQ(queenty->trailY[19], 241);  // her first step down, 19 frames back
    EXPECT_EQ(queenty->trailX.size(), 81u);
    EXPECT_EQ(queenty->trailY.size(), 81u);

    // The formation: the whole trail moves with her, all 81 points.
    const std::deque<std::int16_t> xs = queenty->trailX;
    const std::deque<std::int16_t> ys = queenty->trailY;
    const float x = queenty->x;
    Hold(Sub | Shot | Right, 10);
    EXPECT_TRUE(queenty->formationHeld);
    const auto dx = static_cast<std::int16_t>(static_cast<std::int16_t>(queenty->x + 45.0f) - xs.front());
    EXPECT_GT(queenty->x, x);
    for (std::size_t i = 0; i < 81; ++i) {
        EXPECT_EQ(queenty->trailX[i], xs[i] + dx) << i;
        EXPECT_EQ(queenty->trailY[i], ys[i]) << i;
    }
    // Letting go of Sub lets it stretch out again from that shape.
    Hold(Shot | Right, 1);
    EXPECT_FALSE(queenty->formationHeld);
    EXPECT_EQ(queenty->trailX[1], xs.front() + dx);
    EXPECT_EQ(queenty->trailX[80], xs[79] + dx);
}

TEST_F(QueentyTrail, IsNotWrittenWhileSheFallsOrFliesIn) {
    Hold(Up, 5);
    const std::deque<std::int16_t> xs = queenty->trailX;
    queenty->Miss();
    while (queenty->falling || queenty->entering) Frame();
    EXPECT_EQ(queenty->trailX, xs);  // not reset by the entry either
    Hold(Right, 1);
    EXPECT_EQ(queenty->trailX[1], xs.front());
}

using QueentyFire = PlayingQueentyFixture;

TEST_F(QueentyFire, TwoBlastsEveryThirdFrameByTheShotLevel) {
    const struct {
        std::int32_t level;
        std::int32_t damage;
        float size;
    } cases[] = {{1, 15, 0.3f}, {2, 17, 0.4f}, {3, 19, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        queenty->shots.lock()->Clear();
        Status().shotLevel = c.level;
        queenty->shotTimer = 2;
        Hold(Shot, 1);
        const auto& list = queenty->shots.lock()->objects;
        ASSERT_EQ(list.size(), 2u);
        const auto* upper = dynamic_cast<const Blast*>(list.front().get());
        const auto* lower = dynamic_cast<const Blast*>(list.back().get());
        ASSERT_TRUE(upper && lower);
        EXPECT_EQ(upper->damage, c.damage);
        EXPECT_EQ(upper->size, c.size);
        EXPECT_EQ(upper->x, queenty->x + 90.0f + 13.0f);  // it flew its first step in the pass
        EXPECT_EQ(upper->y, queenty->y + 37.0f);
        EXPECT_EQ(lower->y, queenty->y + 47.0f);
        EXPECT_EQ(lower->vx, 13.0f);
        EXPECT_EQ(lower->vy, 0.0f);
        EXPECT_EQ(lower->tilt, 0.0f);
        Hold(Shot, 2);
        EXPECT_EQ(list.size(), 2u);
        Hold(Shot, 1);
        EXPECT_EQ(list.size(), 4u);
    }
}

TEST_F(QueentyFire, FourteenShotsStopHerVolleyUnlessTimeStandsStill) {
    const auto list = queenty->shots.lock();
    const auto fill = [&](std::size_t count) {
        list->Clear();
        for (std::size_t i = 0; i < count; ++i) list->Add(new ObjectBase);
        queenty->shotTimer = 2;
    };
    fill(13);
    Hold(Shot, 1);
    EXPECT_EQ(list->objects.size(), 15u);
    fill(14);
    Hold(Shot, 1);
    EXPECT_EQ(list->objects.size(), 14u);

    const boost::shared_ptr<RedTimer> timer = World().AddShared(new RedTimer(240));
    queenty->redTimer = timer;
    fill(30);
    Hold(Shot, 1);
    EXPECT_EQ(list->objects.size(), 32u);
    // A timer killed but not yet dropped is gone for the cap.
    timer->End();
    fill(14);
    queenty->Control();
    EXPECT_EQ(list->objects.size(), 14u);
}

TEST_F(QueentyFire, ABombDuringHerTimeStopStartsNoneButOneOnItsLastFrameDoes) {
    const auto timers = [&] { return CountInWorld<RedTimer>(); };
    Status().bombs = 3;
    Hold(Bom, 1);
    ASSERT_EQ(timers(), 1);
    const boost::shared_ptr<RedTimer> first = queenty->redTimer.lock();
    EXPECT_TRUE(stage->timeStopped);

    // 180 frames on, still inside the stop: the bomb is spent, no second stop, no longer one.
    Hold(0, 179);
    Hold(Bom, 1);
    EXPECT_EQ(Status().bombs, 1);
    EXPECT_EQ(queenty->invincibleFrames, 179);  // 180, less this frame's
    EXPECT_EQ(timers(), 1);
    EXPECT_EQ(queenty->redTimer.lock(), first);
    EXPECT_EQ(first->framesLeft, 240 - 180);

    // Its last tick and a bomb in the same Control: the killed timer counts as gone.
    Hold(0, 59);
    EXPECT_EQ(first->framesLeft, 1);
    queenty->invincibleFrames = 0;
    Hold(Bom, 1);
    EXPECT_TRUE(first->dead);
    EXPECT_EQ(Status().bombs, 0);
    EXPECT_EQ(timers(), 1);
    EXPECT_NE(queenty->redTimer.lock(), first);
    EXPECT_TRUE(stage->timeStopped);
}

TEST_F(QueentyFire, SubWithShotNeitherChargesNorReleasesAndAnOptionItemGivesNothing) {
    Hold(Sub, 5);
    EXPECT_TRUE(Cards().charging);
    EXPECT_EQ(queenty->subAction, 1);
    const std::uint32_t random = GameRandom::State();
    Hold(Sub | Shot, 30);
    EXPECT_TRUE(Cards().charging);  // paused, the ring still up
    EXPECT_EQ(Cards().cardTimer, 10);
    EXPECT_EQ(GameRandom::State(), random);  // no particles either
    EXPECT_TRUE(queenty->shooting);
    EXPECT_TRUE(Cards().currentSummon.expired());
    Hold(0, 1);
    EXPECT_FALSE(Cards().charging);
    EXPECT_EQ(FishKinds(), "S");

    queenty->AddOption();
    EXPECT_FALSE(queenty->HasOption());
}

}  // namespace
