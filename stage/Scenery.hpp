#pragma once
// What the stages' scenery is built from: pictures loaded with their drawing centre at the top-left
// corner, the pictures found by key at each draw (lib/Pictures.hpp), and the base of a scenery
// piece in the world list, which holds its stage screen and drifts with the screen's scroll.
#include "lib/Pictures.hpp"
#include "object/ViewObject.hpp"

#include <cstdint>

class Image;

// Loads `file` into `image` under `key`, its rectangle 0,0-width,height and its centre the
// top-left corner.
void LoadCornered(Image& image, const char* key, const char* file, int width, int height, bool mip = false);

// A piece of scenery that moves with its screen's scroll: `drift` times the screen's
// `scrollSpeed` across and, for a screen that climbs or sinks, times its `riseSpeed` down, in px
// a frame. The screen owns the world list the piece lives in, so it outlives every piece.
template <class Screen>
class SceneryPiece : public ViewObject {
public:
    SceneryPiece(Screen* screen, float x, float y, std::int32_t priority, float drift = 1.0f)
        : screen(screen), drift(drift) {
        this->x = x;
        this->y = y;
        this->priority = priority;
    }

    Screen* screen;
    float drift;

protected:
    // One frame of the scroll.
    void Drift() {
        x += screen->scrollSpeed * drift;
        if constexpr (requires { screen->riseSpeed; }) y += screen->riseSpeed * drift;
    }
};
