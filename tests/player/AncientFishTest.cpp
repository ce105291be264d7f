// The ancient fish of card 3: its chain of sixty bodies and a tail trailing the head, its choice of
// the farthest enemy and its turn, its rams over the world's enemy objects, and why it leaves.
#include "tests/support/CreatureFixture.hpp"

#include "player/AncientFish.hpp"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace input_bits;

constexpr float kPi = 3.1415927f;

// Sets the serpent up for single steps: Hunting fixes its place and heading, and the test then
// calls Act itself, so that each call is one step of the hunt. SendAway ends a round, which lets
// several cases share one test.
class Serpent : public CreatureFixture {
protected:
    // The serpent hunting, its head put at (x, y) facing right; it is updated only by Act from here.
    boost::shared_ptr<AncientFish> Hunting(float headX = 300.0f, float headY = 200.0f) {
        const boost::shared_ptr<AncientFish> fish = Ready<AncientFish>(3);
        fish->x = headX;
        fish->y = headY;
        fish->angle = 0.0f;
        return fish;
    }
    // The registered `enemies` gone and the serpent sent away, its fade played out: the next case
    // starts on a clear field.
    void SendAway(const boost::shared_ptr<AncientFish>& fish,
                  std::initializer_list<boost::shared_ptr<testsupport::StandInEnemy>> enemies = {}) {
        for (const auto& enemy : enemies) {
            enemy->Kill();
            World().RemoveEnemy(enemy.get());
        }
        Cards().currentSummon.reset();
        fish->Leave();
        // Fading out takes 25 updates, as the test of updates 101 and 126 shows, so 30 frames are
        // enough for it to be gone.
        Hold(0, 30);
    }
};

TEST_F(Serpent, SixtyBodiesAndATailTrailTheHeadByTwoToSixtyOneFrames) {
    Summon(3);
    const boost::shared_ptr<AncientFish> fish = Current<AncientFish>();
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->x, 0.0f);
    EXPECT_EQ(fish->y, 238.0f);  // her centre
    ASSERT_EQ(fish->segments.size(), 61u);
    for (std::size_t k = 0; k < 60; ++k) EXPECT_NE(dynamic_cast<const AncientBody*>(fish->segments[k].get()), nullptr);
    const auto* tail = dynamic_cast<const AncientTail*>(fish->segments[60].get());
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(tail->leader, fish->segments[58].get());  // the last body's leader, not the last body
    EXPECT_EQ(fish->segments[0]->leader, fish.get());

    // An enemy above bends its course once it hunts, so the places differ in x and y.
    AddEnemy(560.0f, 60.0f, 1000000);
    std::vector<std::pair<float, float>> head{{0.0f, 0.0f}};  // after each frame, from frame 1
    for (int frame = 1; frame <= 100; ++frame) {
        Hold(0, 1);
        head.emplace_back(fish->x, fish->y);
    }
    EXPECT_NE(head[100].second, head[60].second);
    const int now = 100;
    // Body k stands where the head was k + 2 frames ago: body 0 at head[98], body 59 at head[39].
    // The tail follows body 58, which is 60 frames behind, and so lands 61 frames behind, on the
    // same spot as body 59.
    for (std::size_t k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(fish->segments[k]->x, head[now - (k + 2)].first);
        EXPECT_EQ(fish->segments[k]->y, head[now - (k + 2)].second);
    }
    EXPECT_EQ(tail->x, head[now - 61].first);
    EXPECT_EQ(tail->y, head[now - 61].second);
}

// The numbers hang together: the fade-out runs 25 updates from 101 to 126, and 126 updates at 10 a
// step from x = 0 give 1260. The loop stops at the kill, so x is read right after that update.
TEST_F(Serpent, WithNoEnemyItSwimsRightLeavesOnUpdate101AndIsKilledOn126) {
    Summon(3);
    const boost::shared_ptr<AncientFish> fish = Current<AncientFish>();
    int leftOn = 0;
    int killedOn = 0;
    for (int update = 1; update <= 200 && !killedOn; ++update) {
        Hold(0, 1);
        if (fish->leaving && !leftOn) leftOn = update;
        if (fish->dead) killedOn = update;
    }
    EXPECT_EQ(leftOn, 101);
    EXPECT_EQ(killedOn, 126);
    EXPECT_EQ(fish->y, 238.0f);
    EXPECT_EQ(fish->x, 1260.0f);  // it swam on while fading out
}

