#pragma once
// The flare of a destroyed enemy: it grows from nothing while it fades, longer for larger enemies.
#include "object/ViewObject.hpp"

class EffectBakufu : public ViewObject {
public:
    // A size of 0 or less makes a flare that is dead from the start.
    EffectBakufu(float x, float y, int size);

    void Update() override;
    // Draws the image registered as "Flare"; nothing when there is none.
    void Draw() override;

    float alpha = 0.8f;
    float scale = 0.0f;
    float fade;
};
