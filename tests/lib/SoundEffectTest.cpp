/*
 * Plays small generated WAV files through SoundEffect on a manually driven audio device and checks
 * pan, restarts, loading errors and the samples that come out. The fixture initialises a DxSound
 * first; effects then load files written to a temporary directory, and the tests pull mixed frames
 * from the device or read what the buffer recorded. A scope answers the error boxes and keeps
 * their texts for comparison. The last test does without the fixture, because it makes single
 * initialisation steps fail and compares the returned code, the enabled flag and the log.
 */
#include "lib/DxSound.hpp"
#include "lib/SoundEffect.hpp"
#include "lib/WaveFile.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "platform/system/MessageBox.hpp"
#include "platform/system/ShiftJis.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/WavFiles.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>

using namespace platform::audio;
using namespace testwav;

namespace {

// Frame i holds 100 * (i + 1) on the left and the negative of it on the right, so a sample's value
// tells which frame it came from: frame 0 is 100 and -100, frame 63 is 6400 and -6400. Signed 16
// bits hold this up to 327 frames.
std::vector<std::uint8_t> Ramp16Stereo(int frames) {
    std::vector<std::uint8_t> v;
    for (int i = 0; i < frames; ++i) {
        Put16(v, static_cast<std::uint16_t>(100 * (i + 1)));
        Put16(v, static_cast<std::uint16_t>(-100 * (i + 1)));
    }
    return v;
}

class SoundEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion leaves SetUp before device is set, and the framework then skips the
        // test body, so Mix does not run on the null pointer.
        ASSERT_EQ(sound.Init(), 0);
        device = scope.device;
    }

    // Returns a pointer into the string kept in paths, which stays valid as long as the fixture,
    // even after further calls.
    const char* Wav(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        paths.push_back(dir.Write(name, bytes));
        return paths.back().c_str();
    }
    std::vector<std::int16_t> Mix(std::uint32_t frames) {
        // Two interleaved samples a frame: out[2 * n] is the left one of frame n, out[2 * n + 1]
        // the right one.
        std::vector<std::int16_t> out(2 * frames);
        device->Mix(out.data(), frames);
        return out;
    }

    testsupport::TempDir dir;
    std::vector<std::string> boxes;
    // Declared after boxes, which its callback fills, so it is destroyed before them.
    platform::MessageBoxScope boxAnswers{[this](const platform::BoxRequest& r) {
        boxes.push_back(r.text);
        EXPECT_EQ(r.caption, "error");
        EXPECT_EQ(r.buttons, platform::BoxButtons::Ok);
        EXPECT_EQ(r.icon, platform::BoxIcon::Exclamation);
        return platform::BoxAnswer::Ok;
    }};
    ManualAudioScope scope;
    // Declared after scope, so it is destroyed while the audio scope still exists.
    DxSound sound;
    ManualAudioDevice* device = nullptr;
    // A list, because adding to it leaves the existing strings in place; a growing vector would
    // move them and could break the pointers that Wav has handed out.
    std::list<std::string> paths;
};

} // namespace

// The expected values follow (x - 320) * 2500 / 320, cut toward zero and limited to 10000 either
// way: 0 gives -2500, 2000 gives 13125 and so 10000, 319.9 gives about -0.78 and so 0. NaN must
// end up in the centre.
TEST_F(SoundEffectTest, PanFollowsTheScreenX) {
    SoundEffect se;
    ASSERT_TRUE(se.Load(Wav("a.wav", Pcm(2, 44100, 16, Ramp16Stereo(64)))));
    const struct {
        float x;
        int pan;
    } cases[] = {{320, 0}, {0, -2500}, {640, 2500}, {2000, 10000}, {319.9f, 0}, {-1e30f, -10000},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        se.SetPanFromX(c.x);
        EXPECT_EQ(se.Pan(), c.pan) << c.x;
        EXPECT_EQ(se.Buffer()->Pan(), c.pan) << c.x;
    }
}

TEST_F(SoundEffectTest, TheSameXTwiceSetsThePanOnce) {
    SoundEffect se;
    ASSERT_TRUE(se.Load(Wav("a.wav", Pcm(2, 44100, 16, Ramp16Stereo(64)))));
    se.PlayAt(100);
    se.PlayAt(100);
    EXPECT_EQ(se.Buffer()->PanCalls(), 1u);
    se.PlayAt(320); // back to the centre: the loaded pan was 0, so this is a change
    EXPECT_EQ(se.Buffer()->PanCalls(), 2u);
    se.PlayAt(320);
    EXPECT_EQ(se.Buffer()->PanCalls(), 2u);
}

