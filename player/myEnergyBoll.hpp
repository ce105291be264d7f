#pragma once
// A particle of the card charge: it drifts toward the heroine's centre, brightens and shrinks,
// and goes after 34 frames.
#include "object/ViewObject.hpp"

class myEnergyBoll : public ViewObject {
public:
    myEnergyBoll(float startX, float startY);

    void Update() override;
    void Draw() override;

    float alpha = 0.0f;
    float life = 1.0f;
};
