#pragma once
#include <cstdint>
#include <functional>

namespace platform {

// The program's millisecond clock: 32 bits, wrapping about every 49.7 days.
// Differences are taken as unsigned 32-bit values, so they stay right across the wrap.
std::uint32_t Milliseconds();

// Elapsed milliseconds from `earlier` to `later`, correct across a wrap-around.
inline std::uint32_t ElapsedMs(std::uint32_t earlier, std::uint32_t later) { return later - earlier; }

// Tests replace the clock with their own; an empty function restores the real one.
void SetClockSource(std::function<std::uint32_t()> source);

// A clock a test can set and advance by hand; installs itself for its lifetime.
class FakeClock {
public:
    explicit FakeClock(std::uint32_t start = 0);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Set(std::uint32_t ms) { now_ = ms; }
    void Advance(std::uint32_t ms) { now_ += ms; }
    std::uint32_t Now() const { return now_; }

private:
    std::uint32_t now_;
};

} // namespace platform
