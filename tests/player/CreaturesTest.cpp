// What the insect, the ancient fish and the golem share as summons: they stand still while time
// is stopped, each leaves no shot list behind, clearing the world with them in any order is clean,
// and they get by without a heroine.
#include "tests/support/CreatureFixture.hpp"

#include "player/AncientFish.hpp"
#include "player/Arrow.hpp"
#include "player/Flame.hpp"
#include "player/Golem.hpp"
#include "player/GolemLaser.hpp"
#include "player/Insect.hpp"

#include <functional>
#include <vector>

namespace {

using namespace input_bits;

using Creatures = CreatureFixture;

TEST_F(Creatures, TheInsectsArrowsTheGolemsFlamesAndTheSerpentStandStillWhileTimeIsStopped) {
    // Each case sets its creature going with start and reads the values that must freeze with
    // places, so one loop can compare the lists for all three.
    const struct {
        const char* name;
        std::int32_t card;
        std::function<void()> start;                  // after the fade-in
        std::function<std::vector<float>()> places;   // what must not move
    } cases[] = {
        {"insect", 2, [&] { Hold(Shot, 2); },
         [&] {
             std::vector<float> v;
             const auto insect = Current<Insect>();
             v = {insect->x, insect->y, static_cast<float>(insect->fireCooldown)};
             for (const auto& arrow : insect->shots.lock()->objects) v.push_back(dynamic_cast<const Arrow&>(*arrow).x);
             return v;
         }},
        {"golem", 4,
         [&] {
             Hold(0, 1);
             Hold(Shot, 1);
             Hold(0, 25);
         },
         [&] {
             const auto golem = Current<Golem>();
             std::vector<float> v{golem->y, static_cast<float>(golem->fireCooldown)};
             for (const Flame* flame : Listed<Flame>()) {
                 v.push_back(flame->y);
                 v.push_back(flame->alpha);
             }
             return v;
         }},
        {"serpent", 3, [&] { Hold(0, 5); },
         [&] {
             const auto fish = Current<AncientFish>();
             return std::vector<float>{fish->x, fish->y, fish->segments[30]->x, fish->segments.back()->x};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Status().mana.Set(50.0f);
        Ready<SummonBase>(c.card);
        c.start();
        const std::vector<float> before = c.places();
        // The golem's list starts with two values and gains two for each flame, so more than 2
        // proves that at least one flame is there to stand still.
        EXPECT_GT(before.size(), 2u);
        stage->timeStopped = true;
        // Shot is held while time stands still: a new arrow or flame would make the list longer
        // and fail the comparison.
        Hold(Shot, 30);
        EXPECT_EQ(c.places(), before);
        stage->timeStopped = false;
        Hold(0, 1);
        EXPECT_NE(c.places(), before);
        Cards().currentSummon.lock()->Leave();
        Hold(0, 60);
    }
}

TEST_F(Creatures, EachLeavesNoShotListBehindOnceItHasGone) {
    // The serpent brings 62 lists: one for the head, one for each of its sixty bodies and one for
    // the tail.
    const struct {
        std::int32_t card;
        int lists;  // its own while it lives
    } cases[] = {{2, 1}, {3, 62}, {4, 1}};
    const int baseline = CountInWorld<MyShotManager>();
    EXPECT_EQ(baseline, 1);  // hers
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        Summon(c.card);
        EXPECT_EQ(CountInWorld<MyShotManager>(), baseline + c.lists);
        Hold(Shot, 60);
        // Letting go for a frame turns the next Hold into a second press, for a creature that
        // fires once per press.
        Hold(0, 1);
        Hold(Shot, 10);
        const boost::weak_ptr<SummonBase> summon = Cards().currentSummon;
        const boost::weak_ptr<MyShotManager> list = summon.lock()->shots;
        EXPECT_EQ(list.lock()->objects.empty(), c.card != 2);  // only the insect shoots into its own
        summon.lock()->Leave();
        Cards().currentSummon.reset();
        // The fade-out takes 25 updates, and one more frame covers the removal of the creature.
        // Its list is out of the count by then, but gets a further frame before the test asks that
        // the object itself is freed.
        Hold(0, 26);
        EXPECT_TRUE(summon.expired());
        EXPECT_EQ(CountInWorld<MyShotManager>(), baseline);
        Hold(0, 1);
        EXPECT_TRUE(list.expired());
        Hold(0, 80);  // the golem's beam and flames end by themselves
    }
}

TEST_F(Creatures, ClearingTheWorldWithThemInFrontOfOrBehindTheirListsLeavesNothingDangling) {
    for (const std::int32_t card : {2, 3, 4}) {
        // Both orders are tried so that neither a creature nor its list can rely on the other
        // still being there when it is destroyed.
        for (const bool sorted : {true, false}) {
            SCOPED_TRACE(testing::Message() << "card " << card << (sorted ? " sorted" : " reversed"));
            const boost::weak_ptr<SummonBase> summon = Ready<SummonBase>(card);
            Hold(0, 1);
            Hold(Shot, 3);
            World().Sort();                          // the creatures in front of their lists (800)
            if (!sorted) World().objects.reverse();  // every list in front of its creature
            World().Clear();
            EXPECT_TRUE(summon.expired());
            EXPECT_TRUE(World().objects.empty());
            // The heroine's own list went with the world, so she has to be built anew for the next
            // round. currentPlayer is cleared first so that it does not point at her once she is
            // released.
            currentPlayer = nullptr;
            queenty.reset();
            StartQueenty();
            FlyIn();
        }
    }
}

TEST_F(Creatures, WithoutAHeroineTheyStandAtTheFieldsMiddleHeightAndKeepGoing) {
    // With no heroine there is no height to take from her, so 240 stands in for it. The creatures
    // are put into the world directly, without cards, which lets all three run side by side.
    currentPlayer = nullptr;
    const auto insect = World().AddShared(new Insect);
    const auto golem = World().AddShared(new Golem);
    const auto fish = World().AddShared(new AncientFish);
    EXPECT_EQ(insect->y, 240.0f);
    EXPECT_EQ(fish->y, 240.0f);
    for (int frame = 0; frame < 60; ++frame) World().UpdateAll();
    EXPECT_EQ(insect->x, 50.0f);  // no heroine to drift toward
    EXPECT_TRUE(golem->firedSincePress);
    EXPECT_FALSE(fish->appearing);
    insect->Fire();
    golem->Fire();
    EXPECT_EQ(insect->shots.lock()->objects.size(), 9u);
    EXPECT_TRUE(Listed<GolemLaser>().empty());
}

}  // namespace
