#pragma once
// A shot of the rapid volleys: the same flight as the blast, with its own picture.
#include "player/StraightShot.hpp"

class RapidShot : public StraightShot {
public:
    using StraightShot::StraightShot;

    void Draw() override;
};
