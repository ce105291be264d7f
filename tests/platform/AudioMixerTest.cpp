/*
 * Drives the software mixer by hand through a ManualAudioDevice: a test fills buffers, starts
 * them, pulls frames with Mix and compares the samples. Nothing plays in real time, so the play
 * cursor stands exactly where the number of pulled frames puts it. That lets the tests check gain,
 * rate conversion, clipping and notification marks to the frame. The remaining tests cover refused
 * calls, lost buffers and the output format.
 */
#include "platform/audio/ManualAudio.hpp"

#include <gtest/gtest.h>

#include <cstring>

using namespace platform::audio;

namespace {

// The last two fields follow from the others: 2 channels of 16 bits give a 4-byte frame, and at
// 44100 Hz that is 176400 bytes a second.
WaveFormat Pcm(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    WaveFormat f;
    f.formatTag = kFormatPcm;
    f.channels = channels;
    f.samplesPerSec = rate;
    f.bitsPerSample = bits;
    f.blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    f.avgBytesPerSec = rate * f.blockAlign;
    return f;
}

// Fills the whole buffer under one lock. The checks are EXPECT, since ASSERT needs a function
// returning void; the null test therefore stops by hand before a failed creation is dereferenced.
std::shared_ptr<SoundBuffer> Make(AudioDevice& device, const WaveFormat& format, const std::vector<std::uint8_t>& bytes,
                                  std::uint32_t flags = kCtrlPan | kCtrlVolume | kStaticBuffer) {
    std::shared_ptr<SoundBuffer> buffer;
    EXPECT_EQ(device.CreateSoundBuffer({flags, static_cast<std::uint32_t>(bytes.size()), format}, &buffer), Result::Ok);
    if (!buffer) return buffer;
    void* p = nullptr;
    EXPECT_EQ(buffer->Lock(0, static_cast<std::uint32_t>(bytes.size()), &p), Result::Ok);
    std::memcpy(p, bytes.data(), bytes.size());
    EXPECT_EQ(buffer->Unlock(p, static_cast<std::uint32_t>(bytes.size())), Result::Ok);
    return buffer;
}

// Low byte first, left before right, so one frame takes 4 bytes.
std::vector<std::uint8_t> Stereo16(int frames, std::int16_t left, std::int16_t right) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < frames; ++i)
        for (std::int16_t s : {left, right}) {
            bytes.push_back(static_cast<std::uint8_t>(s & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>((s >> 8) & 0xFF));
        }
    return bytes;
}

// The output is interleaved stereo: frame i sits at 2 * i (left) and 2 * i + 1 (right). Each call
// also moves the playing buffers on, so successive calls hear successive frames.
std::vector<std::int16_t> MixFrames(AudioDevice& device, std::uint32_t frames) {
    std::vector<std::int16_t> out(2 * frames);
    device.Mix(out.data(), frames);
    return out;
}

} // namespace

// Gains are fixed point with 65536 as full level: −2000 gives a tenth, 6553.6, rounded to 6554.
// The formula would still give about 0.66 at −10000, but the bottom of the range has to be exact
// silence.
TEST(AudioMixer, VolumeAndPanFollowTheMillibelLaw) {
    EXPECT_EQ(GainFromMillibels(0), 65536);
    EXPECT_EQ(GainFromMillibels(-600), 32846); // 10^(−600/2000) = 0.50119
    EXPECT_EQ(GainFromMillibels(-2000), 6554);
    EXPECT_EQ(GainFromMillibels(-10000), 0);

    // Pan only lowers the side it moves away from and adds to the volume. With volume −600 and pan
    // 2500 the left side plays at −600 − 2500 = −3100 and the right stays at −600.
    struct Case {
        int volume, pan;
        int leftDb, rightDb; // the level each side is played at
    } cases[] = {
        {0, 0, 0, 0},           {0, 600, -600, 0},          {0, -600, 0, -600},
        {-600, 2500, -3100, -600}, {-10000, 0, -10000, -10000}, {0, 10000, -10000, 0},
    };
    for (const Case& c : cases) {
        ManualAudioDevice device;
        auto buffer = Make(device, Pcm(2, 44100, 16), Stereo16(8, 20000, -20000));
        ASSERT_EQ(buffer->SetVolume(c.volume), Result::Ok);
        ASSERT_EQ(buffer->SetPan(c.pan), Result::Ok);
        buffer->Play(false);
        const auto out = MixFrames(device, 1);
        EXPECT_EQ(out[0], ApplyGain(20000, GainFromMillibels(c.leftDb))) << c.volume << " " << c.pan;
        EXPECT_EQ(out[1], ApplyGain(-20000, GainFromMillibels(c.rightDb))) << c.volume << " " << c.pan;
    }
}

