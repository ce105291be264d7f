#pragma once
// The heroine's world: the enemies' headless game over the generated data tree (recording GPU
// device, manual audio), with a test screen that is a stage to the heroine and her bombs, still
// stand-in enemies, a real heroine in place of the enemies' stand-in, and a frame run by the
// stage's own world step at the stage's own level (255, or 127 while time stands still): her
// Control unless she flies in or falls, the level-limited pass and the sort; then the draw. The
// input of each frame is a byte of the test's script, read like an attract demo.
#include "enemy/EnemyBase.hpp"
#include "lib/CommonResources.hpp"
#include "lib/myInput.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/ScreenBase.hpp"
#include "object/WorldDigest.hpp"
#include "player/PlayerNivora.hpp"
#include "stage/StageLink.hpp"
#include "stage/StageScreen.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "tests/support/StandInEnemy.hpp"

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace testsupport {

// A screen the heroine takes for a stage: it counts the continue prompts she opens.
class LinkScreen : public ScreenBase, public StageLink {
public:
    int Update() override { return 0; }
    void StartContinue() override { continues += 1; }
    void OnBossDefeated() override {}
    void StartClear() override {}
    int continues = 0;
};

}  // namespace testsupport

// The heroine `Heroine` on the heroine's world.
template <class Heroine>
class HeroineFixture : public EnemyGameFixture {
protected:
    void SetUp() override {
        EnemyGameFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        auto screen = std::make_unique<testsupport::LinkScreen>();
        stage = screen.get();
        app->screen = std::move(screen);
        Status().Reset();
    }

    void TearDown() override {
        player.reset();
        EnemyGameFixture::TearDown();
    }

    // The heroine as the stage brings her in: owned by the world, current, started; then the
    // script of her input, one byte a frame (0 past its end).
    void StartHeroine(const std::vector<std::uint8_t>& script = {}) {
        player = World().AddShared(new Heroine);
        currentPlayer = player.get();
        player->Start();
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
    // Runs the entry's frames (she reads no input then).
    void FlyIn() {
        while (player->entering) Frame();
    }

    // One frame of play as the stage runs it, at the stage's own level for a stage with neither
    // banner nor continue prompt; then the draw.
    void Frame() {
        device->strips.clear();
        const StageLink* link = CurrentStage();
        StageScreen::RunWorld(StageScreen::LevelOf(link && link->timeStopped, false, false), true);
        World().DrawAll();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // A still enemy, registered as the stage registers the map's enemies; the second form keeps
    // it for the test as well, to be looked at after it has gone from the world.
    testsupport::StandInEnemy* AddEnemy(float cx, float cy, std::int32_t hitPoints = 100) {
        return AddKeptEnemy(cx, cy, hitPoints).get();
    }
    boost::shared_ptr<testsupport::StandInEnemy> AddKeptEnemy(float cx, float cy, std::int32_t hitPoints = 100) {
        return boost::static_pointer_cast<testsupport::StandInEnemy>(
            World().AddEnemy(new testsupport::StandInEnemy(cx, cy, hitPoints)));
    }

    // Her centre.
    float CentreX() const { return player->x + static_cast<float>(player->centerOffsetX); }
    float CentreY() const { return player->y + static_cast<float>(player->centerOffsetY); }

    // How often one of the bank's sounds has started.
    std::uint32_t Plays(SoundEffect CommonResources::*sound) const { return (app->resources.get()->*sound).Plays(); }
    float Mana() { return Status().mana.value; }

    testsupport::LinkScreen* stage = nullptr;  // the current screen, until a test replaces it
    boost::shared_ptr<Heroine> player;
};

// Nivora, the first heroine.
class NivoraFixture : public HeroineFixture<PlayerNivora> {
protected:
    boost::shared_ptr<PlayerNivora>& nivora = player;
};

// Nivora flown in and parked mid-field at (100, 200): her centre at (145, 238), her sight's at
// (445, 238).
class PlayingHeroineFixture : public NivoraFixture {
protected:
    void SetUp() override {
        NivoraFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        StartHeroine();
        FlyIn();
        nivora->x = 100.0f;
        nivora->y = 200.0f;
    }
};
