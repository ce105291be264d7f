/*
 * Reduces the state of play to one 64-bit number by folding values into a Digest in a fixed
 * sequence: random state, status fields, then the object list recursively. The overload without
 * arguments does this for the running game and reports the result to the stored watch.
 */
#include "object/WorldDigest.hpp"

#include "core/Digest.hpp"
#include "core/Random.hpp"
#include "object/GameServices.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/ViewObject.hpp"

#include <typeinfo>

namespace {

void FoldList(Digest& digest, const ObjectManager& list) {
    // Folding the size first marks where a list ends, so entries of a nested list can't pass for
    // entries of its parent.
    digest.Fold(static_cast<std::uint64_t>(list.objects.size()));
    for (const ObjectManager::Ptr& object : list.objects) {
        // typeid needs a reference to the object to give its dynamic type; the pointer's own type
        // would be the same for every entry. Entries must not be null.
        const ObjectBase& each = *object;
        digest.Fold(std::string_view(typeid(each).name()));
        digest.Fold(object->dead);
        if (const auto* onField = dynamic_cast<const ViewObject*>(object.get())) {
            digest.Fold(onField->x);
            digest.Fold(onField->y);
        }
        object->FoldDigest(digest);
        if (const auto* nested = dynamic_cast<const ObjectManager*>(object.get())) FoldList(digest, *nested);
    }
}

} // namespace

std::uint64_t WorldDigest(const GameStatus& status, const ObjectManager& world) {
    Digest digest;
    digest.Fold(GameRandom::State());
    digest.Fold(status.heroine);
    digest.Fold(status.lives);
    digest.Fold(status.bombs);
    digest.Fold(status.score);
    digest.Fold(status.bestScore);
    digest.Fold(status.coins);
    digest.Fold(status.shotLevel);
    digest.Fold(status.mana.value);
    digest.Fold(status.mana.min);
    digest.Fold(status.mana.max);
    FoldList(digest, world);
    return digest.Value();
}

namespace {
// Built on first use, so it is ready even if a watch is set during static initialisation.
DigestWatch& Watch() {
    static DigestWatch watch;
    return watch;
}
} // namespace

void WatchWorldDigests(DigestWatch watch) { Watch() = std::move(watch); }

std::uint64_t WorldDigest() {
    // With a part missing, the watch is not called either.
    if (!theGame || !theGame->status || !theGame->world) return 0;
    const std::uint64_t digest = WorldDigest(*theGame->status, *theGame->world);
    if (const DigestWatch& watch = Watch()) watch(digest);
    return digest;
}
