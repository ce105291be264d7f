#pragma once
// The fading afterimage of a sprite: a borrowed picture drawn with a rectangle of its own.
#include "lib/Rect.hpp"
#include "object/BoundedFloat.hpp"
#include "object/ViewObject.hpp"

class Image;

class EffectAfterimage : public ViewObject {
public:
    // `image` belongs to whoever made the afterimage and outlives it; alpha is clamped into [0, 1].
    EffectAfterimage(float x, float y, Image* image, const RECT* source, float alpha, float angle);

    void Update() override;
    void Draw() override;

    RECT source;
    BoundedFloat alpha;
    float angle;
    Image* image;
};
