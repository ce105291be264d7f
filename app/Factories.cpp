#include "app/Factories.hpp"

#include "app/Log.hpp"
#include "screen/StandInTitleScreen.hpp"

#include <set>

void RegisterScreens(ScreenFactory& factory) {
    factory.Register(1, &CreateScreen<StandInTitleScreen>);
}

void RegisterEnemies(ObjectFactory& /*factory*/) {
    // The enemy kinds join here as they are built: 21, 1, 9, 18, 19, 2, 7, 3, 4, 23, 28, 29, 5, 6, 15.
}

ObjectBase* CreateMapEnemy(ObjectFactory& factory, int id) {
    if (factory.IsRegistered(id)) return factory.CreateObject(id);
    static std::set<int> reported;
    if (reported.insert(id).second) Log("unknown enemy id %d in the map: skipped\n", id);
    return nullptr;
}
