#pragma once
// The first heroine's option ball: it follows her at an offset and fires a shot of its own every
// seventh frame of a volley attempt. It runs through a time stop.
#include "object/ViewObject.hpp"

#include <cstdint>

class FazBall : public ViewObject {
public:
    FazBall();

    void Update() override;
    void Draw() override;

    // A blast or a rapid shot into the world list once 0.1 s have passed since the last.
    void FireBlast();
    void FireRapid();

    float fireTimer = 0.0f;
    std::int32_t offsetX = -14;  // where it follows, from the heroine's (x, y)
    std::int32_t offsetY = -22;
    bool rapid = false;          // the last shot was rapid: it hugs her

private:
    template <class Shot>
    void Fire();
};
