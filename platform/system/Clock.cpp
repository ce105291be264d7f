/*
 * Gives milliseconds from the installed source, or from the steady clock when that source is
 * empty; scopes replace the single static source.
 */
#include "platform/system/Clock.hpp"

#include <chrono>

namespace platform {
namespace {

ClockSource& Source() {
    static ClockSource source;
    return source;
}

std::uint32_t SteadyMilliseconds() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Keeps the low 32 bits, so 4294967296 ms reads as 0.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

} // namespace

std::uint32_t Milliseconds() {
    const auto& source = Source();
    return source ? source() : SteadyMilliseconds();
}

ClockScope::ClockScope(ClockSource source) : override_(Source(), std::move(source)) {}

FakeClock::FakeClock(std::uint32_t start) : now_(start), scope_([this] { return now_; }) {}

} // namespace platform