// A control missing from the creation flags gives InvalidCall; a value outside the range on a
// buffer that has the control gives InvalidParam.
TEST(AudioMixer, RefusesControlsTheBufferWasNotMadeWithAndValuesOutOfRange) {
    ManualAudioDevice device;
    auto plain = Make(device, Pcm(2, 44100, 16), Stereo16(8, 1, 1), kStaticBuffer);
    EXPECT_EQ(plain->SetPan(100), Result::InvalidCall);
    EXPECT_EQ(plain->SetVolume(-100), Result::InvalidCall);
    auto full = Make(device, Pcm(2, 44100, 16), Stereo16(8, 1, 1));
    EXPECT_EQ(full->SetPan(10001), Result::InvalidParam);
    EXPECT_EQ(full->SetVolume(1), Result::InvalidParam);
    std::shared_ptr<SoundBuffer> none;
    WaveFormat adpcm = Pcm(2, 44100, 16);
    // Only the tag differs from a format that is accepted elsewhere, so the refusal must come from
    // the tag.
    adpcm.formatTag = 2;
    EXPECT_EQ(device.CreateSoundBuffer({kStaticBuffer, 64, adpcm}, &none), Result::BadFormat);
    EXPECT_EQ(device.CreateSoundBuffer({kStaticBuffer, 0, Pcm(2, 44100, 16)}, &none), Result::InvalidParam);
    EXPECT_EQ(none, nullptr);
}

TEST(AudioMixer, ConvertsEightBitMonoAtAnyRateAndStopsAtTheEnd) {
    ManualAudioDevice device;
    // 4 frames at 22050 Hz: each lasts two output frames, halfway points interpolated.
    auto buffer = Make(device, Pcm(1, 22050, 8), {128 + 64, 128 + 32, 128, 128 - 64});
    buffer->Play(false);
    const auto out = MixFrames(device, 10);
    // Eight-bit samples are unsigned around 128, so 192 becomes 64 * 256 = 16384. The next frame
    // is 8192, and the output between them is 12288. The last frame has no successor to blend with
    // and is held, giving −16384 twice; the two frames after the end are silent.
    const std::int16_t expected[10] = {16384, 12288, 8192, 4096, 0, -8192, -16384, -16384, 0, 0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(out[2 * i], expected[i]) << i;
        EXPECT_EQ(out[2 * i + 1], expected[i]) << i;
    }
    EXPECT_FALSE(buffer->Playing());
}

// Clipping comes after the whole sum: 30000 + 30000 − 1000 = 59000 is cut to 32767. Clipping after
// the first two would leave 31767. Without b the sum is 29000, which fits.
TEST(AudioMixer, SumsBuffersWithClipping) {
    ManualAudioDevice device;
    auto a = Make(device, Pcm(2, 44100, 16), Stereo16(4, 30000, -30000));
    auto b = Make(device, Pcm(2, 44100, 16), Stereo16(4, 30000, -30000));
    auto c = Make(device, Pcm(2, 44100, 16), Stereo16(4, -1000, 1000));
    a->Play(false);
    b->Play(false);
    c->Play(false);
    auto out = MixFrames(device, 1);
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], -32768);
    b->Stop();
    out = MixFrames(device, 1);
    EXPECT_EQ(out[0], 29000);
    EXPECT_EQ(out[1], -29000);
}

