/*
 * Checks the order in which an object list updates, draws, drops, sorts and releases what it
 * holds. Most tests fill a list with scripted objects that write to a shared log, run one or more
 * passes, then compare the log and the names left in the list. Killing only marks an object as
 * dead; a later visit by a pass removes it, so the log shows when destruction really happens. The
 * log must outlive the list, because destructors still write to it.
 */
#include "object/MyShotManager.hpp"
#include "object/ObjectManager.hpp"
#include "object/ViewObject.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// An object that writes what happens to it ("U:A" updated, "D:A" drawn, "~A" destroyed) and,
// on its first update, does one scripted thing to the list it lives in.
struct Probe : ObjectBase {
    // The kill and spawn actions change the list while a pass is walking over it, which is the
    // situation these tests are about.
    enum class Act { None, KillSelf, KillOther, Spawn };

    Probe(std::string n, Log& l, ObjectManager& home, std::uint8_t level = 255) : name(std::move(n)), log(l), list(home) {
        updateLevel = level;
    }
    ~Probe() override { log.push_back("~" + name); }

    void Update() override {
        log.push_back("U:" + name);
        if (acted) return;
        // Set before the action runs, so a probe that is updated in several passes acts only in
        // the first.
        acted = true;
        switch (act) {
        case Act::None: break;
        case Act::KillSelf: Kill(); break;
        case Act::KillOther: other->Kill(); break;
        // The spawned probe keeps Act::None, so it adds nothing further and the pass comes to an
        // end.
        case Act::Spawn: list.Add(new Probe(arg, log, list, spawnLevel)); break;
        }
    }
    void Draw() override { log.push_back("D:" + name); }

    std::string name;
    // Held by reference and written to by the destructor, so each test declares its log before the
    // list that owns the probes.
    Log& log;
    ObjectManager& list;
    Act act = Act::None;
    std::string arg;           // name of the object to kill or to spawn
    std::uint8_t spawnLevel = 255;
    // A plain pointer that owns nothing. It is good only while the target is still in the list,
    // and must be set before a KillOther probe is updated.
    Probe* other = nullptr;
    bool acted = false;
};

// Describes a probe as plain data, because a real one needs a log and a list that exist only once
// the case is running.
struct ObjectPlan {
    std::string name;
    std::uint8_t level = 255;
    Probe::Act act = Probe::Act::None;
    std::string arg = {};
    std::uint8_t spawnLevel = 255;
    bool deadAtStart = false;
};

enum class Pass { UpdateAll, Up110, Up127, DrawAll };

struct PassCase {
    const char* what;
    std::vector<ObjectPlan> objects;
    std::vector<Pass> passes;
    Log expectedLog;
    // Holds one list of names for each entry in passes, in the same order. The lookup uses at(),
    // so a missing entry throws instead of reading past the end.
    std::vector<std::vector<std::string>> remainingAfterEachPass;
};

std::vector<std::string> Names(const ObjectManager& list) {
    std::vector<std::string> names;
    // The cast is unchecked, so this helper may only be used on lists that hold nothing but Probe
    // objects.
    for (const auto& object : list.objects) names.push_back(static_cast<Probe&>(*object).name);
    return names;
}

