#pragma once
// The sound device: opened once at start-up; the effects and the music stream make their buffers
// on it. Effects reach it through the singleton pointer.
#include "platform/audio/Audio.hpp"

#include <cstdint>
#include <memory>

// A sound call's result as the game keeps it: 0 on success, otherwise the failing call's code
// (the negative numbers DirectSound gives its failures).
using SoundResult = std::int32_t;

// The code of a mixer's result.
constexpr SoundResult SoundCode(platform::audio::Result result) {
    using platform::audio::Result;
    switch (result) {
    case Result::Ok: return 0;
    case Result::Failed: break;
    case Result::OutOfMemory: return static_cast<SoundResult>(0x8007000Eu);
    case Result::InvalidParam: return static_cast<SoundResult>(0x80070057u);
    case Result::InvalidCall: return static_cast<SoundResult>(0x88780032u);
    case Result::BadFormat: return static_cast<SoundResult>(0x88780064u);
    case Result::NoDriver: return static_cast<SoundResult>(0x88780078u);
    case Result::BufferLost: return static_cast<SoundResult>(0x88780096u);
    }
    return static_cast<SoundResult>(0x80004005u); // the general failure
}

class DxSound {
public:
    DxSound();
    ~DxSound();
    DxSound(const DxSound&) = delete;
    DxSound& operator=(const DxSound&) = delete;

    // Opens the device and sets the output to 44.1 kHz, 16-bit stereo.
    // 0 on success, otherwise the failing call's code.
    SoundResult Init();

    // The device, shared with the music stream; null before a successful start.
    platform::audio::AudioDevice* DirectSound() const { return directSound_.get(); }

    // The one sound object, or null when there is none.
    static DxSound* GetInstance() { return instance_; }

    bool enabled = false; // effects may load and play

private:
    std::unique_ptr<platform::audio::AudioDevice> directSound_;

    static DxSound* instance_;
};
