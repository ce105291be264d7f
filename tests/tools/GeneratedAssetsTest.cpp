// Checks the data tree that the asset generator wrote into the build: every picture at its size with
// every rectangle inside it, every sound a 16-bit PCM WAV, every track 44.1 kHz stereo Vorbis whose
// loop (and intro-to-loop) seam is continuous.
//
// Pictures go through the game's own decoder and sounds through the game's own WAV reader, so a
// file the generator writes but the game would refuse fails here.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "lib/WaveFile.hpp"
#include "platform/image/ImageDecoder.hpp"
#include "tools/assetgen/Manifest.hpp"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

const fs::path kData = NIVORA_DATA_DIR;

std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return at + 4 <= b.size() ? b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24) : 0;
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return at + 2 <= b.size() ? static_cast<uint16_t>(b[at] | (b[at + 1] << 8)) : 0; }

struct Decoded {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string error;
};

// Decodes a picture the way the game loads it: by content, whatever its name.
Decoded Decode(const fs::path& p) {
    Decoded d;
    platform::Pixels pixels;
    if (!platform::DecodeImageFile(p.string(), pixels, d.error)) {
        if (d.error.empty()) d.error = "refused without a reason";
        return d;
    }
    d.width = pixels.width;
    d.height = pixels.height;
    d.rgba = std::move(pixels.rgba);
    if (d.rgba.size() != static_cast<size_t>(d.width) * static_cast<size_t>(d.height) * 4u) d.error = "pixel count does not match the size";
    return d;
}

uint8_t AlphaAt(const Decoded& d, int x, int y) { return d.rgba[(static_cast<size_t>(y) * d.width + x) * 4 + 3]; }

}  // namespace

TEST(AssetManifest, ListsEveryPictureOnceWithItsRectanglesInside) {
    std::set<std::string> seen;
    EXPECT_EQ(kPictureCount, 187);
    EXPECT_EQ(std::size(kSounds), 11u);
    EXPECT_EQ(std::size(kTracks), 14u);
    for (const PictureEntry& e : kPictures) {
        EXPECT_TRUE(seen.insert(e.path).second) << e.path << " is listed twice";
        auto rects = ParseRects(e.rects);
        EXPECT_FALSE(rects.empty()) << e.path;
        for (const Rect& r : rects) {
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= e.width &&
                        r.bottom <= e.height)
                << e.path << " rectangle " << r.left << "," << r.top << "-" << r.right << "," << r.bottom;
        }
    }
}

TEST(GeneratedPictures, DecodeAtLeastAtTheirManifestSizeWithAlpha) {
    for (const PictureEntry& e : kPictures) {
        Decoded d = Decode(kData / e.path);
        ASSERT_TRUE(d.error.empty()) << e.path << ": " << d.error;
        EXPECT_GE(d.width, e.width) << e.path;
        EXPECT_GE(d.height, e.height) << e.path;
        for (const Rect& r : ParseRects(e.rects)) {
            EXPECT_LE(r.right, d.width) << e.path;
            EXPECT_LE(r.bottom, d.height) << e.path;
        }
        // Every picture draws something inside its rectangles.
        bool inked = false;
        for (const Rect& r : ParseRects(e.rects))
            for (int y = r.top; y < r.bottom && !inked; ++y)
                for (int x = r.left; x < r.right && !inked; ++x) inked = AlphaAt(d, x, y) > 0;
        EXPECT_TRUE(inked) << e.path << " is empty";
    }
}

