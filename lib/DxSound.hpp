#pragma once
// The sound device: opened once at start-up; the effects and the music stream make their buffers
// on it. Effects reach it through the singleton pointer.
#include "platform/audio/Audio.hpp"

#include <cstdint>
#include <memory>

using SoundResult = platform::audio::Result; // 0 on success, the failing step's negative code otherwise

class DxSound {
public:
    DxSound();
    ~DxSound();
    DxSound(const DxSound&) = delete;
    DxSound& operator=(const DxSound&) = delete;

    // Opens the device for the window and sets the output to 44.1 kHz, 16-bit stereo.
    // 0 on success, otherwise the failing call's code.
    SoundResult Init(const void* window);

    // The device, shared with the music stream; null before a successful start.
    platform::audio::AudioDevice* DirectSound() const { return directSound_.get(); }

    // The one sound object, or null when there is none.
    static DxSound* GetInstance() { return instance_; }

    bool enabled = false; // effects may load and play

private:
    std::unique_ptr<platform::audio::AudioDevice> directSound_;
    bool primaryBuffer_ = false; // the output stream is open
    const void* window_ = nullptr;

    static DxSound* instance_;
};
