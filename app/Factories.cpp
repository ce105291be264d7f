#include "app/Factories.hpp"

#include "screen/TitleScreen.hpp"

void RegisterScreens(ScreenFactory& factory) {
    factory.Register(1, &CreateScreen<TitleScreen>);
}

void RegisterEnemies(ObjectFactory& /*factory*/) {
    // The enemy kinds join here as they are built: 21, 1, 9, 18, 19, 2, 7, 3, 4, 23, 28, 29, 5, 6, 15.
}