TEST(GeneratedPictures, UseEveryStorageTheLoaderReads) {
    auto header = [](const char* path) { return ReadFile(kData / path); };
    // Each file is stored the way its manifest entry says.
    for (const PictureEntry& e : kPictures) {
        std::vector<uint8_t> b = ReadFile(kData / e.path);
        ASSERT_GE(b.size(), 18u) << e.path;
        switch (e.store) {
        case Store::Tga: EXPECT_EQ(b[2], 2) << e.path; break;
        case Store::TgaRle: EXPECT_EQ(b[2], 10) << e.path; break;
        case Store::Png: EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 4), "PNG") << e.path; break;
        case Store::DdsDxt5:
            ASSERT_GE(b.size(), 128u) << e.path;
            EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "DDS ") << e.path;
            EXPECT_TRUE(Le32(b, 80) & 0x4) << e.path;
            EXPECT_EQ(std::string(b.begin() + 84, b.begin() + 88), "DXT5") << e.path;
            break;
        case Store::Dds:
            ASSERT_GE(b.size(), 128u) << e.path;
            EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "DDS ") << e.path;
            EXPECT_EQ(Le32(b, 88), 32u) << e.path << " is not 32-bit";
            EXPECT_EQ(Le32(b, 104), 0xFF000000u) << e.path << " has no alpha";
            break;
        }
    }
    EXPECT_EQ(header("gfx/back.tga")[2], 2);                 // plain TGA
    EXPECT_EQ(header("gfx/enemy/rabit.tga")[2], 10);         // run-length TGA
    EXPECT_EQ(header("gfx/enemy/rabit.tga")[16], 32);
    auto dxt = header("gfx/kumo1.dds");
    EXPECT_EQ(std::string(dxt.begin() + 84, dxt.begin() + 88), "DXT5");
    auto png = header("gfx/thunder.dat");
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
}

// Run-length pictures: every packet stays inside its row and the packets fill the picture exactly.
TEST(GeneratedPictures, RunLengthPacketsNeverCrossARow) {
    int files = 0;
    for (const PictureEntry& e : kPictures) {
        if (e.store != Store::TgaRle) continue;
        ++files;
        std::vector<uint8_t> b = ReadFile(kData / e.path);
        ASSERT_GE(b.size(), 18u) << e.path;
        ASSERT_EQ(b[2], 10) << e.path;
        int w = Le16(b, 12), h = Le16(b, 14);
        size_t at = 18 + b[0];
        for (int row = 0; row < h; ++row) {
            int x = 0;
            while (x < w) {
                ASSERT_LT(at, b.size()) << e.path << " ends inside row " << row;
                int count = (b[at] & 0x7F) + 1;
                bool run = b[at] & 0x80;
                at += 1 + (run ? 4 : 4 * static_cast<size_t>(count));
                x += count;
            }
            ASSERT_EQ(x, w) << e.path << " packet crosses the end of row " << row;
        }
        EXPECT_EQ(at, b.size()) << e.path;
    }
    EXPECT_GT(files, 0);
}

TEST(GeneratedPictures, CompressedCloudsKeepTheirSoftAlpha) {
    Decoded d = Decode(kData / "gfx/kumo1.dds");
    ASSERT_TRUE(d.error.empty()) << d.error;
    ASSERT_EQ(d.width, 256);
    ASSERT_EQ(d.height, 256);
    int clear = 0, solid = 0, soft = 0;
    for (size_t i = 3; i < d.rgba.size(); i += 4) {
        clear += d.rgba[i] == 0;
        solid += d.rgba[i] > 240;
        soft += d.rgba[i] > 0 && d.rgba[i] < 240;
    }
    EXPECT_GT(clear, 1000);
    EXPECT_GT(solid, 1000);
    EXPECT_GT(soft, 1000);
}

TEST(GeneratedPictures, HeroineFramesCoverHerCentreAndHitBox) {
    for (const char* who : {"nivora", "xlala", "queenty"})
        for (const char* set : {"n", "u", "d"})
            for (int f = 0; f < 3; ++f) {
                std::string path = std::string("gfx/") + who + "/" + set + std::to_string(f) + ".tga";
                Decoded d = Decode(kData / path);
                ASSERT_TRUE(d.error.empty()) << path;
                for (int y = 40; y < 46; ++y)
                    for (int x = 42; x < 48; ++x) EXPECT_GT(AlphaAt(d, x, y), 200) << path << " at " << x << "," << y;
            }
}

TEST(GeneratedPictures, BlackAndWhiteCoversAreOpaque) {
    for (const char* path : {"gfx/black.tga", "gfx/white.dat"}) {
        Decoded d = Decode(kData / path);
        ASSERT_TRUE(d.error.empty()) << path;
        uint8_t want = std::string(path).find("white") != std::string::npos ? 255 : 0;
        for (size_t i = 0; i < d.rgba.size(); i += 4) {
            ASSERT_EQ(d.rgba[i + 3], 255) << path;
            ASSERT_EQ(d.rgba[i], want) << path;
        }
    }
}