TEST(AudioMixer, RingBufferLocksOneRegionAndNotifiesWhenThePlayCursorCrosses) {
    ManualAudioDevice device;
    std::shared_ptr<SoundBuffer> ring;
    // At 4 bytes a frame the ring holds 100 frames, so the mark at byte 200 lies 50 frames in.
    ASSERT_EQ(device.CreateSoundBuffer({kCtrlPositionNotify | kCtrlVolume, 400, Pcm(2, 44100, 16)}, &ring), Result::Ok);
    platform::thread::Event atStart, atHalf;
    const Notification marks[2] = {{0, atStart}, {200, atHalf}};
    ASSERT_EQ(ring->SetNotificationPositions(marks), Result::Ok);

    void* p = nullptr;
    // 300 + 200 passes the end at 400, and a lock covers one contiguous region.
    EXPECT_EQ(ring->Lock(300, 200, &p), Result::InvalidParam); // would wrap
    ASSERT_EQ(ring->Lock(0, 200, &p), Result::Ok);
    void* second = nullptr;
    EXPECT_EQ(ring->Lock(200, 200, &second), Result::InvalidCall); // one region at a time
    const auto frames = Stereo16(50, 1234, -1234);
    std::memcpy(p, frames.data(), 200);
    ring->Play(true);
    EXPECT_EQ(MixFrames(device, 1)[0], 0); // written bytes reach the mixer at Unlock
    ASSERT_EQ(ring->Unlock(p, 200), Result::Ok);
    // The silent frame above moved the cursor on, so it goes back to 0 to make the frame counts
    // below exact.
    ring->SetCurrentPosition(0);

    // 49 frames end at byte 196, one frame short of the mark.
    EXPECT_EQ(MixFrames(device, 49)[0], 1234);
    EXPECT_FALSE(atHalf.Wait(0));
    MixFrames(device, 1); // the cursor reaches byte 200
    EXPECT_TRUE(atHalf.Wait(0));
    // Setting the position to 0 and playing on from there does not count as reaching the mark at
    // 0.
    EXPECT_FALSE(atStart.Wait(0));
    MixFrames(device, 50); // and wraps to 0
    EXPECT_TRUE(atStart.Wait(0));
    std::uint32_t play = 1, write = 1;
    ring->GetCurrentPosition(&play, &write);
    EXPECT_EQ(play, 0u);
    MixFrames(device, 250); // two and a half rounds: each mark once per pass through it
    EXPECT_EQ(atHalf.SignalCount(), 2u);
    EXPECT_EQ(atStart.SignalCount(), 2u);
}

TEST(AudioMixer, LostBuffersRefuseToPlayUntilRestored) {
    ManualAudioDevice device;
    auto buffer = Make(device, Pcm(2, 44100, 16), Stereo16(8, 100, 100));
    // Looping, so the buffer can't have stopped by reaching its end; only the loss explains the
    // check below.
    buffer->Play(true);
    device.LoseBuffers();
    EXPECT_FALSE(buffer->Playing());
    void* p = nullptr;
    EXPECT_EQ(buffer->Lock(0, 4, &p), Result::BufferLost);
    EXPECT_EQ(buffer->Play(true), Result::BufferLost);
    EXPECT_EQ(buffer->Restore(), Result::Ok);
    EXPECT_EQ(buffer->Play(true), Result::Ok);
}

// The output must be open before its format can be set, so the same call fails first and succeeds
// later.
TEST(AudioMixer, OutputStartsOnlyInItsOwnFormat) {
    ManualAudioDevice device;
    EXPECT_EQ(device.SetOutputFormat(OutputFormat()), Result::InvalidCall); // not open yet
    ASSERT_EQ(device.OpenOutput(), Result::Ok);
    EXPECT_EQ(device.SetOutputFormat(Pcm(2, 22050, 16)), Result::BadFormat);
    EXPECT_EQ(device.SetOutputFormat(OutputFormat()), Result::Ok);
}
