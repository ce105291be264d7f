#pragma once
// The bombs' lightning: after its delay it shows at full strength for 0.4 seconds, then fades.
#include "object/ViewObject.hpp"

class EffectThunder : public ViewObject {
public:
    EffectThunder(float x, float y, float scale, float angle, float delay);

    void Update() override;
    void Draw() override;

    float alpha = 1.0f;
    float scale;
    float angle;
    float delay;          // seconds left before it shows
    float elapsed = 0.0f; // seconds shown
};
