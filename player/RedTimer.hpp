#pragma once
// The third heroine's bomb: time stands still while it lives. The stage then runs only what may
// move through a time stop, the field is tinted red and a clock shows. Her Control ticks it.
#include "player/BomTask.hpp"

#include <cstdint>

class RedTimer : public BomTask {
public:
    // Sets the stage's time-stop flag.
    explicit RedTimer(std::int32_t frames);

    void Draw() override;

    // One frame of the stop: the portrait slides; after the last frame the stop ends.
    void Tick();
    // Ends the stop at once: the flag cleared, the timer killed. Only the first call acts.
    void End();

    std::int32_t framesLeft;
};
