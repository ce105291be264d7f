#pragma once
// A cloud of the lake's sky, drawn from the stage's cloud sheet and, with effects on, mirrored in
// the water below the horizon at half its alpha. It falls behind with the scenery scroll and
// drifts by its own speed; deep clouds sit low, small and nearly still.
#include "lib/Rect.hpp"
#include "object/ViewObject.hpp"

#include <cstdint>

class EffectKumo3 : public ViewObject {
public:
    // `kind` 0 to 2 picks a row of the sheet; -1 draws it from GameRandom.
    EffectKumo3(float x, float y, float drift, float alpha, float scale, std::int32_t kind);

    void Update() override;
    void Draw() override;

    float drift;  // px a frame, added to x
    float alpha;
    float scale;
    RECT source{};
    RECT mirror{};  // the source upside down: top and bottom swapped
};

// A cloud at a random depth: 11 draws of GameRandom for the stream (it enters at 768 + 2 × depth),
// 12 for one of the opening sky (a random x on the field plus 2 × depth), the kind drawn last.
EffectKumo3* MakeLakeCloud(bool streamed);
