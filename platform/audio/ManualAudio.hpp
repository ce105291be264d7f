#pragma once
// The headless output: nothing is mixed until a test advances the device by a number of frames.
// Between steps it waits until whoever owns a playing streaming buffer has answered the
// notifications of the last step, so what a decoder thread writes lands at exact positions.
#include "platform/Backends.hpp"
#include "platform/audio/Audio.hpp"

namespace platform::audio {

class ManualAudioDevice final : public AudioDevice {
public:
    ManualAudioDevice() : AudioDevice(0) {}

    Result OpenOutput() override;
    Result SetOutputFormat(const WaveFormat& format) override;

    // Mixes `frames` stereo frames in steps of at most `kStep`; the samples are appended to `out`
    // when one is given. False, and nothing more mixed, when a streaming buffer's owner did not
    // answer its notifications within `kSettleMs`.
    bool Advance(std::uint32_t frames, std::vector<std::int16_t>* out = nullptr);
    using AudioDevice::LoseBuffers;

    static constexpr std::uint32_t kStep = 441; // 10 ms
    static constexpr std::uint32_t kSettleMs = 3000;

    // Results the two output calls give, for tests of start-up failures.
    Result openResult = Result::Ok;
    Result formatResult = Result::Ok;
    bool outputOpen = false;
    bool started = false;
};

// While it lives, every audio device made is a ManualAudioDevice (or the creation fails with
// `createResult`), and the last one made is at hand; then the devices are made as before.
class ManualAudioScope {
public:
    explicit ManualAudioScope(Result createResult = Result::Ok);

    ManualAudioDevice* device = nullptr; // the last device made (owned by whoever asked for it)
    Result openResult = Result::Ok;      // handed to each new device
    Result formatResult = Result::Ok;

private:
    AudioDeviceScope scope_;
};

} // namespace platform::audio
