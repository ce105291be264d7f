#pragma once
// The glow a homing laser leaves where it strikes: it shrinks from half size to nothing.
#include "object/ViewObject.hpp"

class Image;

class LaserLight : public ViewObject {
public:
    LaserLight(float x, float y);

    void Update() override;
    void Draw() override;

    Image* image;         // "LaserLight"
    float alpha = 0.5f;
};
