#pragma once
// A borrowed picture drawn as an object. The source rectangle is set on the picture once, when
// the sprite is made; sprites that share a picture share its rectangle.
#include "lib/Rect.hpp"
#include "object/ViewObject.hpp"

class Image;

class Sprite : public ViewObject {
public:
    // `image` belongs to the creating screen, which outlives the sprite.
    Sprite(float x, float y, Image* image, const RECT* source, float alpha, float scale, float angle, int blend);

    void Draw() override;

    Image* image;
    float alpha;
    float scale;
    float angle;  // radians, clockwise on the screen
    int blend;    // BlendMode
};
