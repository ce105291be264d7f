#pragma once
// One short sound, read whole from a WAV file into one static buffer. Playing it again cuts it
// off and starts it from the beginning; PlayAt pans it by the screen x of whatever made it.
#include "platform/audio/Audio.hpp"

#include <cstdint>
#include <memory>
#include <string>

class SoundEffect {
public:
    SoundEffect() = default;
    ~SoundEffect();
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;

    bool Load(const char* file);
    void Play();
    void SetPanFromX(float x);
    void PlayAt(float x) {
        SetPanFromX(x);
        Play();
    }

    const platform::audio::SoundBuffer* Buffer() const { return buffer_.get(); }
    std::int32_t Pan() const { return pan_; }
    std::int32_t Volume() const { return volume_; }
    // How many times the sound has been started since it was loaded.
    std::uint32_t Plays() const { return plays_; }

    // The pan for a screen x: the left edge −2500, the centre 0, the right edge 2500.
    static std::int32_t PanFromX(float x);

private:
    std::shared_ptr<platform::audio::SoundBuffer> buffer_;
    std::string fileName_;
    std::int32_t volume_ = 0;
    std::int32_t pan_ = 0;
    std::uint32_t plays_ = 0;
};
