#pragma once
// The fish of card 1: while she holds Shot it draws a beam behind itself, one point a frame; a
// frame without Shot lets the beam go its own way and the next press starts a new one.
#include "player/FishFly.hpp"

class FishLaser : public FishFly {
public:
    FishLaser() : FishFly("FishFlyL") {}

    void Fire() override;
};
