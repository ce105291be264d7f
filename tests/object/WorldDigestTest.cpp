/*
 * Checks that two worlds built alike give the same digest and that one small change gives a
 * different one. The constructor builds the same objects each time and reseeds the global random
 * generator. The loop applies each change from the table to a fresh world and compares its digest
 * with the baseline.
 */
#include "object/WorldDigest.hpp"

#include "core/GameData.hpp"
#include "core/Random.hpp"
#include "object/GameStatus.hpp"
#include "object/ObjectManager.hpp"
#include "object/ViewObject.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <utility>

namespace {

struct Marker : ObjectBase {};

// A small world: two objects on the field, one plain object and a nested list holding one more.
struct World {
    World() {
        // The generator is shared by the whole process, so without this reseed a draw made in one
        // case would carry over into the next world.
        GameRandom::Seed(7);
        auto* a = new ViewObject;
        a->x = 10.0f;
        a->y = 20.0f;
        list.Add(a);
        list.Add(new Marker);
        auto* b = new ViewObject;
        b->x = 30.0f;
        list.Add(b);
        auto* nested = new ObjectManager;
        nested->Add(new ViewObject);
        list.Add(nested);
    }
    std::uint64_t Digest() const { return WorldDigest(status, list); }
    ViewObject& At(int index) {
        auto it = list.objects.begin();
        std::advance(it, index);
        return static_cast<ViewObject&>(**it);
    }

    // Must stay above status, which is constructed from it: members are initialized in declaration
    // order.
    GameData settings;
    GameStatus status{settings};
    ObjectManager list;
};

TEST(WorldDigestTest, EqualWorldsAgreeAndEveryChangeShows) {
    const std::uint64_t same = World().Digest();
    EXPECT_EQ(World().Digest(), same);

    // Minus zero compares equal to zero, so that case passes only if the digest sees more than
    // float equality does.
    const struct {
        const char* what;
        std::function<void(World&)> change;
    } cases[] = {
        {"one random draw", [](World&) { GameRandom::Next(); }},
        {"a moved object", [](World& w) { w.At(0).y = 20.5f; }},
        {"zero turned into minus zero", [](World& w) { w.At(2).y = -0.0f; }},
        {"a killed object", [](World& w) { w.At(1).Kill(); }},
        {"two objects swapped", [](World& w) { std::swap(w.list.objects.front(), w.list.objects.back()); }},
        {"an object in a nested list moved",
         [](World& w) {
             auto& nested = static_cast<ObjectManager&>(*w.list.objects.back());
             static_cast<ViewObject&>(*nested.objects.front()).x = 1.0f;
         }},
        {"one more coin", [](World& w) { w.status.coins += 1; }},
        {"mana", [](World& w) { w.status.mana.Set(59.0f); }},
    };
    for (const auto& c : cases) {
        World world;
        c.change(world);
        EXPECT_NE(world.Digest(), same) << c.what;
    }
}

} // namespace
