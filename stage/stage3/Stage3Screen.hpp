#pragma once
// Stage 3: over a lake under a wide sky. A tile-map landscape scrolls in front of a fixed sky,
// far mountains and perspective clouds are mirrored in a half-transparent water surface, and
// whatever dips into the water at the bottom edge splashes. From the boss event on, everything
// but the sky speeds up to fifteen times while the serpent fights.
#include "lib/Image.hpp"
#include "stage/StageScreen.hpp"

#include <cstdint>

class ViewMap;

class Stage3Screen : public StageScreen {
public:
    Stage3Screen();
    // The stage-wide picture pointers go with their pictures.
    ~Stage3Screen() override;

    // 10: the serpent enters (once) and the scroll starts its ramp; the rest spawn as usual.
    void OnEvent(int id, int row) override;
    // The ramp, the scenery scroll, the cloud stream and the splashes.
    void UpdateBackground() override;
    // The sky alone: everything else of the scenery is a world object.
    void DrawBackground() override;

    // One splash walk over the world list: a spray for every field object that dips into the
    // water line.
    void MakeSplashes();
    // A cloud of the stream, entering beyond the right edge.
    void StreamCloud();

    std::int32_t rampOn = 0;      // 1 from the boss event
    Image sky;
    Image spray;
    Image cloud;
    Image serpentBody;            // "SerpentBody"
    Image serpentFin;             // "SerpentFin"
    float cloudTimer = 0.0f;
    std::int32_t sprayCounter = 0;
    std::int32_t sprayPeriod = 10;
    float speed = 1.0f;           // px a frame of the tile map, and the factor of the scenery's speeds
    ViewMap* viewMap = nullptr;   // owned by the world list
};

// The stage's spray and cloud pictures while a stage 3 lives; null otherwise.
extern Image* sprayImage;
extern Image* cloudImage;
