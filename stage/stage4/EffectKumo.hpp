#pragma once
// A cloud of the stage-4 sky: one row of the cloud sheet, scaled, drifting left at its own speed
// behind the scroll, and gone once it has left the field on the left.
#include "lib/Rect.hpp"
#include "object/ViewObject.hpp"

class Image;

class EffectKumo : public ViewObject {
public:
    // `kind` 0 to 2 picks the sheet's row; -1 draws it from GameRandom.
    EffectKumo(float x, float y, float drift, float alpha, float scale, int kind);

    void Update() override;
    // Through the stage's cloud sheet (kumoImage); nothing when there is none.
    void Draw() override;

    float drift;  // px a frame, added to x
    float alpha;
    float scale;
    RECT source;
};

// The running stage 4's cloud sheet; null while no stage 4 lives.
extern Image* kumoImage;
