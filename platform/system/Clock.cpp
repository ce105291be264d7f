#include "platform/system/Clock.hpp"

#include <chrono>

namespace platform {
namespace {

std::function<std::uint32_t()>& Source() {
    static std::function<std::uint32_t()> source;
    return source;
}

std::uint32_t SteadyMilliseconds() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

} // namespace

std::uint32_t Milliseconds() {
    const auto& source = Source();
    return source ? source() : SteadyMilliseconds();
}

void SetClockSource(std::function<std::uint32_t()> source) { Source() = std::move(source); }

FakeClock::FakeClock(std::uint32_t start) : now_(start) {
    SetClockSource([this] { return now_; });
}

FakeClock::~FakeClock() { SetClockSource({}); }

} // namespace platform
