#pragma once
// The application's registrations: every screen and every enemy kind the game knows.
#include "core/IntFactory.hpp"

// The screens in the order of their ids (1 title … 15 ending); the ones not built yet are left out.
void RegisterScreens(ScreenFactory& factory);
// The enemy kinds in their registration order; the ones not built yet are left out.
void RegisterEnemies(ObjectFactory& factory);
