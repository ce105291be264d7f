#pragma once
// The heroine's world: the whole game started headless over the generated data tree (recording
// GPU device, manual audio), a test screen that is a stage to the heroine and her bombs, still
// stand-in enemies, and a frame run as the stage runs it: level 255, or 127 while time stands
// still; her Control unless she flies in or falls; the level-limited pass, the sort and the draw.
// The input of each frame is a byte of the test's script, read like an attract demo.
#include "app/NivorashotApp.hpp"
#include "core/Random.hpp"
#include "core/Settings.hpp"
#include "enemy/EnemyBase.hpp"
#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/myInput.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/ScreenBase.hpp"
#include "object/WorldDigest.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "platform/gpu/RecordingDevice.hpp"
#include "platform/window/HeadlessWindow.hpp"
#include "player/PlayerNivora.hpp"
#include "stage/StageLink.hpp"
#include "tests/support/TempDir.hpp"

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace testsupport {

// A screen the heroine takes for a stage: it counts the continue prompts she opens.
class LinkScreen : public ScreenBase, public StageLink {
public:
    int Update() override { return 0; }
    void StartContinue() override { continues += 1; }
    int continues = 0;
};

// An enemy that stands where it is put: its centre at (cx, cy), a 32 x 32 box about it.
class StillEnemy : public EnemyBase {
public:
    StillEnemy(float cx, float cy, std::int32_t hitPoints) {
        width = 32;
        height = 32;
        centerOffsetX = 16;
        centerOffsetY = 16;
        hitRect = RECT{0, 0, 32, 32};
        x = cx - 16.0f;
        y = cy - 16.0f;
        hp = hitPoints;
    }
    void Act() override {}
};

}  // namespace testsupport

class HeroineFixture : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(NIVORA_DATA_DIR) / "gfx"))
            GTEST_SKIP() << "no generated data tree at " << NIVORA_DATA_DIR;
        for (const char* folder : {"gfx", "snd", "bgm", "map"}) {
            std::error_code ec;
            std::filesystem::create_directory_symlink(std::filesystem::path(NIVORA_DATA_DIR) / folder,
                                                      dir.Path() / folder, ec);
        }
        dir.Write("nivora.ini", "[Graphics]\nFullScreen=0\n[Sound]\nBGM=0\n");
        SetSettingsPath(dir.File("nivora.ini"));
        app = std::make_unique<NivorashotApp>("", std::make_unique<platform::HeadlessWindow>());
        theApp = app.get();
        ASSERT_TRUE(app->Init());
        auto screen = std::make_unique<testsupport::LinkScreen>();
        stage = screen.get();
        app->screen = std::move(screen);
        device = dynamic_cast<platform::RecordingDevice*>(app->graphics->Device());
        ASSERT_NE(device, nullptr);
        app->graphics->BeginScene();
        Status().Reset();
        GameRandom::Seed(0);
    }

    void TearDown() override {
        currentPlayer = nullptr;
        heroine.reset();
        app.reset();
        theApp = nullptr;
        SetSettingsPath({});
    }

    // Nivora as the stage brings her in: owned by the world, current, started; then the
    // script of her input, one byte a frame (0 past its end).
    void StartHeroine(const std::vector<std::uint8_t>& script = {}) {
        heroine = World().AddShared(new PlayerNivora);
        currentPlayer = heroine.get();
        heroine->Start();
        app->input->SetSource(InputSource::Demo);
        Feed(script);
    }
    // Appends to the script; frames already played past its end count as empty ones, so the
    // new bytes are read from the next frame on.
    void Feed(const std::vector<std::uint8_t>& bytes) {
        while (static_cast<std::int32_t>(app->input->Record().size()) < app->input->ReadPosition())
            app->input->AppendRecord(0);
        for (const std::uint8_t byte : bytes) app->input->AppendRecord(byte);
    }
    void Feed(std::uint8_t byte, int frames) { Feed(std::vector<std::uint8_t>(static_cast<std::size_t>(frames), byte)); }
    // Feeds nothing on the entry's frames (she reads no input then) and runs them.
    void FlyIn() {
        while (heroine->entering) Frame();
    }

    // One frame of play as the stage runs it.
    void Frame() {
        device->strips.clear();
        const std::uint8_t level = stage->timeStopped ? 127 : 255;
        if (heroine && !heroine->entering && !heroine->falling) heroine->Control();
        World().UpdateUpTo(level);
        World().Sort();
        World().DrawAll();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // A still enemy, registered as the stage registers the map's enemies.
    testsupport::StillEnemy* AddEnemy(float cx, float cy, std::int32_t hitPoints = 100) {
        return static_cast<testsupport::StillEnemy*>(
            World().AddEnemy(new testsupport::StillEnemy(cx, cy, hitPoints)).get());
    }
    // The sight's centre on the field.
    float SightCentreX() const { return heroine->x + 45.0f + heroine->sightX; }
    float SightCentreY() const { return heroine->y + 38.0f + heroine->sightY; }

    // Objects of type T in the world list, or in her shot list.
    template <class T>
    int Count() const {
        int n = 0;
        for (const auto& object : app->world->objects) n += dynamic_cast<const T*>(object.get()) != nullptr;
        return n;
    }
    template <class T>
    int CountLiving() const {
        int n = 0;
        for (const auto& object : app->world->objects)
            n += dynamic_cast<const T*>(object.get()) != nullptr && !object->dead;
        return n;
    }
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (const auto& object : app->world->objects)
            if (auto* t = dynamic_cast<T*>(object.get())) found.push_back(t);
        return found;
    }

    // Draws taken from GameRandom since the last mark.
    void MarkDraws() { mark_ = GameRandom::State(); }
    int Draws() const {
        int draws = 0;
        for (std::uint32_t state = mark_; state != GameRandom::State() && draws < 1000000; ++draws)
            state = state * 214013u + 2531011u;
        return draws;
    }

    // How often one of the bank's sounds has started.
    std::uint32_t Plays(SoundEffect CommonResources::*sound) const { return (app->resources.get()->*sound).Plays(); }

    GameStatus& Status() { return *app->status; }
    GameData& Settings() { return *app->settings; }
    NivoraObjectManager& World() { return *app->world; }
    float Mana() { return Status().mana.value; }

    platform::audio::ManualAudioScope audio;
    testsupport::TempDir dir;
    std::unique_ptr<NivorashotApp> app;
    testsupport::LinkScreen* stage = nullptr;
    platform::RecordingDevice* device = nullptr;
    boost::shared_ptr<PlayerNivora> heroine;

private:
    std::uint32_t mark_ = 0;
};
