#pragma once
// The heroine the player flies. Only her place in the object model is here so far; her flight,
// shots and misses come with the heroines themselves.
#include "object/ViewObject.hpp"

class PlayerBase : public ViewObject {
public:
    PlayerBase() {
        priority = 900;
        updateLevel = 127;  // she keeps moving through a time stop
    }
};

// The current heroine: set by the stage screen once the world list owns her, null otherwise.
// Readers test it before use.
extern PlayerBase* currentPlayer;
