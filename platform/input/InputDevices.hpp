#pragma once
#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kKeyCount = 256;
inline constexpr int kPadButtonCount = 32;
inline constexpr int kAxisMin = -1000;
inline constexpr int kAxisMax = 1000;

// One byte per key code (see KeyCodes.hpp); the top bit set means held.
using KeyboardState = std::array<std::uint8_t, kKeyCount>;

// What the game reads of a pad: the X and Y axes in kAxisMin..kAxisMax and 32 button bytes
// (top bit set means held). Hats and the other axes are not read.
struct PadState {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::array<std::uint8_t, kPadButtonCount> buttons{};
};

enum class ReadResult {
    Ok,
    InputLost,   // the device lost its acquisition (focus taken, pad pulled out): acquire again
    NotAcquired, // the device was unacquired on purpose, or is not there
};

// The keyboard and the first game pad. A failed read leaves the state it was given untouched;
// the caller zeroes it first. Keyboard and pad read only while the game's window has the focus.
class InputDevices {
public:
    virtual ~InputDevices() = default;

    // Starts the input system; false: no device can be used at all.
    virtual bool Start() = 0;
    // Sets up and acquires the keyboard; false: there is none.
    virtual bool OpenKeyboard() = 0;
    // Sets up and acquires the first pad that can be opened; false: none is attached.
    virtual bool OpenPad() = 0;

    virtual ReadResult ReadKeyboard(KeyboardState& state) = 0;
    // Polls the pad, then reads it.
    virtual ReadResult ReadPad(PadState& state) = 0;

    virtual void AcquireKeyboard() = 0;
    // Acquires the pad; a pad that was pulled out is let go and the first attached one, if any,
    // is opened in its place (so a pad plugged in later is picked up). True when a pad is open.
    virtual bool AcquirePad() = 0;
    virtual void UnacquireKeyboard() = 0;
    virtual void UnacquirePad() = 0;
};

// An SDL axis value (−32768..32767) on the pad range −1000..1000, end to end.
std::int32_t ScaleAxis(std::int32_t raw);

} // namespace platform
