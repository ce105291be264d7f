#pragma once
// The fish of card 0: while she holds Shot it fires a straight blast every second frame, as long
// as fewer than six of its blasts are alive.
#include "player/FishFly.hpp"

class FishShot : public FishFly {
public:
    FishShot() : FishFly("FishFlyS") {}

    void Fire() override;
};