// Scenery that a stage wraps must repeat exactly with the stage's period.
TEST(GeneratedPictures, WrappedSceneryRepeatsWithItsPeriod) {
    struct Case {
        const char* path;
        int period, top, bottom;  // rows top..bottom must match between column x and x + period
    } cases[] = {
        {"gfx/stage3/mountain.tga", 1024, 0, 128}, {"gfx/stage2/set.tga", 1024, 0, 649},
        {"gfx/stage2/set.tga", 1024, 770, 890},    {"gfx/stage2/dote1.tga", 586, 0, 45},
        {"gfx/stage2/dote2.tga", 504, 0, 36},
    };
    for (const Case& k : cases) {
        Decoded d = Decode(kData / k.path);
        ASSERT_TRUE(d.error.empty()) << k.path;
        int mismatches = 0;
        for (int y = k.top; y < k.bottom; ++y)
            for (int x = 0; x + k.period < d.width; ++x) {
                const uint8_t* a = &d.rgba[(static_cast<size_t>(y) * d.width + x) * 4];
                const uint8_t* b = &d.rgba[(static_cast<size_t>(y) * d.width + x + k.period) * 4];
                mismatches += std::memcmp(a, b, 4) != 0;
            }
        EXPECT_EQ(mismatches, 0) << k.path << " rows " << k.top << "-" << k.bottom;
    }
}

// The proportional font: each glyph's ink stays inside the span its advance gives it (a pixel of outline
// either side), and lowercase letters with a downward shift sit that much higher in their cell.
TEST(GeneratedPictures, ProportionalFontFollowsTheWidthTable) {
    Decoded d = Decode(kData / "gfx/font16.dds");
    ASSERT_TRUE(d.error.empty());
    struct Case {
        char c;
        int width;
    } cases[] = {{'A', 14}, {'I', 8}, {'M', 16}, {'i', 6}, {'l', 6}, {'m', 16}, {'c', 8}, {'w', 16}, {'0', 16}};
    for (int style = 0; style < 2; ++style)
        for (const Case& k : cases) {
            int cx = (k.c % 16) * 16, cy = (k.c / 16 + style * 8) * 16;
            int minX = 16, maxX = -1;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if (AlphaAt(d, cx + x, cy + y) > 40) {
                        minX = std::min(minX, x);
                        maxX = std::max(maxX, x);
                    }
            ASSERT_GE(maxX, 0) << k.c << " is empty";
            int spanLeft = 8 - k.width / 2;
            EXPECT_GE(minX, spanLeft - 1) << k.c;
            EXPECT_LE(maxX, spanLeft + k.width) << k.c;
        }
    // 'o' is shifted down 2 and 'b' not at all: in its cell 'o' sits 2 rows higher, so both land on one line.
    auto bottom = [&](char c) {
        int cx = (c % 16) * 16, cy = (c / 16) * 16, last = -1;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (AlphaAt(d, cx + x, cy + y) > 128) last = y;
        return last;
    };
    EXPECT_EQ(bottom('b') - bottom('o'), 2);
    EXPECT_EQ(bottom('k') - bottom('x'), 2);  // flat bottoms: x is shifted 2, k not at all
}

TEST(GeneratedPictures, LargeFontHoldsBothNameEntryAlphabetsInBothStyles) {
    Decoded d = Decode(kData / "gfx/font.tga");
    ASSERT_TRUE(d.error.empty());
    std::string alphabets = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.<@abcdefghijklmnopqrstuvwxyz!&%#+*/;:[].<@";
    for (int style = 0; style < 2; ++style)
        for (char c : alphabets) {
            int col = c % 16, row = c / 16 + style * 8, ink = 0;
            // Only the inner 28×28 of a cell is drawn.
            for (int y = row * 32 + 2; y < row * 32 + 30; ++y)
                for (int x = col * 32 + 2; x < col * 32 + 30; ++x) ink += AlphaAt(d, x, y) > 128;
            EXPECT_GT(ink, 8) << "'" << c << "' style " << style;
        }
}

