#include "object/NivoraObjectManager.hpp"
#include "object/ViewObject.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A stand-in enemy with the registry duties of the real one: dying takes it out of the
// registry at once, and its destructor takes it out (again) on the way.
struct FakeEnemy : ViewObject {
    using World = BasicWorldList<FakeEnemy>;

    FakeEnemy(World& w, std::string n, std::vector<std::string>* l = nullptr) : world(w), name(std::move(n)), log(l) {}
    ~FakeEnemy() override {
        if (log != nullptr) {
            log->push_back("~" + name + " objects " + std::to_string(world.objects.size()) + " registered " +
                           std::to_string(world.enemies.size()));
        }
        world.RemoveEnemy(this);
    }
    bool IsEnemy() const override { return true; }
    void Die() {
        dying = true;
        world.RemoveEnemy(this);
    }

    World& world;
    std::string name;
    std::vector<std::string>* log;
    bool dying = false;
};

using World = FakeEnemy::World;

std::vector<std::string> Registered(World& world) {
    std::vector<std::string> names;
    for (const auto& [serial, entry] : world.enemies) names.push_back(entry.enemy->name);
    return names;
}

TEST(EnemyRegistry, FollowsAnEnemyFromAddToDrop) {
    World world;
    auto a = world.AddEnemy(new FakeEnemy(world, "a"));
    world.AddEnemy(new FakeEnemy(world, "b"));
    world.Add(new FakeEnemy(world, "bullet"));  // plain Add: listed, never registered
    world.AddEnemy(new FakeEnemy(world, "c"));
    EXPECT_EQ(world.objects.size(), 4u);
    EXPECT_EQ(Registered(world), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(a.use_count(), 2);  // the list's and ours; the registry's is weak

    // Dying leaves the registry at once; the object stays in the list.
    static_cast<FakeEnemy&>(*world.objects.back()).Die();
    EXPECT_EQ(Registered(world), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(world.objects.size(), 4u);

    // Killed only: registered until its list drops it and the destructor runs.
    a->Kill();
    a.reset();
    EXPECT_EQ(Registered(world), (std::vector<std::string>{"a", "b"}));
    world.UpdateAll();
    EXPECT_EQ(Registered(world), (std::vector<std::string>{"b"}));
    EXPECT_EQ(world.objects.size(), 3u);

    // Removing what is not registered changes nothing.
    FakeEnemy stranger(world, "stranger");
    world.RemoveEnemy(&stranger);
    world.RemoveEnemy(nullptr);
    EXPECT_EQ(Registered(world), (std::vector<std::string>{"b"}));
}

TEST(EnemyRegistry, OrdersByRegistrationAndReplacesAReentry) {
    World world;
    FakeEnemy first(world, "first");
    FakeEnemy second(world, "second");
    boost::shared_ptr<FakeEnemy> oldRef(&first, [](FakeEnemy*) {});
    boost::shared_ptr<FakeEnemy> newRef(&first, [](FakeEnemy*) {});
    boost::shared_ptr<FakeEnemy> secondRef(&second, [](FakeEnemy*) {});
    EnemyRegistry<FakeEnemy> registry;
    registry.Enter(&first, oldRef);
    registry.Enter(&second, secondRef);
    registry.Enter(&first, newRef);  // the same enemy again: one entry, the new reference

    ASSERT_EQ(registry.size(), 2u);
    std::vector<std::string> order;
    for (const auto& [serial, entry] : registry) order.push_back(entry.enemy->name);
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(registry.begin()->second.ref.lock(), secondRef);
    EXPECT_EQ(std::next(registry.begin())->second.ref.lock(), newRef);
    EXPECT_TRUE(registry.Contains(&first));
}

TEST(EnemyRegistry, WalkSurvivesHitsThatRemoveEnemies) {
    World world;
    std::vector<boost::shared_ptr<FakeEnemy>> enemies;
    for (const char* name : {"a", "b", "c", "d"}) enemies.push_back(world.AddEnemy(new FakeEnemy(world, name)));

    // Each visit kills the visited enemy and the one after it; the walk goes on from the next
    // enemy still registered.
    std::vector<std::string> visited;
    FakeEnemy* stoppedAt = world.enemies.Walk([&](FakeEnemy& enemy, const boost::weak_ptr<FakeEnemy>& ref) {
        visited.push_back(enemy.name);
        EXPECT_EQ(ref.lock().get(), &enemy);
        enemy.Die();
        if (enemy.name == "a") enemies[1]->Die();
        return false;
    });
    EXPECT_EQ(stoppedAt, nullptr);
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_TRUE(world.enemies.empty());

    // The first enemy that accepts stops the walk.
    auto e = world.AddEnemy(new FakeEnemy(world, "e"));
    auto f = world.AddEnemy(new FakeEnemy(world, "f"));
    EXPECT_EQ(world.enemies.Walk([](FakeEnemy& enemy, const auto&) { return enemy.name == "f"; }), f.get());
}

TEST(WorldList, ClearAndDestructionReachAnEmptyListAndALiveRegistry) {
    std::vector<std::string> log;
    {
        World world;
        world.AddEnemy(new FakeEnemy(world, "a", &log));
        world.AddEnemy(new FakeEnemy(world, "b", &log));
        world.Clear();
        // Each destructor finds the list empty; the registry still holds the ones not yet gone.
        EXPECT_EQ(log, (std::vector<std::string>{"~a objects 0 registered 2", "~b objects 0 registered 1"}));
        EXPECT_TRUE(world.enemies.empty());

        log.clear();
        world.AddEnemy(new FakeEnemy(world, "c", &log));
    }
    // At destruction the objects go first, while the registry can still be reached.
    EXPECT_EQ(log, (std::vector<std::string>{"~c objects 0 registered 1"}));
}

}  // namespace
