#pragma once
#include "object/ObjectBase.hpp"

#include <cstdint>

// An object with a place on the 640x480 field.
class ViewObject : public ObjectBase {
public:
    ViewObject() = default;

    virtual void SetPosition(float newX, float newY);

    // Kills the object once its box lies wholly outside the field with a 30-pixel margin.
    void KillIfOffScreen();

    float x = 0.0f;
    float y = 0.0f;
    std::int16_t centerOffsetX = 0;  // from (x, y) to the centre that others aim at
    std::int16_t centerOffsetY = 0;
    std::int32_t width = 16;         // the box, centred on (x, y)
    std::int32_t height = 16;
    std::uint8_t debrisCount = 0;    // debris pieces scattered when an enemy dies
};
