/*
 * Produces one command byte for each frame of play and keeps the record those bytes are stored in
 * or replayed from. GetButtons takes the byte from the record, the benchmark script or the
 * devices, as source_ says, and moves the read position on in all three cases. LiveButtons merges
 * keyboard and pad through the bindings read at construction. A replay needs ResetRecord first and
 * LoadReplay second, since the reset empties the record.
 */
#include "lib/myInput.hpp"

#include "core/Log.hpp"
#include "core/Settings.hpp"
#include "platform/input/KeyCodes.hpp"

#include <cstdio>
#include <limits>
#include <vector>

namespace {
constexpr std::int32_t kBenchCycle = 550;
} // namespace

myInput::myInput() { ReadControlSettings(); }

myInput::myInput(std::unique_ptr<platform::InputDevices> devices) : DxInput(std::move(devices)) {
    ReadControlSettings();
}

myInput::~myInput() = default;

void myInput::ReadControlSettings() {
    // Only the low byte of a setting is kept, to fit the one-byte bindings.
    auto code = [](const char* key, int fallback) {
        return static_cast<std::uint8_t>(LowByte(ReadIniInt("Control", key, fallback)));
    };
    KeyShot = code("KeyShot", 44);
    KeySub = code("KeySub", 45);
    KeyBom = code("KeyBom", 46);
    KeyBoost = code("KeyBoost", 47);
    JoyShot = code("JoyShot", 48);
    JoySub = code("JoySub", 49);
    JoyBom = code("JoyBom", 50);
    JoyBoost = code("JoyBoost", 51);
}

// Calls outside these ranges press nothing: 210 to 299, for example, is a pause between two uses
// of Sub.
InputByte myInput::BenchScript(std::int32_t n) {
    if (n >= 100 && n <= 199) return input_bits::Shot;
    if (n >= 200 && n <= 209) return input_bits::Sub;
    if (n >= 300 && n <= 319) return input_bits::Sub;
    if (n >= 340 && n <= 399) return input_bits::Shot;
    if (n >= 450 && n <= 549) return input_bits::Shot;
    return 0;
}

InputByte myInput::LiveButtons() {
    using namespace input_bits;
    namespace key = platform::key;
    // Key and pad are joined per command, and opposite directions may both be set. Up on the pad
    // with the Shot key gives 0x01 | 0x10 = 0x11.
    InputByte byte = 0;
    if (IsKeyDown(key::Up) || IsPadUp()) byte |= Up;
    if (IsKeyDown(key::Down) || IsPadDown()) byte |= Down;
    if (IsKeyDown(key::Left) || IsPadLeft()) byte |= Left;
    if (IsKeyDown(key::Right) || IsPadRight()) byte |= Right;
    if (IsKeyDown(KeyShot) || IsPadButtonDown(JoyShot)) byte |= Shot;
    if (IsKeyDown(KeySub) || IsPadButtonDown(JoySub)) byte |= Sub;
    if (IsKeyDown(KeyBom) || IsPadButtonDown(JoyBom)) byte |= Bom;
    if (IsKeyDown(KeyBoost) || IsPadButtonDown(JoyBoost)) byte |= Boost;
    return byte;
}

InputByte myInput::GetButtons() {
    InputByte byte = 0;
    if (source_ == InputSource::Demo) {
        // A record of 3 bytes answers the first three calls after a reset; from the fourth on the
        // byte stays 0.
        if (static_cast<std::size_t>(readIndex_) < record_.size())
            byte = record_[static_cast<std::size_t>(readIndex_)];
    } else if (source_ == InputSource::Bench) {
        // Counted before use, so the script sees 1 to 550. After call 550 the counter returns to 0
        // and the next call is 1 again.
        ++benchFrame_;
        byte = BenchScript(benchFrame_);
        if (benchFrame_ >= kBenchCycle) benchFrame_ = 0;
    } else {
        byte = LiveButtons();
        record_.push_back(byte);
    }
    // The position only counts up; it stops short of overflowing on a game left running for years.
    if (readIndex_ < std::numeric_limits<std::int32_t>::max()) ++readIndex_;
    return byte;
}

// Leaves readIndex_ alone: without a reset beforehand the demo would start in the middle.
void myInput::LoadReplay(const char* path) {
    record_.clear();
    if (!path) return;
    std::FILE* file = std::fopen(path, "rb");
    if (!file) { // no demo: it plays with input 0 throughout
        Log("demo %s cannot be read: it plays with no input\n", path);
        return;
    }
    // Bytes are gathered here first, so that a read error halfway leaves the record empty and not
    // cut short.
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) { // a file that cannot be read whole (a folder, say) plays as no demo
        Log("demo %s cannot be read: it plays with no input\n", path);
        return;
    }
    record_.assign(bytes.begin(), bytes.end());
}

void myInput::ResetRecord() {
    record_.clear();
    readIndex_ = 0;
    benchFrame_ = 0;
}

bool myInput::ConfirmPressed() {
    // Evaluation stops at the first true test, so the order decides which press is consumed.
    return IsKeyPressed(KeyShot) || IsPadButtonPressed(JoyShot) || IsKeyPressed(platform::key::Enter);
}

bool myInput::IsDownHeld() { return IsKeyDown(platform::key::Down) || IsPadDown(); }
bool myInput::IsRightHeld() { return IsKeyDown(platform::key::Right) || IsPadRight(); }