TEST_F(SoundEffectTest, PlayRestartsFromTheBeginningAndKeepsThePan) {
    SoundEffect se;
    ASSERT_TRUE(se.Load(Wav("a.wav", Pcm(2, 44100, 16, Ramp16Stereo(64)))));
    se.PlayAt(0);
    // Stops after 10 of the 64 frames, so the sound is midway when Play is called again. Going on
    // instead of restarting would give 1100 before gain as the next left sample, not 100.
    const auto first = Mix(10);
    EXPECT_EQ(first[0], ApplyGain(100, GainFromMillibels(0)));
    EXPECT_EQ(first[1], ApplyGain(-100, GainFromMillibels(-2500))); // panned left: the right side is lower
    se.Play(); // still sounding: cut off and started again
    const auto again = Mix(70);
    EXPECT_EQ(again[0], first[0]);
    EXPECT_EQ(again[1], first[1]);
    EXPECT_EQ(se.Pan(), -2500);
    EXPECT_EQ(again[2 * 63], ApplyGain(6400, GainFromMillibels(0)));
    EXPECT_EQ(again[2 * 64], 0); // played once, then silent
    EXPECT_FALSE(se.Buffer()->Playing());
}

// Load returns false for a missing file and for a good one alike, and the missing one raises no
// box, as it does when effects are on.
TEST_F(SoundEffectTest, WithEffectsOffNoFileIsOpenedAndNoBoxShown) {
    sound.enabled = false;
    SoundEffect missing, present;
    EXPECT_FALSE(missing.Load(dir.File("nothing-here.wav").c_str()));
    EXPECT_FALSE(present.Load(Wav("a.wav", Pcm(2, 44100, 16, Ramp16Stereo(8)))));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(present.Buffer(), nullptr);
    present.PlayAt(10); // without a buffer: nothing at all
    EXPECT_EQ(Mix(1)[0], 0);
}

TEST_F(SoundEffectTest, CraftedWavFiles) {
    const std::string notFound = "WAVEが見つかりません";
    const std::string noBuffer = "サウンドバッファが生成できません";
    // Format tag 2 followed by a count of two extra bytes and the bytes themselves. The reader
    // accepts such a block, so the failure expected below is the buffer's.
    std::vector<std::uint8_t> adpcmFmt = Fmt(2, 1, 22050, 4);
    Put16(adpcmFmt, 2);
    adpcmFmt.push_back(0xF4);
    adpcmFmt.push_back(0x01);
    std::vector<std::uint8_t> eightBit = {128, 192, 64, 255, 0};
    std::vector<std::uint8_t> truncated = Pcm(2, 44100, 16, Ramp16Stereo(100));
    // The ramp takes 400 bytes; with 150 cut off the end, the data chunk states a larger size than
    // the file holds.
    truncated.resize(truncated.size() - 150);
    std::vector<std::uint8_t> shortFmt = Fmt(1, 2, 44100, 16);
    shortFmt.resize(14);

    // A file whose chunks cannot be read gives the first text, one that reads but yields no buffer
    // the second. Chunk order does not matter, and an odd-sized chunk before the data is stepped
    // over.
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
        std::string box;     // empty: loads
        std::uint32_t bytes; // the loaded sound's size
    } cases[] = {
        {"8-bit mono", Pcm(1, 11025, 8, eightBit), "", 5},
        {"odd chunk before data", Riff({{"fmt ", Fmt(1, 2, 44100, 16)}, {"LIST", {1, 2, 3}}, {"data", Ramp16Stereo(4)}}), "", 16},
        {"data before fmt", Riff({{"data", Ramp16Stereo(4)}, {"fmt ", Fmt(1, 2, 44100, 16)}}), "", 16},
        {"non-PCM with extra bytes", Riff({{"fmt ", adpcmFmt}, {"data", {1, 2, 3, 4, 5, 6, 7, 8}}}), noBuffer, 0},
        {"empty data", Riff({{"fmt ", Fmt(1, 2, 44100, 16)}, {"data", {}}}), noBuffer, 0},
        {"short fmt", Riff({{"fmt ", shortFmt}, {"data", Ramp16Stereo(4)}}), notFound, 0},
        {"no data chunk", Riff({{"fmt ", Fmt(1, 2, 44100, 16)}, {"junk", {1, 2}}}), notFound, 0},
        {"no fmt chunk", Riff({{"data", Ramp16Stereo(4)}}), notFound, 0},
        {"truncated", truncated, notFound, 0},
        {"absurd data size", Riff({{"fmt ", Fmt(1, 2, 44100, 16)}, {"data", Ramp16Stereo(4), 0x7FFFFFF0}}, 0x30), notFound, 0},
        {"absurd RIFF size", Riff({{"fmt ", Fmt(1, 2, 44100, 16)}, {"data", Ramp16Stereo(4)}}, 0xFFFFFFF0), notFound, 0},
        {"not RIFF", std::vector<std::uint8_t>(64, 'x'), notFound, 0},
        {"empty file", {}, notFound, 0},
    };
    for (const auto& c : cases) {
        boxes.clear();
        SoundEffect se;
        const bool loaded = se.Load(Wav("crafted.wav", c.file));
        EXPECT_EQ(loaded, c.box.empty()) << c.name;
        if (c.box.empty()) {
            EXPECT_TRUE(boxes.empty()) << c.name;
            ASSERT_NE(se.Buffer(), nullptr) << c.name;
            EXPECT_EQ(se.Buffer()->Bytes(), c.bytes) << c.name;
        } else {
            // Comparing the whole list also fails when a second box follows the first.
            EXPECT_EQ(boxes, std::vector<std::string>{c.box}) << c.name;
            EXPECT_EQ(se.Buffer(), nullptr) << c.name;
        }
    }
    boxes.clear();
    SoundEffect missing;
    EXPECT_FALSE(missing.Load(dir.File("missing.wav").c_str()));
    EXPECT_EQ(boxes, std::vector<std::string>{notFound});
}

