// CPU cost of one second of sound: eight effects playing (in the formats the game's WAVs may
// have) while the music stream decodes a looped track, mixed by the headless output. The work of
// the decoder thread is counted too (process CPU time). "core_fraction" is the share of one core
// the sound needs in real time.
#include "lib/COggStream.hpp"
#include "lib/DxSound.hpp"
#include "lib/SoundEffect.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "tests/support/OggFixture.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/WavFiles.hpp"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// A 1.5-second PCM WAV (longer than the mixed second, so every effect sounds throughout).
std::string WriteWav(const testsupport::TempDir& dir, const std::string& name, std::uint16_t channels,
                     std::uint32_t rate, std::uint16_t bits) {
    const auto tone = fixture::Tone(static_cast<int>(rate * 3 / 2), channels, 600);
    testwav::Bytes data;
    if (bits == 8) {
        for (std::int16_t s : tone) data.push_back(static_cast<std::uint8_t>((s >> 8) + 128));
    } else {
        data = testwav::Samples16(tone);
    }
    return dir.Write(name, testwav::Pcm(channels, rate, bits, data));
}

void BM_MixOneSecond(benchmark::State& state) {
    testsupport::TempDir dir;
    platform::audio::ManualAudioScope scope;
    DxSound sound;
    if (sound.Init() != 0) {
        state.SkipWithError("no sound device");
        return;
    }
    platform::audio::ManualAudioDevice* device = scope.device;

    const struct {
        std::uint16_t channels;
        std::uint32_t rate;
        std::uint16_t bits;
    } formats[8] = {{2, 44100, 16}, {1, 44100, 16}, {1, 22050, 16}, {1, 22050, 8},
                    {2, 22050, 16}, {1, 11025, 8},  {2, 48000, 16}, {1, 44100, 8}};
    SoundEffect effects[8];
    for (int i = 0; i < 8; ++i) {
        const std::string path = WriteWav(dir, "se" + std::to_string(i) + ".wav", formats[i].channels,
                                          formats[i].rate, formats[i].bits);
        if (!effects[i].Load(path.c_str())) {
            state.SkipWithError("an effect did not load");
            return;
        }
    }

    const std::string track = dir.File("track.ogg");
    fixture::WriteOgg(track, fixture::Tone(44100 * 3, 2, 220, 600), 2, 44100, 0.4f);
    COggStream music;
    music.Init(sound.DirectSound());
    const bool withMusic = state.range(0) != 0;
    if (withMusic) {
        music.Open(track.c_str(), true);
        music.Play();
    }
    device->Advance(44100); // into steady play

    double cpu = 0;
    for (auto _ : state) {
        const double start = ProcessSeconds();
        for (int i = 0; i < 8; ++i) effects[i].PlayAt(80.0f * i);
        if (!device->Advance(44100)) state.SkipWithError("the music thread stopped answering");
        cpu += ProcessSeconds() - start;
    }
    state.counters["core_fraction"] = benchmark::Counter(cpu / static_cast<double>(state.iterations()));
}

} // namespace

// Arg 1: the whole load; arg 0: the eight effects alone, to show the mixer's own share.
BENCHMARK(BM_MixOneSecond)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
