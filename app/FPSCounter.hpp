#pragma once
// The frame-rate counter: counts every presented frame and, once per period of at least
// 1000 ms on the millisecond clock, takes the count as the rate it shows in the top-left corner.
// The application owns it and calls Update and Draw itself; it sits in no object list.
#include <cstdint>

class FPSCounter {
public:
    FPSCounter();
    FPSCounter(const FPSCounter&) = delete;
    FPSCounter& operator=(const FPSCounter&) = delete;
    virtual ~FPSCounter() = default;

    virtual void Update();
    virtual void Draw();

    std::int32_t FrameCount() const { return frameCount_; }
    std::int32_t ShownRate() const { return shownRate_; }
    const char* Text() const { return text_; }

    // Where the object lists would put it (the counter joins the object model with these).
    static constexpr int kPriority = 0;
    static constexpr int kUpdateLevel = 255;

private:
    std::int32_t frameCount_ = 0;
    std::int32_t shownRate_ = 0;
    std::uint32_t lastTime_;
    char text_[32] = "0";
};