TEST_F(Serpent, ItLeavesWhenItsStaminaIsSpentItsTimeIsUpOrItIsFarOff) {
    // The cases sit on both sides of each limit. A blow costs 30, so stamina 30 falls to 0 and
    // ends the hunt while 31 leaves 1; 3599 frames go on and 3600 do not; 1000 along an axis is
    // still near enough and 1000.5 is not.
    const struct {
        const char* name;
        std::int32_t stamina;
        std::int32_t lifeFrames;
        float x, y;
        bool leaves;
    } cases[] = {
        {"hunting on", 2000, 3599, 300.0f, 200.0f, false},
        {"the blow that spends its stamina", 30, 0, 300.0f, 200.0f, true},
        {"a blow with stamina to spare", 31, 0, 300.0f, 200.0f, false},
        {"3600 frames of hunting", 2000, 3600, 300.0f, 200.0f, true},
        {"far right", 2000, 0, 1000.5f, 200.0f, true},
        {"far up", 2000, 0, 300.0f, -1000.5f, true},
        {"at the edge of far", 2000, 0, -1000.0f, 1000.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const boost::shared_ptr<AncientFish> fish = Hunting(c.x, c.y);
        // Something to ram under the head.
        const auto enemy = AddKeptEnemy(c.x, c.y, 1000000);
        fish->stamina = c.stamina;
        fish->lifeFrames = c.lifeFrames;
        fish->Act();
        EXPECT_EQ(fish->leaving, c.leaves);
        SendAway(fish, {enemy});
    }
}

// Three of the four objects lie under the head. Each costs 30 stamina (2000 - 90), plays its own
// sound and slows the serpent: from 10 by 3 to 7, while 5 first becomes 5.1 and is then held at 4
// instead of falling to 2.1.
TEST_F(Serpent, ARamHitsEveryEnemyObjectUnderTheHeadAtOnceEveryThirdAct) {
    const struct {
        float speed;
        float after;  // it first speeds up by 0.1, up to 10
    } cases[] = {{10.0f, 7.0f}, {5.0f, 4.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        const boost::shared_ptr<AncientFish> fish = Hunting();
        const auto left = AddKeptEnemy(290.0f, 200.0f, 1000);
        const auto right = AddKeptEnemy(320.0f, 190.0f, 1000);
        // Added to the world but not registered as an enemy, so a hit on it shows that the ram
        // goes through the world's objects and not the list of enemies.
        const auto bullet = World().AddShared(new testsupport::StillBullet(300.0f, 225.0f, 1000));
        const auto clear = AddKeptEnemy(300.0f, 250.0f, 1000);  // its box begins at 234, below the ram's
        fish->speed = c.speed;
        const float angle = fish->angle;
        const std::uint32_t hits = Plays(&CommonResources::hitSe);
        fish->Act();
        EXPECT_EQ(fish->angle, angle);  // the first Act only chooses its prey
        EXPECT_EQ(fish->stamina, 2000 - 90);
        EXPECT_EQ(fish->speed, c.after);
        EXPECT_EQ(fish->ramCounter, 3);
        EXPECT_FLOAT_EQ(fish->jawTarget, 0.6f);
        EXPECT_EQ(Plays(&CommonResources::hitSe), hits + 3);
        for (const auto& hit : {left, right}) EXPECT_EQ(hit->hp, 970);
        EXPECT_EQ(bullet->hp, 970);
        EXPECT_EQ(clear->hp, 1000);
        // The counter set to 3 by the ram keeps the second and third Act from hitting; the fourth
        // hits again, taking 970 to 940.
        fish->Act();
        fish->Act();
        EXPECT_EQ(left->hp, 970);
        fish->Act();
        EXPECT_EQ(left->hp, 940);
        bullet->Kill();
        SendAway(fish, {left, right, clear});
    }
}

// One enemy means 30 stamina a ram: 66 rams leave 20, and the 67th takes it to -10, which is not
// raised to 0. A ram is counted when the enemy's hit points drop, since the Acts between rams
// leave them alone.
TEST_F(Serpent, The67thRamSpendsItsStamina) {
    const boost::shared_ptr<AncientFish> fish = Hunting();
    const auto enemy = AddKeptEnemy(300.0f, 200.0f, 1000000);
    int rams = 0;
    while (!fish->leaving && rams < 100) {
        const std::int32_t hp = enemy->hp;
        fish->Act();
        rams += enemy->hp < hp;
    }
    EXPECT_EQ(rams, 67);
    EXPECT_EQ(fish->stamina, 2000 - 67 * 30);
    EXPECT_EQ(fish->speed, 4.0f);
}

TEST_F(Serpent, ItHuntsTheFarthestLivingEnemyTheFirstRegisteredOnATie) {
    for (const bool upperFirst : {true, false}) {
        SCOPED_TRACE(upperFirst);
        const boost::shared_ptr<AncientFish> fish = Hunting();
        const auto near = AddKeptEnemy(400.0f, 200.0f, 1000);
        // Both lie 300 across and 100 up or down from the head, about 316 away, against 100 for
        // the near one. Swapping above and below shows that the order of adding breaks the tie,
        // not the position.
        auto first = AddKeptEnemy(600.0f, upperFirst ? 100.0f : 300.0f, 1000);
        const auto second = AddKeptEnemy(600.0f, upperFirst ? 300.0f : 100.0f, 1000);
        fish->Act();
        EXPECT_EQ(fish->target.lock(), first);
        // It keeps steering at its prey while that dies, and chooses anew once it is gone.
        first->Damage(1000);
        fish->Act();
        EXPECT_EQ(fish->target.lock(), first);
        // The target is a weak pointer, so the prey is gone only when no owner is left: the
        // world's entry and the test's own pointer both have to be let go before the next Act can
        // pick another.
        World().objects.remove_if([&](const auto& o) { return o == first; });
        first.reset();
        fish->Act();
        EXPECT_EQ(fish->target.lock(), second);
        SendAway(fish, {near, second});
    }
}

TEST_F(Serpent, ItTurnsAtMostTheLimitAndTheOtherWayOnceItsHeadingHasWoundPastThreeHalfTurns) {
    // The turn is the difference in bearing, limited to 1.5, times 0.2. From pi + 0.5 (about 3.64)
    // the short way is up to 2 pi, so it gains 0.3. From 3 pi + 0.5 (about 9.92) one full turn
    // taken off still leaves 3.64 to go down, so it loses 0.3 although 4 pi is nearer.
    const struct {
        const char* name;
        float heading;  // the prey lies at bearing 0
        float turn;
    } cases[] = {
        {"a little left of it", 0.2f, -0.2f * 10.0f * 0.02f},
        {"just past half a turn: the limit, back round", kPi + 0.5f, 1.5f * 10.0f * 0.02f},
        {"wound on past 3 pi: the other way", 3.0f * kPi + 0.5f, -1.5f * 10.0f * 0.02f},
        {"just short of half a turn the other side", -kPi - 0.5f, -1.5f * 10.0f * 0.02f},
    };
    const auto prey = AddKeptEnemy(600.0f, 200.0f, 1000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const boost::shared_ptr<AncientFish> fish = Hunting();
        // Given its prey beforehand, because an Act without a target only chooses one and does not
        // turn.
        fish->target = prey;
        fish->angle = c.heading;
        fish->Act();
        EXPECT_NEAR(fish->angle - c.heading, c.turn, 1e-5f);
        SendAway(fish);
    }
}

TEST_F(Serpent, DrawsTheTailFirstAndTheHeadLastAtTheHeadsFade) {
    Summon(3);
    Hold(0, 20);
    const boost::shared_ptr<AncientFish> fish = Current<AncientFish>();
    const platform::TextureId tail = app->graphics->FindImage("AncientTail")->Texture();
    const platform::TextureId body = app->graphics->FindImage("AncientBody")->Texture();
    const platform::TextureId jaw = app->graphics->FindImage("AncientJaw")->Texture();
    const platform::TextureId head = app->graphics->FindImage("AncientHead")->Texture();
    std::string drawn;
    std::vector<std::uint32_t> alphas;
    for (const auto& strip : device->strips) {
        const platform::TextureId t = strip.texture;
        if (t != tail && t != body && t != jaw && t != head) continue;
        drawn += t == tail ? 'T' : t == body ? 'B' : t == jaw ? 'J' : 'H';
        alphas.push_back(strip.vertices[0].color >> 24);
    }
    EXPECT_EQ(drawn, "T" + std::string(60, 'B') + "JH");
    // The vertex colour carries alpha in its top byte, and the product is cut off rather than
    // rounded: 0.5 would give 127.
    const std::uint32_t expected = static_cast<std::uint32_t>(fish->alpha * 255.0f);
    for (const std::uint32_t alpha : alphas) EXPECT_EQ(alpha, expected);
}

}  // namespace
