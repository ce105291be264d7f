#pragma once
// The maker's logo that opens every title visit: the mark and "presents" come in tall and
// settle while they fade in, then widen and flatten into a line as they fade out; after that
// the title's letters fly. A confirm press skips straight to the menu.
#include "lib/Image.hpp"
#include "object/BoundedFloat.hpp"
#include "object/ViewObject.hpp"

#include <cstdint>

class TitleScreen;

class Tolvenmark : public ViewObject {
public:
    explicit Tolvenmark(TitleScreen* owner);

    void Update() override;
    void Draw() override;

    // The whole picture stretched onto a width × height quad about (x, y), squeezed by how far
    // it has faded: tall while appearing, wide and flat while leaving.
    void DrawStretched(float x, float y, std::int32_t width, std::int32_t height, Image* picture, float alpha,
                       bool leaving);

    // Frames of fading in; the fade-out starts on this frame.
    static constexpr std::int32_t kFadeOutFrame = 276;

    TitleScreen* owner;
    std::int32_t frames = 0;
    BoundedFloat logoAlpha{0.0f, 0.0f, 1.0f};
    BoundedFloat presentsAlpha{0.0f, 0.0f, 1.0f};
    Image logoImage;
    Image presentsImage;
};
