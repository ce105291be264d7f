#pragma once
// The output on SDL's audio: SDL's audio thread calls back for each block and the mixer fills it.
#include "platform/audio/Audio.hpp"

namespace platform::audio {

// NoDriver when SDL's audio cannot start on this machine.
Result CreateSdlAudioDevice(std::unique_ptr<AudioDevice>* out);

} // namespace platform::audio
