#pragma once
#include "platform/system/Override.hpp"

#include <cstdint>
#include <functional>

namespace platform {

// The program's millisecond clock: 32 bits, wrapping about every 49.7 days.
// Differences are taken as unsigned 32-bit values, so they stay right across the wrap.
std::uint32_t Milliseconds();

// Elapsed milliseconds from `earlier` to `later`, correct across a wrap-around.
inline std::uint32_t ElapsedMs(std::uint32_t earlier, std::uint32_t later) { return later - earlier; }

using ClockSource = std::function<std::uint32_t()>;

// While it lives, the clock reads `source` (tests); then the clock it replaced is back.
class ClockScope {
public:
    explicit ClockScope(ClockSource source);

private:
    ScopedOverride<ClockSource> override_;
};

// A clock a test can set and advance by hand; it is the program's clock for its lifetime.
class FakeClock {
public:
    explicit FakeClock(std::uint32_t start = 0);

    void Set(std::uint32_t ms) { now_ = ms; }
    void Advance(std::uint32_t ms) { now_ += ms; }
    std::uint32_t Now() const { return now_; }

private:
    std::uint32_t now_;
    ClockScope scope_;
};

} // namespace platform