TEST(ObjectManagerPass, FollowsTheNodeRules) {
    using A = Probe::Act;
    // Two things decide each row: whether the pass has yet to reach the object when the change
    // happens, and whether the object's level is within the pass's limit. A spawned object joins
    // at the back, so the running pass still gets to it. A killed object is dropped in the same
    // pass if it lies ahead, and by the next pass if it was already visited.
    const std::vector<PassCase> cases = {
        {"an object added during UpdateAll is updated later in the same pass",
         {{"A"}, {"B", 255, A::Spawn, "N"}},
         {Pass::UpdateAll},
         {"U:A", "U:B", "U:N"},
         {{"A", "B", "N"}}},
        {"an object added during a level-limited pass runs only when its level qualifies",
         {{"A", 127, A::Spawn, "N1", 127}, {"B", 127, A::Spawn, "N2", 255}},
         {Pass::Up127},
         {"U:A", "U:B", "U:N1"},
         {{"A", "B", "N1", "N2"}}},
        {"killed in its own Update: still listed after the pass, dropped undrawn by the draw pass",
         {{"A", 255, A::KillSelf}, {"B"}},
         {Pass::UpdateAll, Pass::DrawAll},
         {"U:A", "U:B", "~A", "D:B"},
         {{"A", "B"}, {"B"}}},
        {"killing an object further back makes the same pass skip and drop it",
         {{"A", 255, A::KillOther, "C"}, {"B"}, {"C"}},
         {Pass::UpdateAll},
         {"U:A", "U:B", "~C"},
         {{"A", "B"}}},
        {"killing an object already passed leaves it for the next pass",
         {{"A"}, {"B", 255, A::KillOther, "A"}},
         {Pass::UpdateAll, Pass::DrawAll},
         {"U:A", "U:B", "~A", "D:B"},
         {{"A", "B"}, {"B"}}},
        {"a dead object goes in a level-limited pass whatever its level",
         {{"A", 255, A::None, "", 255, true}, {"B", 100}, {"C", 120}},
         {Pass::Up110},
         {"~A", "U:B"},
         {{"B", "C"}}},
    };

    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.what);
        Log log;
        {
            // The log is compared inside this block, before the list goes away, so the destructor
            // lines of the surviving probes don't appear in it.
            ObjectManager list;
            // Extra pointers for wiring up the probes; the list owns them. They may dangle once a
            // pass drops an object, so they are used only before the first pass.
            std::map<std::string, Probe*> byName;
            for (const ObjectPlan& plan : c.objects) {
                auto* probe = new Probe(plan.name, log, list, plan.level);
                probe->act = plan.act;
                probe->arg = plan.arg;
                probe->spawnLevel = plan.spawnLevel;
                // Marks the object directly, so it is already dead when the first pass meets it
                // and never gets an update.
                probe->dead = plan.deadAtStart;
                byName[plan.name] = probe;
                list.Add(probe);
            }
            // Targets are looked up in a second loop because a probe may name one that is added
            // after it, as A does with C.
            for (auto& [name, probe] : byName) {
                if (probe->act == Probe::Act::KillOther) probe->other = byName.at(probe->arg);
            }
            for (std::size_t i = 0; i < c.passes.size(); ++i) {
                switch (c.passes[i]) {
                case Pass::UpdateAll: list.UpdateAll(); break;
                case Pass::Up110: list.UpdateUpTo(110); break;
                case Pass::Up127: list.UpdateUpTo(127); break;
                case Pass::DrawAll: list.DrawAll(); break;
                }
                EXPECT_EQ(Names(list), c.remainingAfterEachPass.at(i)) << "after pass " << i;
            }
            EXPECT_EQ(log, c.expectedLog);
        }
    }
}

TEST(ObjectManagerPass, UpdateUpToRunsLevelsAtMostThePassLevel) {
    // Each value serves both as an object's level and as the pass limit, so the equal case is
    // covered: a limit of 120 must run 100, 110 and 120 but not 127.
    const std::vector<std::uint8_t> levels = {100, 110, 120, 127, 200, 255};
    for (std::uint8_t passLevel : levels) {
        SCOPED_TRACE(testing::Message() << "pass level " << int(passLevel));
        Log log;
        ObjectManager list;
        for (std::uint8_t level : levels) list.Add(new Probe(std::to_string(level), log, list, level));
        list.UpdateUpTo(passLevel);
        Log expected;
        for (std::uint8_t level : levels) {
            if (level <= passLevel) expected.push_back("U:" + std::to_string(level));
        }
        EXPECT_EQ(log, expected);
    }
}

