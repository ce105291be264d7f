#pragma once
// An item: it drifts in a straight line, bouncing off the edges of the field for twenty seconds,
// and takes effect when the heroine touches it. Each kind draws itself and gives its own effect.
#include "lib/Rect.hpp"
#include "object/BoundedFloat.hpp"
#include "object/ViewObject.hpp"

#include <cstdint>

class Item : public ViewObject {
public:
    // At (x, y), flying at 2 px a frame in the direction `angle` (radians).
    Item(float x, float y, float angle);

    void Update() override;
    // What the item does for the heroine who picks it up.
    virtual void OnCollect() = 0;

    std::int32_t age = 0;  // updates so far; the item bounces while it is below 1200
    float vx;
    float vy;
    bool blinkRising = true;
    BoundedFloat blinkAlpha{0.0f, 0.0f, 1.0f};  // alpha of the glowing layer

protected:
    // The base layer, then the glow at the blink's alpha, from the item picture of the bank.
    void DrawLayers(const RECT& base, const RECT& glow);
    // One cell of the item picture at the truncated position, unscaled and unturned.
    void DrawCell(const RECT& cell, float alpha, int blend);
};
