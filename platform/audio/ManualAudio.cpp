/*
 * Drives the mixer by hand for tests: Advance alternates between waiting for notification events
 * to be taken and mixing one short step. OpenOutput must succeed before SetOutputFormat can, and
 * both give a preset failure first if one is set.
 */
#include "platform/audio/ManualAudio.hpp"

#include <algorithm>

namespace platform::audio {
Result ManualAudioDevice::OpenOutput() {
    if (openResult != Result::Ok) return openResult;
    outputOpen = true;
    return Result::Ok;
}

Result ManualAudioDevice::SetOutputFormat(const WaveFormat& f) {
    if (formatResult != Result::Ok) return formatResult;
    if (!outputOpen) return Result::InvalidCall;
    const WaveFormat out = OutputFormat();
    if (f.formatTag != out.formatTag || f.channels != out.channels || f.samplesPerSec != out.samplesPerSec ||
        f.bitsPerSample != out.bitsPerSample || f.blockAlign != out.blockAlign)
        return Result::BadFormat;
    started = true;
    return Result::Ok;
}

// 1000 frames are mixed as 441, 441 and 118. Settling before each step and once after the last
// means that on success the owners have taken the final step's events too; 0 frames just settles.
bool ManualAudioDevice::Advance(std::uint32_t frames, std::vector<std::int16_t>* out) {
    std::vector<std::int16_t> block(2 * kStep);
    auto settle = [this] {
        for (const auto& event : PlayingNotificationEvents())
            if (!event.WaitUntilTaken(kSettleMs)) return false;
        return true;
    };
    while (frames > 0) {
        const std::uint32_t n = std::min(frames, kStep);
        if (!settle()) return false;
        Mix(block.data(), n);
        if (out) out->insert(out->end(), block.begin(), block.begin() + 2 * n);
        frames -= n;
    }
    return settle();
}

ManualAudioScope::ManualAudioScope(Result createResult)
    : scope_([this, createResult](std::unique_ptr<AudioDevice>* out) {
          if (createResult != Result::Ok) return createResult;
          auto made = std::make_unique<ManualAudioDevice>();
          // The preset results are read when a device is made, so a test can change them after
          // building the scope, whereas createResult is fixed at construction.
          made->openResult = openResult;
          made->formatResult = formatResult;
          device = made.get();
          *out = std::move(made);
          return Result::Ok;
      }) {}

} // namespace platform::audio
