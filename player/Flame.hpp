#pragma once
// One flame of the golem's burning ground: it rises and dims through eight cells of five frames,
// burns every enemy object under it once, on its 31st update, and goes on its 41st.
#include "lib/Rect.hpp"
#include "object/ViewObject.hpp"

#include <cstdint>

class Image;

class Flame : public ViewObject {
public:
    // Draws its angle from the shared random source.
    Flame(float x, float y, float rise);

    void Update() override;
    void Draw() override;
    void FoldDigest(Digest& digest) const override;

    Image* image = nullptr;  // "GolemFrame"
    float rise;              // px per frame
    float alpha = 0.5f;
    float scale = 2.0f;
    float angle;
    std::int32_t frameCounter = -1;
    std::int32_t cell = 0;
    RECT sourceRect{0, 64, 64, 128};

private:
    // 1000 damage to every enemy object of the world list under its 128 x 128 box, each at most
    // once per 30 frames whatever the flames that overlap it.
    void Burn();
};
