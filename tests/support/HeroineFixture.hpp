#pragma once
// The heroine's world: the enemies' headless game over the generated data tree (recording GPU
// device, manual audio), with a test screen that is a stage to the heroine and her bombs, still
// stand-in enemies, the real first heroine in place of the enemies' stand-in, and a frame run as
// the stage runs it: level 255, or 127 while time stands still; her Control unless she flies in
// or falls; the level-limited pass, the sort and the draw. The input of each frame is a byte of
// the test's script, read like an attract demo.
#include "enemy/EnemyBase.hpp"
#include "lib/CommonResources.hpp"
#include "lib/myInput.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/ScreenBase.hpp"
#include "object/WorldDigest.hpp"
#include "player/PlayerNivora.hpp"
#include "stage/StageLink.hpp"
#include "tests/support/EnemyFixture.hpp"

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
        nivora.reset();
        EnemyGameFixture::TearDown();
    }

    // Nivora as the stage brings her in: owned by the world, current, started; then the
    // script of her input, one byte a frame (0 past its end).
    void StartHeroine(const std::vector<std::uint8_t>& script = {}) {
        nivora = World().AddShared(new PlayerNivora);
        currentPlayer = nivora.get();
        nivora->Start();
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
        while (nivora->entering) Frame();
    }

    // One frame of play as the stage runs it.
    void Frame() {
        device->strips.clear();
        const StageLink* link = CurrentStage();
        const std::uint8_t level = link && link->timeStopped ? 127 : 255;
        if (nivora && !nivora->entering && !nivora->falling) nivora->Control();
        World().UpdateUpTo(level);
        World().Sort();
        World().DrawAll();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // A still enemy, registered as the stage registers the map's enemies; the second form keeps
    // it for the test as well, to be looked at after it has gone from the world.
    testsupport::StillEnemy* AddEnemy(float cx, float cy, std::int32_t hitPoints = 100) {
        return AddKeptEnemy(cx, cy, hitPoints).get();
    }
    boost::shared_ptr<testsupport::StillEnemy> AddKeptEnemy(float cx, float cy, std::int32_t hitPoints = 100) {
        return boost::static_pointer_cast<testsupport::StillEnemy>(
            World().AddEnemy(new testsupport::StillEnemy(cx, cy, hitPoints)));
    }

    // The living objects of type T in the world list, and all of them.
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

    // How often one of the bank's sounds has started.
    std::uint32_t Plays(SoundEffect CommonResources::*sound) const { return (app->resources.get()->*sound).Plays(); }
    float Mana() { return Status().mana.value; }

    testsupport::LinkScreen* stage = nullptr;  // the current screen, until a test replaces it
    boost::shared_ptr<PlayerNivora> nivora;
};

// Nivora flown in and parked mid-field at (100, 200): her centre at (145, 238), her sight's at
// (445, 238).
class PlayingHeroineFixture : public HeroineFixture {
protected:
    void SetUp() override {
        HeroineFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        StartHeroine();
        FlyIn();
        nivora->x = 100.0f;
        nivora->y = 200.0f;
    }
};
