#pragma once
// The frame-rate counter: counts every presented frame and, once per period of at least
// 1000 ms on the millisecond clock, takes the count as the rate it shows in the top-left corner.
// The application owns it and calls Update and Draw itself; it sits in no object list.
#include "object/ObjectBase.hpp"

#include <cstdint>

class FPSCounter : public ObjectBase {
public:
    FPSCounter();  // priority 0, update level 255

    void Update() override;
    void Draw() override;

    std::int32_t FrameCount() const { return frameCount_; }
    std::int32_t ShownRate() const { return shownRate_; }
    const char* Text() const { return text_; }

private:
    std::int32_t frameCount_ = 0;
    std::int32_t shownRate_ = 0;
    std::uint32_t lastTime_;
    char text_[32] = "0";
};
