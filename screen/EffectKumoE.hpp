#pragma once
// One cloud of the ending, falling past the pillars at its depth: far clouds small and slow,
// near ones large and fast. It draws its cell of the cloud sheet the ending publishes.
#include "lib/Rect.hpp"
#include "object/ViewObject.hpp"

#include <cstdint>

class Image;

class EffectKumoE : public ViewObject {
public:
    // `cell` is 0, 1 or 2: the three cloud shapes on the sheet.
    EffectKumoE(float x, float y, float speed, float alpha, float scale, std::int32_t cell);

    // Falls by the speed (a negative rise); gone once wholly below the field.
    void Update() override;
    void Draw() override;

    float speed;
    float alpha;
    float scale;
    RECT cell;
};

// The ending's cloud sheet while the ending stands; null otherwise.
extern Image* endingCloudSheet;
