#pragma once
// A line of text in the second style that fades in and out by itself. All its work is done in
// Draw, so it keeps blinking while the world is paused or frozen.
#include "object/ViewObject.hpp"

#include <cstdint>
#include <string>

class BlinkString : public ViewObject {
public:
    BlinkString(int x, int y, std::string text);

    // One step of the blink, then the text at its alpha.
    void Draw() override;

    // The text's top-left point: its own, so the object's position stays at 0, 0.
    std::int32_t textX;
    std::int32_t textY;
    std::string text;
    float alpha = 0.0f;
    float speed = 0.75f;  // change of alpha per second, signed
};