TEST_F(SoundEffectTest, ReaderKeepsExtraFormatBytesAndReadsNoFurtherThanTheData) {
    std::vector<std::uint8_t> adpcmFmt = Fmt(2, 1, 22050, 4);
    Put16(adpcmFmt, 2);
    adpcmFmt.push_back(0xF4);
    adpcmFmt.push_back(0x01);
    WaveFile wave;
    ASSERT_EQ(wave.Open(Wav("x.wav", Riff({{"fmt ", adpcmFmt}, {"data", {9, 8, 7}}, {"tail", {1, 1, 1, 1}}}))), 0);
    EXPECT_EQ(wave.Format()->formatTag, 2);
    EXPECT_EQ(wave.Format()->extra, (std::vector<std::uint8_t>{0xF4, 0x01}));
    std::uint8_t out[16] = {};
    std::uint32_t read = 0;
    EXPECT_EQ(wave.Read(2, out, &read), 0);
    EXPECT_EQ(read, 2u);
    // Asks for 16 bytes with one left: a short read still returns 0, and only the count tells.
    EXPECT_EQ(wave.Read(16, out + 2, &read), 0);
    EXPECT_EQ(read, 1u); // the pad byte and the next chunk are not data
    EXPECT_EQ(out[0] + out[1] + out[2] + out[3], 9 + 8 + 7 + 0);
}

// A second DxSound takes over as the instance, and its destructor clears the pointer instead of
// restoring the fixture's object. The effect, still playing at that point, must then be
// destroyable with no instance left.
TEST_F(SoundEffectTest, EffectsOutlivingTheSoundObjectDoNotTouchIt) {
    auto effect = std::make_unique<SoundEffect>();
    {
        DxSound other; // the singleton now points here...
        ASSERT_EQ(other.Init(), 0);
        ASSERT_TRUE(effect->Load(Wav("a.wav", Pcm(2, 44100, 16, Ramp16Stereo(8)))));
        effect->Play();
    } // ...and is cleared here
    EXPECT_EQ(DxSound::GetInstance(), nullptr);
    effect.reset();
}

TEST(DxSoundInit, EachFailingStepIsLoggedAndLeavesEffectsOff) {
    // The code returned is the one the game has always kept for the failing call.
    const struct {
        // What the device answers at each step. The code follows the kind of failure and the log
        // line follows the step: the two failed openings share a line but return different codes.
        Result create, open, format;
        SoundResult code;
        const char* line;
    } cases[] = {
        {Result::NoDriver, Result::Ok, Result::Ok, static_cast<SoundResult>(0x88780078u), "\tDirectSoundCreate8失敗\n"},
        {Result::Ok, Result::NoDriver, Result::Ok, static_cast<SoundResult>(0x88780078u),
         "\tプライマリバッファの初期化失敗\n"},
        {Result::Ok, Result::Ok, Result::BadFormat, static_cast<SoundResult>(0x88780064u),
         "\tプライマリバッファのフォーマット設定失敗\n"},
        {Result::Ok, Result::Failed, Result::Ok, static_cast<SoundResult>(0x80004005u),
         "\tプライマリバッファの初期化失敗\n"},
        {Result::Ok, Result::Ok, Result::Ok, 0, "\t初期化完了\n\n"},
    };
    for (const auto& c : cases) {
        // A new directory for each case, so the log compared below holds this case's lines alone.
        testsupport::TempDir dir;
        ManualAudioScope scope(c.create);
        scope.openResult = c.open;
        scope.formatResult = c.format;
        DxSound sound;
        EXPECT_EQ(sound.Init(), c.code);
        EXPECT_EQ(sound.enabled, c.code == 0);
        EXPECT_EQ(dir.Read("log.txt"), platform::Utf8ToShiftJis(std::string("DirectSound8 初期化開始\n") + c.line));
    }
}
