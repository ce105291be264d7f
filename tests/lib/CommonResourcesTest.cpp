/*
 * Builds the shared bank of pictures and sounds against a recording graphics device and a manual
 * audio device, and checks what loads, what is registered and what is reported. The fixture
 * supplies a bank already loaded with pictures; a test that needs other conditions drops it,
 * changes the files or the sound object, and builds a new one. The order matters because loading
 * happens in the bank's constructor, so files, working directory and sound must be ready by then.
 * Picture failures arrive in traces, sound failures in boxes.
 */
#include "lib/CommonResources.hpp"
#include "lib/DxSound.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "platform/system/MessageBox.hpp"
#include "tests/support/BankFixture.hpp"
#include "tests/support/WavFiles.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Each sound of the bank and its file.
const struct {
    // A pointer to member instead of an address, so the same row works for each bank the tests
    // build.
    SoundEffect CommonResources::*member;
    const char* file;
} kSounds[] = {
    {&CommonResources::shotSe, "snd/shot.wav"},   {&CommonResources::hitSe, "snd/hit.wav"},
    {&CommonResources::bomb1Se, "snd/bomb1.wav"}, {&CommonResources::pachiSe, "snd/pachi.wav"},
    {&CommonResources::bomb2Se, "snd/bomb2.wav"}, {&CommonResources::coinSe, "snd/coin.wav"},
    {&CommonResources::raySe, "snd/ray.wav"},     {&CommonResources::lockSe, "snd/lock.wav"},
};

class CommonResourcesTest : public BankFixture {
protected:
    // The bank goes before the sound object, and that before its audio device; the box handler
    // outlasts them all. Left to the members' own destructors, this would happen only after
    // BankFixture::TearDown.
    void TearDown() override {
        app->resources.reset();
        sound.reset();
        audio.reset();
        boxAnswers.reset();
        BankFixture::TearDown();
    }

    // The sound object on the manual device, effects on or off, with every box caught.
    void StartSound(bool effectsOn) {
        // Installed before Init so that a box raised there is caught too. A repeated call replaces
        // the earlier handler.
        boxAnswers.emplace([this](const platform::BoxRequest& r) {
            boxes.push_back(r.text);
            return platform::BoxAnswer::Ok;
        });
        audio = std::make_unique<platform::audio::ManualAudioScope>();
        sound = std::make_unique<DxSound>();
        ASSERT_EQ(sound->Init(), 0);
        sound->enabled = effectsOn;
    }

    std::optional<platform::MessageBoxScope> boxAnswers;
    std::unique_ptr<platform::audio::ManualAudioScope> audio;
    std::unique_ptr<DxSound> sound;
    std::vector<std::string> boxes;
};

TEST_F(CommonResourcesTest, KeyedPicturesAreFoundByKeyAndTheOthersByFileName) {
    CommonResources& bank = *app->resources;
    for (const BankPicture& row : kBankPictures) {
        Image& image = bank.*row.member;
        // A row without a key is registered under its file name. Comparing addresses shows that
        // the registry points at the bank's own member.
        EXPECT_EQ(graphics->FindImage(row.key ? row.key : row.file), &image) << row.file;
        EXPECT_EQ(image.FileName(), row.file);
        ASSERT_NE(image.Texture(), 0u) << row.file;
        EXPECT_EQ(device->TextureHasMips(image.Texture()), row.mip) << row.file;
    }
    // Equal sizes mean that no row shares a name with another and nothing else is registered.
    EXPECT_EQ(graphics->textureRegistry.size(), std::size(kBankPictures));
    EXPECT_TRUE(traces.empty());

    // The two pictures whose rectangle is set at loading, centred in it.
    const struct {
        Image& image;
        RECT rect;
        // The centre is half the size in whole numbers: 103 wide gives 51, 50 high gives 25.
        int cx, cy;
    } set[] = {{bank.dagger, {0, 0, 103, 50}, 51, 25}, {bank.laserLight, {0, 0, 128, 128}, 64, 64}};
    for (const auto& s : set) {
        EXPECT_EQ(s.image.rect.right, s.rect.right);
        EXPECT_EQ(s.image.rect.bottom, s.rect.bottom);
        EXPECT_EQ(s.image.centerX, s.cx);
        EXPECT_EQ(s.image.centerY, s.cy);
    }
}