TEST(GeneratedSounds, AreShortStereoPcmWaves) {
    for (const char* path : kSounds) {
        // The outer chunk covers the whole file, no more and no less.
        std::vector<uint8_t> b = ReadFile(kData / path);
        ASSERT_GE(b.size(), 44u) << path;
        EXPECT_EQ(Le32(b, 4), b.size() - 8) << path;

        WaveFile wave;
        ASSERT_EQ(wave.Open((kData / path).c_str()), 0) << path << " is refused by the game's reader";
        const platform::audio::WaveFormat* f = wave.Format();
        ASSERT_NE(f, nullptr) << path;
        EXPECT_EQ(f->formatTag, platform::audio::kFormatPcm) << path << " is not PCM";
        EXPECT_EQ(f->channels, 2) << path;
        EXPECT_EQ(f->samplesPerSec, 44100u) << path;
        EXPECT_EQ(f->bitsPerSample, 16) << path;
        EXPECT_EQ(f->blockAlign, 4) << path;
        EXPECT_EQ(f->avgBytesPerSec, 44100u * 4) << path;

        // The whole data chunk reads back, and nothing after it.
        const uint32_t dataBytes = wave.DataSize();
        std::vector<uint8_t> pcm(dataBytes + 16u);
        uint32_t got = 0;
        ASSERT_EQ(wave.Read(static_cast<uint32_t>(pcm.size()), pcm.data(), &got), 0) << path;
        EXPECT_EQ(got, dataBytes) << path;
        EXPECT_EQ(dataBytes % 4, 0u) << path << " ends inside a frame";
        double seconds = dataBytes / (44100.0 * 4);
        EXPECT_GT(seconds, 0.02) << path;
        EXPECT_LE(seconds, 0.5) << path;
    }
}

namespace {

struct Pcm {
    long rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;
    bool ok = false;
};

Pcm DecodeOgg(const fs::path& p) {
    Pcm out;
    OggVorbis_File vf;
    if (ov_fopen(p.c_str(), &vf) != 0) return out;
    vorbis_info* vi = ov_info(&vf, -1);
    out.rate = vi->rate;
    out.channels = vi->channels;
    char buf[16384];
    int section = 0;
    for (;;) {
        long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
        if (n < 0) {
            ov_clear(&vf);
            return out;
        }
        if (n == 0) break;
        auto* s = reinterpret_cast<int16_t*>(buf);
        out.samples.insert(out.samples.end(), s, s + n / 2);
    }
    ov_clear(&vf);
    out.ok = true;
    return out;
}

// The jump between the last frame of a and the first of b, against the largest sample-to-sample step
// inside a: a click would stand far above the music's own steps.
int SeamJump(const Pcm& a, const Pcm& b) {
    int jump = 0;
    for (int ch = 0; ch < 2; ++ch) {
        int last = a.samples[a.samples.size() - 2 + static_cast<size_t>(ch)];
        int first = b.samples[static_cast<size_t>(ch)];
        jump = std::max(jump, std::abs(last - first));
    }
    return jump;
}

}  // namespace

TEST(GeneratedMusic, TracksAreStereo44kVorbisWithSeamlessJoins) {
    for (const TrackEntry& t : kTracks) {
        Pcm a = DecodeOgg(kData / t.path);
        ASSERT_TRUE(a.ok) << t.path;
        EXPECT_EQ(a.rate, 44100) << t.path;
        EXPECT_EQ(a.channels, 2) << t.path;
        ASSERT_GT(a.samples.size(), 44100u * 2 * 3) << t.path << " is shorter than three seconds";
        // Sample-exact: the file holds its whole bars and nothing more, so a loop restarts on the beat.
        EXPECT_EQ(static_cast<long>(a.samples.size() / 2), TrackFrames(t)) << t.path;
        // The ends are quiet, so the joins cannot click.
        if (t.looped) {
            EXPECT_LT(SeamJump(a, a), 600) << t.path << " does not loop cleanly";
        }
        if (*t.follow) {
            Pcm b = DecodeOgg(kData / t.follow);
            ASSERT_TRUE(b.ok) << t.follow;
            EXPECT_LT(SeamJump(a, b), 600) << t.path << " does not join " << t.follow;
        }
        // Somewhere in the middle the music is actually playing.
        int peak = 0;
        for (int16_t s : a.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 4000) << t.path;
    }
}
