/*
 * Checks that the bank of common pictures and sounds loads what it should, registers its pictures,
 * and releases them again. The table kPictures drives the picture tests, and two parallel arrays
 * drive the sound tests. The fixture supplies a bank already made; tests that need other
 * conditions destroy it, change the files or the sound setting, and make a new one. Sound runs on
 * a manual audio device, and message boxes are collected in a list instead of being shown. The
 * last test repeats the loading over the generated data tree.
 */
#include "lib/CommonResources.hpp"
#include "lib/DxSound.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "platform/system/MessageBox.hpp"
#include "tests/support/BankFixture.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// One picture of the bank. The pointer to member names the field and not an object, so the same
// row serves each bank that a test makes.
struct PictureRow {
    Image CommonResources::*member;
    const char* file;
    const char* key;  // null: registered under its file name
    bool mip;
    int minWidth, minHeight;  // what its users draw from
};

// The list has to be complete: its length is compared with the registry, with the count of live
// textures and with the count of traces for missing files. A picture added to the bank needs a row
// here.
const PictureRow kPictures[] = {
    {&CommonResources::black, "gfx/black.tga", "Black", true, 640, 480},
    {&CommonResources::bullet, "gfx/bullet.tga", "Bullet", true, 16, 16},
    {&CommonResources::flare, "gfx/flare.tga", "Flare", true, 256, 256},
    {&CommonResources::enemyBall, "gfx/enemy/ball.tga", "EnemyBall", false, 192, 171},
    {&CommonResources::dagger, "gfx/dagger.tga", "Dagger", true, 103, 50},
    {&CommonResources::font, "gfx/font.tga", nullptr, false, 510, 510},
    {&CommonResources::option, "gfx/option.tga", nullptr, false, 1, 1},
    {&CommonResources::needle, "gfx/needle.tga", nullptr, false, 1, 1},
    {&CommonResources::blast, "gfx/blast.tga", "Blast", true, 128, 128},
    {&CommonResources::laser, "gfx/laser.tga", "Laser", true, 256, 64},
    {&CommonResources::laserLight, "gfx/light.tga", "LaserLight", true, 128, 128},
    {&CommonResources::item, "gfx/item.tga", nullptr, false, 112, 96},
    {&CommonResources::eshot, "gfx/eshot.dds", nullptr, false, 32, 64},
    {&CommonResources::baku, "gfx/baku.tga", nullptr, true, 256, 192},
    {&CommonResources::font16, "gfx/font16.dds", nullptr, false, 256, 256},
    {&CommonResources::ban, "gfx/ban.dat", nullptr, false, 256, 256},
    {&CommonResources::effect, "gfx/effect.tga", nullptr, false, 160, 68},
    {&CommonResources::rabit, "gfx/enemy/rabit.tga", nullptr, false, 32, 32},
    {&CommonResources::rabitR, "gfx/enemy/rabit_r.tga", nullptr, false, 32, 32},
    {&CommonResources::piyoko, "gfx/enemy/piyoko.tga", nullptr, false, 32, 32},
    {&CommonResources::pumpkin, "gfx/enemy/pumpkin.tga", nullptr, false, 32, 32},
    {&CommonResources::apple, "gfx/enemy/apple.tga", nullptr, false, 32, 32},
    {&CommonResources::appleB, "gfx/enemy/apple_b.tga", nullptr, false, 32, 32},
    {&CommonResources::witchBlue, "gfx/enemy/WitchBlue.tga", nullptr, false, 195, 255},
    {&CommonResources::witchWhite, "gfx/enemy/WitchWhite.tga", nullptr, false, 104, 255},
    {&CommonResources::witchBlack, "gfx/enemy/WitchBlack.tga", nullptr, false, 1, 1},
    {&CommonResources::witchRed, "gfx/enemy/WitchRed.tga", nullptr, false, 104, 255},
    {&CommonResources::bigRabit, "gfx/enemy/big_rabit.tga", nullptr, false, 64, 64},
    {&CommonResources::mess, "gfx/mess.tga", nullptr, false, 1, 1},
    {&CommonResources::parts, "gfx/parts.tga", nullptr, false, 1, 1},
    {&CommonResources::thunder, "gfx/thunder.dat", nullptr, false, 512, 512},
    {&CommonResources::mahou, "gfx/mahou.dat", nullptr, false, 1, 1},
    {&CommonResources::energyBoll, "gfx/energyboll.tga", nullptr, false, 32, 32},
};

