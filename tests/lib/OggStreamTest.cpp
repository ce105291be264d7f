/*
 * Plays generated Ogg tracks through COggStream on a manual audio device and checks the output
 * sample by sample. Time moves only when Listen advances the device; meanwhile the stream's own
 * thread decodes and refills a ring buffer, woken by buffer notifications or by commands from Play
 * and Stop. Expected output is the silent lead, then the decoded track at the stream's volume.
 * Sample vectors are interleaved stereo, so a frame count is doubled to index them.
 */
#include "lib/COggStream.hpp"
#include "lib/DxSound.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "tests/support/OggFixture.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace platform::audio;

namespace {

// After Play the output starts at the restart position and the decoded sound 22052 bytes later.
constexpr std::size_t kLeadFrames = COggStream::kRestartLead / 4;

// A decoded sample as it should come out at the stream's volume. ExpectHeard compares without
// tolerance, so the rounding here has to equal that of the output.
std::int16_t Heard(std::int16_t sample) {
    return static_cast<std::int16_t>(ApplyGain(sample, GainFromMillibels(COggStream::kVolume)));
}

class OggStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        // If this fails, the test body is not run, so the tests can rely on a working device and
        // stream.
        ASSERT_EQ(sound.Init(), 0);
        device = scope.device;
        stream = std::make_unique<COggStream>();
        stream->Init(sound.DirectSound());
    }

    // Writes a tone of `frames` frames and returns its path and what the decoder makes of it.
    std::string Track(const std::string& name, int frames, double hz, std::vector<std::int16_t>* decoded = nullptr) {
        const std::string path = dir.File(name);
        EXPECT_TRUE(fixture::WriteOgg(path, fixture::Tone(frames, 2, hz), 2, 44100));
        // Vorbis is lossy, so the reference is the decoded file and not the tone that went in.
        if (decoded) *decoded = fixture::DecodeOgg(path);
        return path;
    }
    std::vector<std::int16_t> Listen(double seconds) {
        std::vector<std::int16_t> out;
        // Half a second is 22050 frames and therefore 44100 samples in the result.
        const auto frames = static_cast<std::uint32_t>(seconds * 44100);
        EXPECT_TRUE(device->Advance(frames, &out)) << "the decoder thread stopped answering";
        // Keeps the length fixed even if Advance fails early, so callers can index from the end.
        // The padding is zeros, but the failed check above has already marked the test.
        out.resize(2 * frames);
        return out;
    }
    std::string LogText() const {
        std::ifstream log("log.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    }
    // Compares the output from the first decoded sample on with `expected`, sample by sample.
    static void ExpectHeard(const std::vector<std::int16_t>& out, const std::vector<std::int16_t>& expected) {
        // Checked first so that the loops below stay within `out`. A fatal check leaves only this
        // helper, not the calling test.
        ASSERT_GE(out.size(), 2 * kLeadFrames + expected.size());
        for (std::size_t i = 0; i < 2 * kLeadFrames; ++i) ASSERT_EQ(out[i], 0) << "before the lead, sample " << i;
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(out[2 * kLeadFrames + i], Heard(expected[i])) << "sample " << i << " of " << expected.size();
    }
    // `from` counts samples, not frames; a start at or past the end counts as silent.
    static bool SilentFrom(const std::vector<std::int16_t>& out, std::size_t from) {
        for (std::size_t i = from; i < out.size(); ++i)
            if (out[i] != 0) return false;
        return true;
    }

    // The order matters: members are destroyed from last to first, so the stream and its thread
    // end before the sound object, the audio scope and the directory with the track files.
    // `device` is only borrowed from the scope.
    testsupport::TempDir dir;
    ManualAudioScope scope;
    DxSound sound;
    ManualAudioDevice* device = nullptr;
    std::unique_ptr<COggStream> stream;
};

} // namespace

TEST_F(OggStreamTest, ALoopedFileIsSampleContinuousAcrossItsSeam) {
    std::vector<std::int16_t> pass;
    const std::string path = Track("loop.ogg", 13000, 330, &pass);
    ASSERT_EQ(pass.size(), 2u * 13000);
    stream->Open(path.c_str(), true);
    stream->Play();
    const auto out = Listen(4.5); // across several seams and both halves of the ring, twice
    // Only whole passes are compared. 4.5 s is 198450 frames, 192937 of them after the lead, which
    // holds 14 passes of 13000; the rest is left unchecked.
    std::vector<std::int16_t> expected;
    while (expected.size() + pass.size() < out.size() - 2 * kLeadFrames) expected.insert(expected.end(), pass.begin(), pass.end());
    ExpectHeard(out, expected);
    EXPECT_EQ(stream->State(), 1);
}

