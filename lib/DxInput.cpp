/*
 * Polls the keyboard and the pad through the platform's input devices and answers queries from the
 * copy it took. Init starts the devices first; each Update then replaces the copied state, and the
 * queries read only that copy. The fresh-press queries also change a latch per key or button, so
 * their answers depend on earlier calls.
 */
#include "lib/DxInput.hpp"

#include "core/Log.hpp"
#include "platform/Backends.hpp"

namespace {
constexpr std::int32_t kDeadZone = 500; // half the axis range; 500 itself is no direction

bool IsPadButton(int button) { return button >= 0 && button < platform::kPadButtonCount; }
} // namespace

DxInput::DxInput() : DxInput(platform::CreateInputDevices()) {}

DxInput::DxInput(std::unique_ptr<platform::InputDevices> devices) : devices_(std::move(devices)) {
    keyLatches_.fill(1);
    padLatches_.fill(1);
}

DxInput::~DxInput() = default; // the devices let go of the pad, the keyboard, then the system

bool DxInput::Init() {
    Log("DirectInput8 初期化開始\n");
    started_ = devices_->Start();
    if (!started_) return false;

    Log("\tキーボード...");
    keyboard_ = devices_->OpenKeyboard();
    Log(keyboard_ ? "OK\n" : "FAILED\n");

    Log("\tゲームパッド...");
    pad_ = devices_->OpenPad();
    Log(pad_ ? "OK\n" : "FAILED\n");

    Log("\t初期化完了\n\n");
    return true;
}

void DxInput::Update() {
    if (keyboard_) {
        keyState_.fill(0);
        const platform::ReadResult result = devices_->ReadKeyboard(keyState_);
        if (result != platform::ReadResult::Ok) {
            keyState_.fill(0); // this frame every key reads as released
            // The keyboard is taken back for the next Update; this frame stays released even when
            // that works.
            if (result == platform::ReadResult::InputLost) devices_->AcquireKeyboard();
        }
    }
    if (pad_) {
        padState_ = platform::PadState{};
        const platform::ReadResult result = devices_->ReadPad(padState_);
        if (result != platform::ReadResult::Ok) {
            padState_ = platform::PadState{};
            // The answer replaces pad_, so after a failed attempt Update leaves the pad alone
            // until Acquire finds one.
            if (result == platform::ReadResult::InputLost) pad_ = devices_->AcquirePad();
        }
    }
}

bool DxInput::IsKeyDown(std::uint8_t code) { return (keyState_[code] & 0x80) != 0; }

// The first query that finds the key down sets the latch and returns true; later ones return false
// until a query finds it up. A second caller in the same frame therefore gets false, and a release
// that no query saw gives no new press.
bool DxInput::IsKeyPressed(std::uint8_t code) {
    if (IsKeyDown(code)) {
        if (keyLatches_[code] == 0) {
            keyLatches_[code] = 1;
            return true;
        }
        return false;
    }
    keyLatches_[code] = 0;
    return false;
}

bool DxInput::IsPadButtonDown(int button) {
    if (!IsPadButton(button)) return false;
    return (padState_.buttons[static_cast<std::size_t>(button)] & 0x80) != 0;
}

bool DxInput::IsPadButtonPressed(int button) {
    // The range check comes before the latch is indexed, so an unknown button touches no memory
    // outside the array.
    if (!IsPadButton(button)) return false;
    std::uint8_t& latch = padLatches_[static_cast<std::size_t>(button)];
    if (IsPadButtonDown(button)) {
        if (latch == 0) {
            latch = 1;
            return true;
        }
        return false;
    }
    latch = 0;
    return false;
}

// Either pointer may be null to skip that axis. An x of -501 gives -1, while -500 gives 0.
void DxInput::GetPadDirection(int* dx, int* dy) {
    if (dx) *dx = padState_.x < -kDeadZone ? -1 : (padState_.x > kDeadZone ? 1 : 0);
    if (dy) *dy = padState_.y < -kDeadZone ? -1 : (padState_.y > kDeadZone ? 1 : 0);
}

bool DxInput::IsPadUp() { return padState_.y < -kDeadZone; }
bool DxInput::IsPadDown() { return padState_.y > kDeadZone; }
bool DxInput::IsPadLeft() { return padState_.x < -kDeadZone; }
bool DxInput::IsPadRight() { return padState_.x > kDeadZone; }

void DxInput::Acquire() {
    if (!started_) return;
    if (keyboard_) devices_->AcquireKeyboard();
    pad_ = devices_->AcquirePad(); // also picks up a pad plugged in since the start
    if (!pad_) padState_ = platform::PadState{}; // a pad pulled out holds nothing
}

void DxInput::Unacquire() {
    if (keyboard_) devices_->UnacquireKeyboard();
    if (pad_) devices_->UnacquirePad();
}
