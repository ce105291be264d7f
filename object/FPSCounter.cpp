/*
 * Counts calls of Update and, when a period is over, turns the count into text that Draw shows
 * until the next one ends.
 */
#include "object/FPSCounter.hpp"

#include "object/Text.hpp"
#include "platform/system/Clock.hpp"

#include <cstdio>

FPSCounter::FPSCounter() : lastTime_(platform::Milliseconds()) {
    priority = 0;
    updateLevel = 255;
}

void FPSCounter::Update() {
    ++frameCount_;
    const std::uint32_t now = platform::Milliseconds();
    if (platform::ElapsedMs(lastTime_, now) >= 1000) {
        // The new period starts at this frame's time, so a late frame's excess is not carried
        // over.
        lastTime_ = now;
        shownRate_ = frameCount_;
        frameCount_ = 0;
        std::snprintf(text_, sizeof text_, "%d", static_cast<int>(shownRate_));
    }
}

void FPSCounter::Draw() {
    DrawString(20, 1, text_, 1.0f);
    DrawString(70, 1, "FPS", 1.0f);
}
