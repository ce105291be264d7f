// A sound effect's WAV file, read into its static buffer, played, panned and mixed for a moment:
// whatever the format chunk claims, nothing is read past the file or the buffer.
#include "fuzz/FuzzSupport.hpp"
#include "lib/DxSound.hpp"
#include "lib/SoundEffect.hpp"
#include "platform/audio/ManualAudio.hpp"

#include <vector>

namespace {

struct Sound {
    fuzz::Scratch& folder = fuzz::Folder();  // first: the sound's start-up writes the log
    platform::audio::ManualAudioScope audio;
    DxSound sound;
    Sound() { fuzz::Require(sound.Init() == 0 && audio.device); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Sound* sound = new Sound;  // lives for the whole run
    const std::string path = fuzz::Folder().Write("sound.wav", data, size);
    SoundEffect effect;
    if (effect.Load(path.c_str())) {
        effect.PlayAt(100.0f);
        std::vector<std::int16_t> mixed;
        sound->audio.device->Advance(platform::audio::ManualAudioDevice::kStep * 2, &mixed);
        effect.PlayAt(600.0f);
        sound->audio.device->Advance(platform::audio::ManualAudioDevice::kStep);
    }
    return 0;
}