// Runs in step with kSoundFiles: entry i here is loaded from file i there, and the last test names
// the file by that index. The eight entries are also the eight boxes expected when the files are
// missing.
SoundEffect CommonResources::*const kSounds[] = {
    &CommonResources::shotSe, &CommonResources::hitSe,  &CommonResources::bomb1Se, &CommonResources::pachiSe,
    &CommonResources::bomb2Se, &CommonResources::coinSe, &CommonResources::raySe,   &CommonResources::lockSe,
};
const char* const kSoundFiles[] = {"snd/shot.wav",  "snd/hit.wav",  "snd/bomb1.wav", "snd/pachi.wav",
                                   "snd/bomb2.wav", "snd/coin.wav", "snd/ray.wav",   "snd/lock.wav"};

// A short 16-bit mono WAV.
void WriteWav(const std::string& path) {
    // Appends the lowest byte first, as WAV wants its numbers: the size 236 in four bytes becomes
    // EC 00 00 00.
    auto put = [](std::string& s, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
    };
    // 200 bytes are 100 samples of two bytes each.
    std::string data(200, '\x10');
    std::string f = "RIFF";
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data chunk's header, then the samples, 236 in all.
    put(f, 36 + static_cast<std::uint32_t>(data.size()), 4);
    f += "WAVEfmt ";
    put(f, 16, 4);
    // Format 1 is plain PCM, and the next 1 is the channel count.
    put(f, 1, 2);
    put(f, 1, 2);
    put(f, 44100, 4);
    // Bytes per second: 44100 samples of 2 bytes. The 2 after it is the size of one sample frame,
    // and 16 the bits in a sample.
    put(f, 88200, 4);
    put(f, 2, 2);
    put(f, 16, 2);
    f += "data";
    put(f, static_cast<std::uint32_t>(data.size()), 4);
    f += data;
    std::ofstream(path, std::ios::binary) << f;
}

class CommonResourcesTest : public BankFixture {
protected:
    void TearDown() override {
        // The bank goes before the sound object it loaded its effects with, and that before the
        // audio device. The box catcher stays until they are gone, so a box raised on the way down
        // is still caught.
        app->resources.reset();
        sound.reset();
        audio.reset();
        boxAnswers.reset();
        BankFixture::TearDown();
    }

    // The sound object on the manual device, effects on or off, with every box caught.
    void StartSound(bool effectsOn) {
        // emplace ends the earlier catcher before it makes the new one, so StartSound can be
        // called again within one test.
        boxAnswers.emplace([this](const platform::BoxRequest& r) {
            boxes.push_back(r.text);
            return platform::BoxAnswer::Ok;
        });
        audio = std::make_unique<platform::audio::ManualAudioScope>();
        sound = std::make_unique<DxSound>();
        ASSERT_EQ(sound->Init(), 0);
        // Has to be set before the bank is made, because whether the effects get buffers is
        // settled while the bank loads.
        sound->enabled = effectsOn;
    }

    std::optional<platform::MessageBoxScope> boxAnswers;
    std::unique_ptr<platform::audio::ManualAudioScope> audio;
    std::unique_ptr<DxSound> sound;
    std::vector<std::string> boxes;
};

TEST_F(CommonResourcesTest, KeyedPicturesAreFoundByKeyAndTheOthersByFileName) {
    CommonResources& bank = *app->resources;
    for (const PictureRow& row : kPictures) {
        Image& image = bank.*row.member;
        // Compares addresses: the registry has to hand back the bank's own member, not another
        // image of the same file.
        EXPECT_EQ(graphics->FindImage(row.key ? row.key : row.file), &image) << row.file;
        EXPECT_EQ(image.FileName(), row.file);
        // Stops the test here, since asking for the mips below makes sense only with a texture.
        ASSERT_NE(image.Texture(), 0u) << row.file;
        EXPECT_EQ(device->TextureHasMips(image.Texture()), row.mip) << row.file;
    }
    // An equal count shows that the registry holds nothing beyond the rows checked above.
    EXPECT_EQ(graphics->textureRegistry.size(), std::size(kPictures));
    EXPECT_TRUE(traces.empty());

    // The two pictures whose rectangle is set at loading, centred in it.
    const struct {
        Image& image;
        RECT rect;
        int cx, cy;
    } set[] = {{bank.dagger, {0, 0, 103, 50}, 51, 25}, {bank.laserLight, {0, 0, 128, 128}, 64, 64}};
    for (const auto& s : set) {
        EXPECT_EQ(s.image.rect.right, s.rect.right);
        EXPECT_EQ(s.image.rect.bottom, s.rect.bottom);
        // The centre is half the size in whole numbers: 103 / 2 gives 51 and 50 / 2 gives 25.
        EXPECT_EQ(s.image.centerX, s.cx);
        EXPECT_EQ(s.image.centerY, s.cy);
    }
}

