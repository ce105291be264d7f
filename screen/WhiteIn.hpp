#pragma once
// The white flash over the whole screen when PRESS START appears; it fades in about a second.
#include "object/ViewObject.hpp"

class Image;

class WhiteIn : public ViewObject {
public:
    // `white` is the title's full-screen white picture, lent for the flash's life.
    explicit WhiteIn(Image* white);

    void Update() override;
    void Draw() override;

    Image* white;
    float alpha = 1.0f;
};
