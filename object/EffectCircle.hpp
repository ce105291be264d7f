#pragma once
// The magic circle of a power item: the heroine's circle picture in two layers, one fading in
// place and one growing and glowing. Not a ViewObject.
#include "object/ObjectBase.hpp"

class EffectCircle : public ObjectBase {
public:
    EffectCircle(float x, float y, float alpha, float scale);

    void Update() override;
    // Draws the image registered as "Houjin"; nothing when no heroine registered one.
    void Draw() override;

    float x;
    float y;
    float alpha;
    float scale;
};
