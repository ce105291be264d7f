/*
 * Reads keyboard and pad through SDL and turns failures into the interface's read results. Start
 * must succeed before either device opens, and the joystick subsystem is started only when a pad
 * is first asked for. Unacquiring just sets a flag that the reads check, while the SDL handle
 * stays open. Since SDL may be shut down elsewhere first, the subsystem's state is checked before
 * the pad pointer is handed to SDL.
 */
#include "platform/input/SdlInput.hpp"

#include "platform/input/KeyCodes.hpp"

#include <SDL.h>

#include <algorithm>

namespace platform {

std::int32_t ScaleAxis(std::int32_t raw) {
    const std::int64_t clamped = std::clamp<std::int64_t>(raw, -32768, 32767);
    const std::int64_t span = kAxisMax - kAxisMin;
    // Shifts to 0..65535, scales to 0..2000, then moves down to start at −1000. Raw 0 gives 32768
    // × 2000 / 65535 = 1000, so exactly 0; raw −1 gives 999, so −1. Multiplying before dividing
    // keeps the precision.
    return static_cast<std::int32_t>(kAxisMin + (clamped + 32768) * span / 65535);
}

SdlInput::SdlInput(std::function<bool()> hasFocus) : hasFocus_(std::move(hasFocus)) {
    if (!hasFocus_) hasFocus_ = [] { return SDL_GetKeyboardFocus() != nullptr; };
}

SdlInput::~SdlInput() {
    // The pad first, then the keyboard, then the input system itself.
    ClosePad();
    keyboardOpen_ = false;
    // Only subsystems this object started are quit, since SDL counts the starts of each.
    if (joystickStarted_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    if (eventsStarted_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

bool SdlInput::Start() {
    if (eventsStarted_) return true;
    eventsStarted_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    return eventsStarted_;
}

bool SdlInput::OpenKeyboard() {
    // SDL keeps a keyboard state only while its video subsystem (the window) runs.
    keyboardOpen_ = eventsStarted_ && SDL_WasInit(SDL_INIT_VIDEO) != 0;
    keyboardUnacquired_ = false;
    return keyboardOpen_;
}

bool SdlInput::OpenPad() {
    if (!eventsStarted_) return false;
    if (!joystickStarted_) joystickStarted_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    if (!joystickStarted_) return false;
    return OpenFirstPad();
}

bool SdlInput::OpenFirstPad() {
    // The earlier handle is closed first, so reopening does not leave two. Indexes that fail to
    // open are skipped, and pad_ ends null if none opens.
    ClosePad();
    SDL_JoystickUpdate(); // takes note of pads plugged in since the last look
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index) {
        pad_ = SDL_JoystickOpen(index);
        if (pad_) break;
    }
    padUnacquired_ = false;
    return pad_ != nullptr;
}

void SdlInput::ClosePad() {
    // When SDL was shut down first it has closed the pad itself.
    if (pad_ && SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_JoystickClose(pad_);
    pad_ = nullptr;
}

ReadResult SdlInput::ReadKeyboard(KeyboardState& state) {
    if (!keyboardOpen_ || keyboardUnacquired_) return ReadResult::NotAcquired;
    SDL_PumpEvents();
    if (!hasFocus_()) return ReadResult::InputLost;
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    if (!keys) return ReadResult::NotAcquired;
    for (int scancode = 0; scancode < count; ++scancode) {
        // Only held keys are written; a released key keeps whatever the caller passed in, so a
        // state that was not zeroed would show it as still held.
        if (!keys[scancode]) continue;
        const std::uint8_t code = KeyCodeOfScancode(scancode);
        if (code != 0) state[code] = 0x80;
    }
    return ReadResult::Ok;
}

ReadResult SdlInput::ReadPad(PadState& state) {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) pad_ = nullptr; // SDL was shut down under us
    if (!pad_ || padUnacquired_) return ReadResult::NotAcquired;
    SDL_JoystickUpdate();
    if (!SDL_JoystickGetAttached(pad_)) return ReadResult::InputLost;
    if (!hasFocus_()) return ReadResult::InputLost;
    const int axes = SDL_JoystickNumAxes(pad_);
    // A pad with fewer axes or buttons leaves the remaining fields as they came in.
    if (axes > 0) state.x = ScaleAxis(SDL_JoystickGetAxis(pad_, 0));
    if (axes > 1) state.y = ScaleAxis(SDL_JoystickGetAxis(pad_, 1));
    const int buttons = std::min(SDL_JoystickNumButtons(pad_), kPadButtonCount);
    for (int button = 0; button < buttons; ++button)
        state.buttons[static_cast<std::size_t>(button)] = SDL_JoystickGetButton(pad_, button) ? 0x80 : 0;
    return ReadResult::Ok;
}

void SdlInput::AcquireKeyboard() {
    if (keyboardOpen_) keyboardUnacquired_ = false;
}

bool SdlInput::AcquirePad() {
    if (!joystickStarted_ || !SDL_WasInit(SDL_INIT_JOYSTICK)) {
        pad_ = nullptr;
        return false;
    }
    if (pad_ && !SDL_JoystickGetAttached(pad_)) ClosePad();
    if (!pad_) return OpenFirstPad();
    padUnacquired_ = false;
    return true;
}

void SdlInput::UnacquireKeyboard() { keyboardUnacquired_ = true; }
void SdlInput::UnacquirePad() { padUnacquired_ = true; }

} // namespace platform