TEST_F(CommonResourcesTest, DestructionReleasesEveryTextureAndLeavesTheRegistry) {
    // Without this count beforehand, zero textures after the reset would also pass for a bank that
    // had loaded nothing.
    ASSERT_EQ(device->TexturesAlive(), std::size(kBankPictures));
    app->resources.reset();
    EXPECT_EQ(device->TexturesAlive(), 0u);
    EXPECT_TRUE(graphics->textureRegistry.empty());
}

TEST_F(CommonResourcesTest, MissingPicturesAreReportedAndTheBankIsMadeAllTheSame) {
    app->resources.reset();
    // A relative path: it relies on the working directory being the test's own folder.
    std::filesystem::remove_all("gfx");
    traces.clear();
    app->resources = std::make_unique<CommonResources>();
    EXPECT_EQ(traces.size(), std::size(kBankPictures));
    EXPECT_EQ(app->resources->black.Texture(), 0u);
    // Drawing a picture that has no texture must record no strip.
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
        // Each object is released before its successor is made, users first; a plain assignment
        // would construct the new audio device while the old one still existed.
        app->resources.reset();
        sound.reset();
        audio.reset();
        boxes.clear();
        std::filesystem::remove_all("snd");
        if (c.files) {
            std::filesystem::create_directories("snd");
            for (const auto& s : kSounds) dir.Write(s.file, testwav::Pcm(1, 44100, 16, testwav::Bytes(200, 0x10)));
        }
        StartSound(c.effectsOn);
        app->resources = std::make_unique<CommonResources>();
        for (const auto& s : kSounds) {
            SoundEffect& se = app->resources.get()->*s.member;
            EXPECT_EQ(se.Buffer() != nullptr, c.buffers) << "files " << c.files << " on " << c.effectsOn;
            se.Play();  // nothing happens without a buffer
        }
        // Eight boxes in the second case, one for each row of kSounds; with effects off the
        // missing files raise none.
        EXPECT_EQ(boxes.size(), c.boxes) << "files " << c.files << " on " << c.effectsOn;
        for (const std::string& text : boxes) EXPECT_EQ(text, "WAVEが見つかりません");
    }
}

// The bank over the data tree the build generates: every file is there, decodes, and is at least
// as large as what its users draw from it.
TEST_F(CommonResourcesTest, LoadsFromTheGeneratedDataTree) {
    const std::filesystem::path data = NIVORA_DATA_DIR;
    if (!std::filesystem::exists(data / "gfx")) GTEST_SKIP() << "no generated data tree at " << data;
    // Past the skip, so a skipped run has changed neither the bank nor the working directory.
    app->resources.reset();
    StartSound(true);  // its log stays in the test's own folder
    std::filesystem::current_path(data);
    traces.clear();
    app->resources = std::make_unique<CommonResources>();
    for (const BankPicture& row : kBankPictures) {
        const Image& image = app->resources.get()->*row.member;
        EXPECT_NE(image.Texture(), 0u) << row.file;
        EXPECT_GE(image.Info().width, row.width) << row.file;
        EXPECT_GE(image.Info().height, row.height) << row.file;
        EXPECT_EQ(graphics->FindImage(row.key ? row.key : row.file), &image) << row.file;
    }
    EXPECT_TRUE(traces.empty());
    for (const auto& s : kSounds) EXPECT_NE((app->resources.get()->*s.member).Buffer(), nullptr) << s.file;
    EXPECT_TRUE(boxes.empty());
    // The working directory belongs to the whole process, so it is put back before later code uses
    // relative paths.
    std::filesystem::current_path(dir.Path());
}

} // namespace