TEST_F(OggStreamTest, AnIntroIsFollowedByItsLoop) {
    std::vector<std::int16_t> intro, loop;
    const std::string first = Track("intro.ogg", 30000, 500, &intro);
    const std::string follow = Track("loop.ogg", 20000, 250, &loop);
    stream->OpenWithLoop(first.c_str(), follow.c_str());
    stream->Play();
    const auto out = Listen(5);
    // The intro is expected once and only the second file repeats. After the lead and the intro,
    // 184987 frames remain, enough for nine passes of 20000.
    std::vector<std::int16_t> expected = intro;
    while (expected.size() + loop.size() < out.size() - 2 * kLeadFrames) expected.insert(expected.end(), loop.begin(), loop.end());
    ExpectHeard(out, expected);
}

TEST_F(OggStreamTest, AOneShotEndsInSilenceAndStaysStopped) {
    std::vector<std::int16_t> once;
    const std::string path = Track("once.ogg", 40000, 440, &once);
    stream->Open(path.c_str(), false);
    stream->Play();
    const auto out = Listen(4);
    ExpectHeard(out, once);
    // The ring is still running after the track ends, so old sound left in it would be heard again
    // here.
    EXPECT_TRUE(SilentFrom(out, 2 * kLeadFrames + once.size()));
    EXPECT_EQ(stream->State(), 0);
    EXPECT_FALSE(stream->FileOpen());

    const auto sent = stream->CommandsSent();
    stream->Play(); // no file: only the silent buffer plays on
    EXPECT_EQ(stream->CommandsSent(), sent);
    EXPECT_TRUE(SilentFrom(Listen(2.5), 0));
}

TEST_F(OggStreamTest, PlayOrStopTwiceSendsOneCommand) {
    const std::string path = Track("loop.ogg", 10000, 300);
    stream->Open(path.c_str(), true);
    // Taken after Open, which may send commands of its own.
    auto sent = stream->CommandsSent();
    stream->Play();
    stream->Play();
    EXPECT_EQ(stream->CommandsSent(), sent + 1);
    Listen(0.5);
    sent = stream->CommandsSent();
    stream->Stop();
    stream->Stop();
    EXPECT_EQ(stream->CommandsSent(), sent + 1);
    EXPECT_FALSE(stream->FileOpen());
    EXPECT_TRUE(stream->Buffer()->Playing()); // the buffer plays on, silent
    // Silence is expected from the very first sample, so the old sound must be out of the buffer
    // by the time Stop returns.
    EXPECT_TRUE(SilentFrom(Listen(2.5), 0));
}

TEST_F(OggStreamTest, StopAfterOpeningAMissingFileReturns) {
    stream->Open(dir.File("missing.ogg").c_str(), true);
    EXPECT_FALSE(stream->FileOpen());
    // State is 1 while a track plays and 0 once it has stopped or run out. Here it is -1, as the
    // failed Open was followed by neither.
    EXPECT_EQ(stream->State(), -1);
    stream->Stop(); // the thread confirms at once: there is nothing to close
    EXPECT_EQ(stream->State(), 0);
    const auto sent = stream->CommandsSent();
    stream->Play();
    EXPECT_EQ(stream->CommandsSent(), sent);
    EXPECT_TRUE(SilentFrom(Listen(2.5), 0));
}

TEST_F(OggStreamTest, DestroyingTheStreamJoinsItsThread) {
    // SetUp has already started the stream's thread, so it is included in this count. That is why
    // reopening leaves the number unchanged and destroying the stream lowers it by one.
    const int before = platform::thread::LiveThreads();
    const std::string path = Track("loop.ogg", 10000, 300);
    stream->Open(path.c_str(), true); // Reset ends the first thread and starts another
    EXPECT_EQ(platform::thread::LiveThreads(), before);
    stream->Play();
    Listen(1.2);
    stream.reset();
    EXPECT_EQ(platform::thread::LiveThreads(), before - 1);
    EXPECT_TRUE(SilentFrom(Listen(0.1), 0)); // its buffer is gone from the mix
}

