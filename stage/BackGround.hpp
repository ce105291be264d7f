#pragma once
// The stage's hook into the world pass: the first object of every stage's world list, at the
// front by its priority, so the scenery's logic runs first in each pass that reaches level 200.
// The scenery is drawn by the stage itself, before the world.
#include "object/ObjectBase.hpp"

class StageScreen;

class BackGround : public ObjectBase {
public:
    // `screen` outlives it: the world list is emptied when the stage goes.
    explicit BackGround(StageScreen* screen);

    void Update() override;

    StageScreen* screen;
};