TEST(ObjectManagerPass, ShotListIsFrozenBelow255ButAlwaysDrawn) {
    Log log;
    ObjectManager world;
    world.Add(new Probe("heroine", log, world, 127));
    // The shot manager is an object in the world and a list of its own. The world keeps it alive,
    // so the plain pointer stays good for the whole test.
    MyShotManager* shots = world.AddShared(new MyShotManager).get();
    // These probes live in the shot list and not in the world, so the world reaches them only
    // through the manager.
    shots->Add(new Probe("shot1", log, *shots));
    shots->Add(new Probe("shot2", log, *shots));
    EXPECT_EQ(shots->priority, 800);

    // The limit of 127 covers the heroine but not the shot list, so neither shot is updated.
    world.UpdateUpTo(127);
    EXPECT_EQ(log, (Log{"U:heroine"}));

    log.clear();
    world.DrawAll();
    EXPECT_EQ(log, (Log{"D:heroine", "D:shot1", "D:shot2"}));

    log.clear();
    // Marks shot1 as dead without removing it. It goes when the next pass gets into the shot list,
    // which is why its destructor line falls between the two updates.
    shots->objects.front()->Kill();
    world.UpdateUpTo(255);
    EXPECT_EQ(log, (Log{"U:heroine", "~shot1", "U:shot2"}));
}

TEST(ObjectManagerSort, IsStableAndDescendingOnSignedPriorities) {
    Log log;
    ObjectManager list;
    auto add = [&](const std::string& name, std::int32_t priority) {
        auto* probe = new Probe(name, log, list);
        probe->priority = priority;
        list.Add(probe);
    };
    // Ten equal priorities in a row show whether the sort keeps the order of insertion.
    for (char c = 'A'; c <= 'J'; ++c) add(std::string(1, c), 1000);
    add("top", 3000);
    add("front", -200);
    add("mid", 0);
    list.Sort();
    // Higher priorities come first, and -200 must land behind 0, which a comparison of unsigned
    // values would get wrong.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"top", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "mid", "front"}));
}

TEST(ObjectManagerSort, MatchesAStableSortOnScrambledLists) {
    // Many short runs with repeated priorities, so merges meet equal keys at every level. The one
    // list is sorted again and again, each time with another number of runs (scrambled, or sorted
    // but for a few newcomers at the back, as the stage has it most frames): whatever the sort
    // kept from one time must not reach into the next.
    struct Round {
        std::uint32_t seed;
        bool scramble;  // new priorities for the objects already in the list
        int newcomers;
    };
    Log log;
    ObjectManager list;
    int named = 0;
    // The list grows through 300, 305, 345, 345, 346 and 546 objects. The fourth round adds and
    // changes nothing, so it sorts a list that is already in order.
    for (const Round round : {Round{1u, true, 300}, Round{7u, false, 5}, Round{12345u, true, 40}, Round{3u, false, 0},
                              Round{9u, true, 1}, Round{11u, false, 200}}) {
        std::uint32_t state = round.seed;
        // Gives a repeatable sequence, as unsigned arithmetic wraps in a defined way. The
        // remainder of 0 to 6 becomes one of seven priorities from -200 to 400, so ties are
        // plentiful.
        const auto draw = [&state] {
            state = state * 214013u + 2531011u;
            return static_cast<std::int32_t>((state >> 16) % 7) * 100 - 200;
        };
        if (round.scramble) {
            for (const ObjectManager::Ptr& object : list.objects) object->priority = draw();
        }
        for (int i = 0; i < round.newcomers; ++i) {
            // The counter runs on across rounds, so names stay unique and a swap between equal
            // priorities shows up.
            auto* probe = new Probe(std::to_string(named++), log, list);
            probe->priority = draw();
            list.Add(probe);
        }
        // Copied before Sort runs, because the order of ties in the result depends on the order
        // the list has now.
        std::vector<std::pair<std::int32_t, std::string>> expected;
        for (const ObjectManager::Ptr& object : list.objects)
            expected.emplace_back(object->priority, static_cast<const Probe&>(*object).name);
        // The strict comparison leaves equal priorities unordered, so stable_sort keeps them in
        // their present sequence.
        std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        list.Sort();
        std::vector<std::string> expectedNames;
        for (const auto& entry : expected) expectedNames.push_back(entry.second);
        EXPECT_EQ(Names(list), expectedNames) << "seed " << round.seed;
    }
    EXPECT_TRUE(log.empty());  // sorting moves objects, it never drops one
}

