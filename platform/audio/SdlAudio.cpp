/*
 * Plays the mixer's output through an SDL audio device. CreateSdlAudioDevice starts SDL's audio
 * subsystem and hands over the object; OpenOutput opens the device, which SDL leaves paused, and
 * SetOutputFormat sets it running once the format agrees. From then on SDL calls Callback on its
 * own thread, and Callback passes the buffer to the inherited Mix.
 */
#include "platform/audio/SdlAudio.hpp"

#include <SDL.h>

namespace platform::audio {
namespace {

constexpr std::uint16_t kCallbackFrames = 1024;

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() : AudioDevice(kCallbackFrames) {}
    ~SdlAudioDevice() override {
        // Closing here, before the base part is destroyed, matters because Callback runs Mix on
        // this object.
        if (device_ != 0) SDL_CloseAudioDevice(device_); // no callback runs after this
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Result OpenOutput() override {
        if (device_ != 0) return Result::Ok;
        SDL_AudioSpec want{};
        want.freq = static_cast<int>(kOutputRate);
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = kCallbackFrames;
        want.callback = &SdlAudioDevice::Callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // With no changes allowed, Callback can count on 16-bit stereo whatever the hardware
        // takes.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0); // SDL converts to the hardware
        if (device_ == 0) return Result::NoDriver;
        SetWriteLead(have.samples != 0 ? have.samples : kCallbackFrames);
        return Result::Ok;
    }

    Result SetOutputFormat(const WaveFormat& f) override {
        if (device_ == 0) return Result::InvalidCall;
        const WaveFormat out = OutputFormat();
        if (f.formatTag != out.formatTag || f.channels != out.channels || f.samplesPerSec != out.samplesPerSec ||
            f.bitsPerSample != out.bitsPerSample || f.blockAlign != out.blockAlign)
            return Result::BadFormat;
        // Zero means unpause: the first callbacks can come from here on.
        SDL_PauseAudioDevice(device_, 0);
        return Result::Ok;
    }

private:
    static void Callback(void* self, Uint8* stream, int length) {
        // A stereo frame of 16-bit samples takes 4 bytes, so 4096 bytes are 1024 frames.
        static_cast<SdlAudioDevice*>(self)->Mix(reinterpret_cast<std::int16_t*>(stream),
                                                static_cast<std::uint32_t>(length) / 4);
    }

    SDL_AudioDeviceID device_ = 0;
};

} // namespace

Result CreateSdlAudioDevice(std::unique_ptr<AudioDevice>* out) {
    // Pairs with SDL_QuitSubSystem in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Result::NoDriver;
    *out = std::make_unique<SdlAudioDevice>();
    return Result::Ok;
}

} // namespace platform::audio
