#pragma once
#include "platform/input/InputDevices.hpp"

#include <array>
#include <cstdint>
#include <memory>

// The keyboard and the first game pad, read once per frame. Answers held and fresh-press
// queries for keys and pad buttons and the pad's four directions on the state of the last
// Update; with no device (or no focus) everything reads as released.
class DxInput {
public:
    // The devices chosen at start (SDL, or the scripted ones without a display).
    DxInput();
    explicit DxInput(std::unique_ptr<platform::InputDevices> devices);
    virtual ~DxInput();
    DxInput(const DxInput&) = delete;
    DxInput& operator=(const DxInput&) = delete;

    // Starts the devices and writes the input block of the log. False only when the input
    // system itself cannot start. The window is the one SDL reports as focused.
    virtual bool Init();
    virtual void Update();

    virtual bool IsKeyDown(std::uint8_t code);
    virtual bool IsKeyPressed(std::uint8_t code);
    virtual bool IsPadButtonDown(int button);
    virtual bool IsPadButtonPressed(int button);
    virtual void GetPadDirection(int* dx, int* dy);
    virtual bool IsPadUp();
    virtual bool IsPadDown();
    virtual bool IsPadLeft();
    virtual bool IsPadRight();
    virtual void Acquire();
    virtual void Unacquire();

    platform::InputDevices& Devices() { return *devices_; }

private:
    std::unique_ptr<platform::InputDevices> devices_;
    bool started_ = false;
    bool keyboard_ = false;
    bool pad_ = false;
    platform::KeyboardState keyState_{};
    platform::PadState padState_{};
    // A press counts once the key or button has been seen released: all start as "seen held".
    std::array<std::uint8_t, platform::kKeyCount> keyLatches_;
    std::array<std::uint8_t, platform::kPadButtonCount> padLatches_;
};