TEST_F(OggStreamTest, DamagedOrEmptyFilesEndInSilenceWithoutHanging) {
    const std::string good = Track("good.ogg", 44100, 300);
    std::ifstream in(good, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto write = [&](const std::string& name, std::vector<char> content) {
        std::ofstream(dir.File(name), std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
        return dir.File(name);
    };
    std::vector<char> damaged = bytes;
    // Overwrites the middle third with a fixed pattern. The start of the file stays intact, so the
    // damage is met during decoding and not at opening.
    for (std::size_t i = damaged.size() / 3; i < damaged.size() * 2 / 3; ++i) damaged[i] = static_cast<char>(i * 7);
    std::vector<char> truncated(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    // A valid file with no samples: looping it, or following a track with it, must not leave the
    // thread rewinding for ever in search of data.
    const std::string headersOnly = dir.File("headers.ogg");
    ASSERT_TRUE(fixture::WriteOgg(headersOnly, {}, 2, 44100));

    const struct {
        const char* name;
        std::string first;
        std::string follow; // empty: Open with the loop flag
        // Read only when `follow` is empty.
        bool loop;
    } cases[] = {
        {"empty file", write("empty.ogg", {}), "", true},
        {"not Ogg", write("text.ogg", std::vector<char>(5000, 'x')), "", true},
        {"damaged middle", write("damaged.ogg", damaged), "", false},
        {"truncated", write("truncated.ogg", truncated), "", false},
        {"no samples, looped", headersOnly, "", true},
        {"follow file missing", good, dir.File("missing.ogg"), false},
        {"follow file without samples", good, headersOnly, false},
    };
    for (const auto& c : cases) {
        if (c.follow.empty())
            stream->Open(c.first.c_str(), c.loop);
        else
            stream->OpenWithLoop(c.first.c_str(), c.follow.c_str());
        stream->Play();
        const auto out = Listen(4);
        // Not compared with 0, because a file that never opened leaves another state than one that
        // ran out.
        EXPECT_NE(stream->State(), 1) << c.name;
        EXPECT_FALSE(stream->FileOpen()) << c.name;
        EXPECT_TRUE(SilentFrom(out, out.size() - 2 * 44100)) << c.name; // the last second
        // Must return for every kind of file, and leaves the stream stopped for the next row.
        stream->Stop();
    }
}

// A track found by fuzzing: it plays, but seeking back to its start for the loop left the decoder
// out of step with its damaged pages, and its next read moved a negative number of bytes. The
// loop opens the file afresh instead, and the track goes round as any other.
TEST_F(OggStreamTest, ADamagedTrackFoundByFuzzingGoesRoundItsLoop) {
    const std::string path = std::string(NIVORA_FIXTURES) + "/music/damaged_pages_after_rewind.ogg";
    const std::vector<std::int16_t> pass = fixture::DecodeOgg(path);
    // If the fixture decoded to nothing, the checks below would say nothing about looping.
    ASSERT_FALSE(pass.empty());
    stream->Open(path.c_str(), true);
    ASSERT_TRUE(stream->FileOpen());
    stream->Play();
    // The samples are not compared here; what counts is that the stream is still running and
    // audible after three seconds.
    const auto out = Listen(3);
    EXPECT_EQ(stream->State(), 1);
    EXPECT_TRUE(stream->FileOpen());
    EXPECT_FALSE(SilentFrom(out, out.size() - 2 * 44100));  // still playing in the last second
}

TEST_F(OggStreamTest, AFileThatIsNot44100HzStereoIsRefusedWithALogLine) {
    const std::string mono = dir.File("mono.ogg");
    ASSERT_TRUE(fixture::WriteOgg(mono, fixture::Tone(20000, 1, 300), 1, 44100));
    const std::string slow = dir.File("slow.ogg");
    ASSERT_TRUE(fixture::WriteOgg(slow, fixture::Tone(20000, 2, 300), 2, 22050));
    // Each file breaks just one of the two conditions, the channel count or the rate, so both are
    // shown to be checked.
    for (const std::string& path : {mono, slow}) {
        stream->Open(path.c_str(), true);
        EXPECT_FALSE(stream->FileOpen()) << path;
        EXPECT_NE(LogText().find(path + " is "), std::string::npos) << LogText();
    }
    EXPECT_NE(LogText().find("mono.ogg is 44100 Hz with 1 channels; only 44100 Hz stereo is played\n"), std::string::npos);
    EXPECT_NE(LogText().find("slow.ogg is 22050 Hz with 2 channels"), std::string::npos);
}

// Uses no fixture, as there must be no device. Init throws, and the calls after it must return
// although no working player is there to confirm them.
TEST(OggStreamStart, APlayerWithoutADeviceThrowsAndGoesAwayWithoutWaiting) {
    auto stream = std::make_unique<COggStream>();
    EXPECT_THROW(stream->Init(nullptr), std::runtime_error);
    stream->Play();
    stream->Stop();
    stream.reset();
}

TEST_F(OggStreamTest, TheThreadRestoresALostBufferAtItsNextLock) {
    const std::string path = Track("loop.ogg", 10000, 300);
    stream->Open(path.c_str(), true);
    stream->Play();
    Listen(0.5);
    device->LoseBuffers(); // the buffer stops and sends no more notifications
    // With no notifications coming, the thread has no reason to wake, so the buffer stays stopped
    // until a command arrives.
    EXPECT_FALSE(stream->Buffer()->Playing());
    stream->Stop(); // the command wakes the thread: restore, restart, silence
    EXPECT_EQ(stream->State(), 0);
    // Running again although the stream was stopped: as after any Stop, the buffer itself plays on
    // and carries silence.
    EXPECT_TRUE(stream->Buffer()->Playing());
    EXPECT_TRUE(SilentFrom(Listen(2.5), 0));
}
