#pragma once
#include "platform/input/InputDevices.hpp"

namespace platform {

// Devices whose state a test sets frame by frame: keys held, the pad's axes and buttons, the
// window's focus, a pad plugged in or pulled out, a device that loses its acquisition.
class ScriptedInput final : public InputDevices {
public:
    // What the devices are like before the game starts them.
    bool startFails = false;    // the input system does not start
    bool keyboardFails = false; // no keyboard can be set up
    bool padAttached = false;   // a pad is plugged in

    // The held keys and the pad, as the next reads see them.
    void Hold(std::uint8_t code, bool held = true) { keys_[code] = held ? 0x80 : 0; }
    void Release(std::uint8_t code) { Hold(code, false); }
    void ReleaseAll() { keys_.fill(0); pad_ = PadState{}; }
    void SetAxes(std::int32_t x, std::int32_t y) { pad_.x = x; pad_.y = y; }
    // Buttons outside 0..31 do not exist on the pad and are ignored.
    void HoldButton(int button, bool held = true);
    void SetFocus(bool focused) { focused_ = focused; }
    // The next keyboard read reports the input lost, until the keyboard is acquired again.
    void LoseKeyboard() { keyboardLost_ = true; }

    // What the game did with the devices.
    bool keyboardOpen() const { return keyboardOpen_; }
    bool padOpen() const { return padOpen_; }
    int keyboardAcquires() const { return keyboardAcquires_; }
    int padAcquires() const { return padAcquires_; }

    bool Start() override;
    bool OpenKeyboard() override;
    bool OpenPad() override;
    ReadResult ReadKeyboard(KeyboardState& state) override;
    ReadResult ReadPad(PadState& state) override;
    void AcquireKeyboard() override;
    bool AcquirePad() override;
    void UnacquireKeyboard() override { keyboardUnacquired_ = true; }
    void UnacquirePad() override { padUnacquired_ = true; }

private:
    KeyboardState keys_{};
    PadState pad_{};
    bool started_ = false;
    bool focused_ = true;
    bool keyboardOpen_ = false;
    bool keyboardLost_ = false;
    bool keyboardUnacquired_ = false;
    bool padOpen_ = false;
    bool padUnacquired_ = false;
    int keyboardAcquires_ = 0;
    int padAcquires_ = 0;
};

} // namespace platform
