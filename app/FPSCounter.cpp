#include "app/FPSCounter.hpp"

#include "platform/system/Clock.hpp"

#include <cstdio>

FPSCounter::FPSCounter() : lastTime_(platform::Milliseconds()) {}

void FPSCounter::Update() {
    ++frameCount_;
    const std::uint32_t now = platform::Milliseconds();
    if (platform::ElapsedMs(lastTime_, now) >= 1000) {
        lastTime_ = now;
        shownRate_ = frameCount_;
        frameCount_ = 0;
        std::snprintf(text_, sizeof text_, "%d", static_cast<int>(shownRate_));
    }
}

void FPSCounter::Draw() {
    // NOT YET WIRED: draws nothing until the text functions exist. It will draw Text() with
    // DrawString at (20, 1), alpha 1.0, then "FPS" with DrawString at (70, 1), alpha 1.0.
}
