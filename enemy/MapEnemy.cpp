/*
 * Builds an enemy from a map's id, or returns null, which the caller must expect, when the id
 * yields no EnemyBase.
 */
#include "enemy/MapEnemy.hpp"

#include "core/Log.hpp"
#include "enemy/EnemyBase.hpp"

#include <set>

EnemyBase* CreateMapEnemy(ObjectFactory& factory, int id) {
    if (factory.IsRegistered(id)) {
        ObjectBase* product = factory.CreateObject(id);
        if (auto* enemy = dynamic_cast<EnemyBase*>(product)) return enemy;
        // A product of another type is freed here, since nobody else holds it.
        delete product;
    }
    // Lives as long as the program, so a repeated id is logged once.
    static std::set<int> reported;
    if (reported.insert(id).second) Log("unknown enemy id %d in the map: skipped\n", id);
    return nullptr;
}