// Records how full its list was when it was destroyed.
struct SizeWitness : ObjectBase {
    SizeWitness(std::string n, ObjectManager& l, Log& lg) : name(std::move(n)), list(l), log(lg) {}
    // Reads the list from within the destructor, so the list must still exist whenever a witness
    // dies.
    ~SizeWitness() override { log.push_back(name + " sees " + std::to_string(list.objects.size())); }
    std::string name;
    ObjectManager& list;
    Log& log;
};

TEST(ObjectManagerClear, EmptiesFirstThenReleasesFrontToBack) {
    Log log;
    ObjectManager list;
    list.Add(new SizeWitness("A", list, log));
    list.Add(new SizeWitness("B", list, log));
    // Declared after the list, so it is destroyed first and C's destructor can still read the
    // list's size.
    auto kept = list.AddShared(new SizeWitness("C", list, log));
    EXPECT_EQ(kept.use_count(), 2);
    list.Clear();
    // Both see 0 because the container is emptied before the first object is released. C is
    // missing since kept still owns it.
    EXPECT_EQ(log, (Log{"A sees 0", "B sees 0"}));
    EXPECT_TRUE(list.objects.empty());
    EXPECT_FALSE(kept->dead);  // released, not killed: the other owner keeps it
    EXPECT_EQ(kept.use_count(), 1);
}

// Two empty types, told apart only by their type, which is what the unlink call searches by.
struct Hero : ObjectBase {};
struct Other : ObjectBase {};

TEST(ObjectManagerUnlink, TakesOutTheFirstOfItsTypeWithoutKilling) {
    ObjectManager list;
    auto preview = boost::shared_ptr<Hero>(new Hero);
    auto secondHero = boost::shared_ptr<Hero>(new Hero);
    list.Add(new Other);
    // Shares ownership with the list, so the count rises to 2 and the object outlives being
    // unlinked.
    list.AddExisting(preview);
    list.Add(new Other);
    list.AddExisting(secondHero);
    ASSERT_EQ(preview.use_count(), 2);

    EXPECT_TRUE(list.UnlinkFirstOf<Hero>());
    EXPECT_EQ(list.objects.size(), 3u);
    EXPECT_EQ(preview.use_count(), 1);
    EXPECT_FALSE(preview->dead);
    EXPECT_EQ(secondHero.use_count(), 2);

    EXPECT_TRUE(list.UnlinkFirstOf<Hero>());
    // No Hero is left after the second call, so this one reports false and the two Other objects
    // stay.
    EXPECT_FALSE(list.UnlinkFirstOf<Hero>());
    EXPECT_EQ(list.objects.size(), 2u);
}

TEST(ViewObjectOffScreen, KillsOnlyWhenWhollyPastTheMargin) {
    struct Case {
        float x, y;
        std::int32_t width, height;
        bool killed;
    };
    // The position is the object's centre, and half its size is added before comparing. The limits
    // are -30 and 670 across, and -30 and 510 down: 680.5 - 10 is 670.5 and is killed, while 680 -
    // 10 is exactly 670 and stays.
    const Case cases[] = {
        {-40.5f, 240.0f, 20, 16, true},   // -40.5 + 10 < -30
        {-40.0f, 240.0f, 20, 16, false},  // touches the margin line
        {-40.5f, 240.0f, 21, 16, true},   // half of 21 is 10
        {680.5f, 240.0f, 20, 16, true},
        {680.0f, 240.0f, 20, 16, false},
        {320.0f, -38.5f, 16, 16, true},
        {320.0f, -38.0f, 16, 16, false},
        {320.0f, 518.5f, 16, 16, true},
        {320.0f, 518.0f, 16, 16, false},
        {320.0f, 240.0f, 16, 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y << " w " << c.width);
        ViewObject object;
        object.SetPosition(c.x, c.y);
        object.width = c.width;
        object.height = c.height;
        object.KillIfOffScreen();
        EXPECT_EQ(object.dead, c.killed);
    }
}

}  // namespace
