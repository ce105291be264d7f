/*
 * Answers the input interface from plain flags and stored states instead of hardware. Opening
 * depends on a successful start. Reads check the open and unacquired flags before loss or focus,
 * so a device let go on purpose reports NotAcquired even without focus. Acquiring an open device
 * lifts its unacquired flag and adds to a counter.
 */
#include "platform/input/ScriptedInput.hpp"

namespace platform {

void ScriptedInput::HoldButton(int button, bool held) {
    if (button < 0 || button >= kPadButtonCount) return;
    pad_.buttons[static_cast<std::size_t>(button)] = held ? 0x80 : 0;
}

bool ScriptedInput::Start() {
    started_ = !startFails;
    return started_;
}

bool ScriptedInput::OpenKeyboard() {
    keyboardOpen_ = started_ && !keyboardFails;
    // The open flag must be set first, as AcquireKeyboard does nothing on a closed keyboard; a
    // successful opening therefore counts as one acquisition.
    if (keyboardOpen_) AcquireKeyboard();
    return keyboardOpen_;
}

bool ScriptedInput::OpenPad() {
    padOpen_ = started_ && padAttached;
    if (padOpen_) AcquirePad();
    return padOpen_;
}

ReadResult ScriptedInput::ReadKeyboard(KeyboardState& state) {
    if (!keyboardOpen_ || keyboardUnacquired_) return ReadResult::NotAcquired;
    if (keyboardLost_ || !focused_) return ReadResult::InputLost;
    state = keys_;
    return ReadResult::Ok;
}

ReadResult ScriptedInput::ReadPad(PadState& state) {
    if (!padOpen_ || padUnacquired_) return ReadResult::NotAcquired;
    if (!padAttached || !focused_) return ReadResult::InputLost;
    state = pad_;
    return ReadResult::Ok;
}

void ScriptedInput::AcquireKeyboard() {
    if (!keyboardOpen_) return;
    ++keyboardAcquires_;
    keyboardUnacquired_ = false;
    keyboardLost_ = false;
}

bool ScriptedInput::AcquirePad() {
    if (!started_) return false;
    padOpen_ = padAttached; // a pulled-out pad is let go, a newly plugged one is opened
    if (!padOpen_) return false;
    ++padAcquires_;
    padUnacquired_ = false;
    return true;
}

} // namespace platform
