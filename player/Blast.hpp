#pragma once
// A shot of the main volleys and of the options: flies straight and bursts on the first enemy.
#include "player/StraightShot.hpp"

class Blast : public StraightShot {
public:
    using StraightShot::StraightShot;

    void Draw() override;
};
