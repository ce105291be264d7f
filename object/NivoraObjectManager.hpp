#pragma once
#include "object/EnemyRegistry.hpp"
#include "object/ObjectManager.hpp"

#include <boost/shared_ptr.hpp>

class EnemyBase;

// A world list: an object list with the registry of the enemies that attacks can find. Written
// over the enemy type so that the list and its registry can be exercised with stand-in enemies;
// the game's one world list is NivoraObjectManager below.
template <class Enemy>
class BasicWorldList : public ObjectManager {
public:
    BasicWorldList() = default;
    // The objects go first, while the registry still exists: enemies destroyed now still
    // remove themselves from it. Then the registry goes.
    ~BasicWorldList() override { Clear(); }

    // Appends the enemy like Add, enters it in the registry and returns the shared pointer.
    template <class T>
    boost::shared_ptr<Enemy> AddEnemy(T* enemy) {
        if (enemy == nullptr) {
            return {};
        }
        boost::shared_ptr<Enemy> asEnemy(Adopt(enemy), enemy);
        enemies.Enter(asEnemy.get(), boost::weak_ptr<Enemy>(asEnemy));
        return asEnemy;
    }

    // Takes the enemy out of the registry; nothing when it is not there.
    void RemoveEnemy(Enemy* enemy) { enemies.Remove(enemy); }

    EnemyRegistry<Enemy> enemies;
};

// The world list: owned by the application, filled by every screen, cleared when a screen goes.
class NivoraObjectManager : public BasicWorldList<EnemyBase> {
public:
    NivoraObjectManager();
    ~NivoraObjectManager() override;
};