TEST_F(CommonResourcesTest, DestructionReleasesEveryTextureAndLeavesTheRegistry) {
    // Shows that the bank holds all the live textures, so that the zero after its destruction
    // means something.
    ASSERT_EQ(device->TexturesAlive(), std::size(kPictures));
    app->resources.reset();
    EXPECT_EQ(device->TexturesAlive(), 0u);
    EXPECT_TRUE(graphics->textureRegistry.empty());
}

TEST_F(CommonResourcesTest, MissingPicturesAreReportedAndTheBankIsMadeAllTheSame) {
    // The fixture's bank was loaded while the pictures were there, so it has to go before a new
    // one can meet the empty folder.
    app->resources.reset();
    std::filesystem::remove_all("gfx");
    // Drops what was traced so far, so that the count below is one trace for each missing picture.
    traces.clear();
    app->resources = std::make_unique<CommonResources>();
    EXPECT_EQ(traces.size(), std::size(kPictures));
    EXPECT_EQ(app->resources->black.Texture(), 0u);
    // An image without a texture can still be drawn: the call adds no strip to the device.
    app->resources->black.Draw(320.0f, 240.0f, 1.0f, 0.0f, 1);
    EXPECT_TRUE(device->strips.empty());
}

TEST_F(CommonResourcesTest, SoundsLoadOnlyWithEffectsOn) {
    const struct {
        bool files, effectsOn;
        bool buffers;
        std::size_t boxes;
    } cases[] = {
        {true, true, true, 0},
        {false, true, false, 8},   // each missing file says so
        {true, false, false, 0},
        {false, false, false, 0},  // no file is even looked for
    };
    for (const auto& c : cases) {
        // The same order as in TearDown: the last case's bank is released before its sound object
        // and device are replaced.
        app->resources.reset();
        sound.reset();
        audio.reset();
        boxes.clear();
        // Clears what the previous case wrote, or a case without files would still find them.
        std::filesystem::remove_all("snd");
        if (c.files) {
            std::filesystem::create_directories("snd");
            for (const char* file : kSoundFiles) WriteWav(file);
        }
        StartSound(c.effectsOn);
        app->resources = std::make_unique<CommonResources>();
        for (auto member : kSounds) {
            // unique_ptr has no ->* operator, so the plain pointer is taken first.
            SoundEffect& se = app->resources.get()->*member;
            EXPECT_EQ(se.Buffer() != nullptr, c.buffers) << "files " << c.files << " on " << c.effectsOn;
            se.Play();  // nothing happens without a buffer
        }
        EXPECT_EQ(boxes.size(), c.boxes) << "files " << c.files << " on " << c.effectsOn;
        for (const std::string& text : boxes) EXPECT_EQ(text, "WAVEが見つかりません");
    }
}

// The bank over the data tree the build generates: every file is there, decodes, and is at least
// as large as what its users draw from it.
TEST_F(CommonResourcesTest, LoadsFromTheGeneratedDataTree) {
    const std::filesystem::path data = NIVORA_DATA_DIR;
    // The tree comes from the build, so a run without it is skipped and does not count as a
    // failure.
    if (!std::filesystem::exists(data / "gfx")) GTEST_SKIP() << "no generated data tree at " << data;
    app->resources.reset();
    StartSound(true);  // its log stays in the test's own folder
    // The bank opens its files by relative paths, so the tree has to be the current folder while
    // it loads.
    std::filesystem::current_path(data);
    traces.clear();
    app->resources = std::make_unique<CommonResources>();
    for (const PictureRow& row : kPictures) {
        const Image& image = app->resources.get()->*row.member;
        EXPECT_NE(image.Texture(), 0u) << row.file;
        EXPECT_GE(image.Info().width, row.minWidth) << row.file;
        EXPECT_GE(image.Info().height, row.minHeight) << row.file;
        EXPECT_EQ(graphics->FindImage(row.key ? row.key : row.file), &image) << row.file;
    }
    EXPECT_TRUE(traces.empty());
    for (std::size_t i = 0; i < std::size(kSounds); ++i) {
        EXPECT_NE((app->resources.get()->*kSounds[i]).Buffer(), nullptr) << kSoundFiles[i];
    }
    EXPECT_TRUE(boxes.empty());
    // Back to the test's own folder before TearDown. The checks above are EXPECTs, which go on
    // after a failure, so this line is still reached then.
    std::filesystem::current_path(dir_);
}

} // namespace
