#pragma once
#include "platform/input/InputDevices.hpp"

#include <functional>

struct _SDL_Joystick;

namespace platform {

// Keyboard state from SDL's scan codes, the first pad as an SDL joystick (axes 0 and 1, buttons
// 0 to 31). The keyboard state is the one SDL keeps from the events the window layer pumps.
class SdlInput final : public InputDevices {
public:
    // `hasFocus` answers whether the game's window has the input focus (by default: whether any
    // window of the process has the keyboard focus).
    explicit SdlInput(std::function<bool()> hasFocus = {});
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    bool Start() override;
    bool OpenKeyboard() override;
    bool OpenPad() override;
    ReadResult ReadKeyboard(KeyboardState& state) override;
    ReadResult ReadPad(PadState& state) override;
    void AcquireKeyboard() override;
    bool AcquirePad() override;
    void UnacquireKeyboard() override;
    void UnacquirePad() override;

private:
    bool OpenFirstPad();
    void ClosePad();

    std::function<bool()> hasFocus_;
    bool eventsStarted_ = false;
    bool joystickStarted_ = false;
    bool keyboardOpen_ = false;
    bool keyboardUnacquired_ = false;
    _SDL_Joystick* pad_ = nullptr;
    bool padUnacquired_ = false;
};

} // namespace platform
