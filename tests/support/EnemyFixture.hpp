#pragma once
// What a stage offers its enemies, bullets, items and coins, without a screen: the settings, the
// run's record and the world list, the shared random source seeded with 0 and a stand-in heroine
// as `currentPlayer` (tests that want none set it to null). No bank: draws draw nothing and
// sounds stay silent. EnemyGameFixture adds the whole game over the generated data tree for the
// tests that look at draws and sounds.
#include "app/NivorashotApp.hpp"
#include "core/GameData.hpp"
#include "core/Random.hpp"
#include "core/Settings.hpp"
#include "enemy/EnemyBase.hpp"
#include "lib/Image.hpp"
#include "object/GameServices.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "player/PlayerBase.hpp"
#include "tests/support/HeadlessGame.hpp"
#include "tests/support/RandomDraws.hpp"
#include "tests/support/StandInEnemy.hpp"
#include "tests/support/WorldQueries.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

using testsupport::StandInEnemy;

class EnemyWorld : protected testsupport::WorldQueries {
public:
    // Draws taken from GameRandom since the last mark (or the seed).
    int Draws() const { return draws_.Draws(); }
    void MarkDraws() { draws_.Mark(); }

    // Puts the heroine's centre at (cx, cy).
    void PlaceHeroine(float cx, float cy) {
        heroine.x = cx - static_cast<float>(heroine.centerOffsetX);
        heroine.y = cy - static_cast<float>(heroine.centerOffsetY);
    }

    // Frames of the world pass as a stage runs it.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            theGame->world->UpdateAll();
            theGame->world->Sort();
        }
    }

    GameData& Settings() { return *theGame->settings; }
    GameStatus& Status() { return *theGame->status; }
    NivoraObjectManager& World() { return *theGame->world; }

    PlayerBase heroine;

protected:
    void Start() {
        GameRandom::Seed(0);
        MarkDraws();
        PlaceHeroine(100.0f, 240.0f);
        currentPlayer = &heroine;
    }

private:
    testsupport::DrawCounter draws_;
};

class EnemyFixture : public testing::Test, public EnemyWorld {
protected:
    void SetUp() override {
        game = std::make_unique<GameServices>();
        game->settings = std::make_unique<GameData>();
        game->status = std::make_unique<GameStatus>(*game->settings);
        game->world = std::make_unique<NivoraObjectManager>();
        Start();
    }
    void TearDown() override {
        currentPlayer = nullptr;
        game.reset();
    }

    std::unique_ptr<GameServices> game;
};

// The game started headless over the generated data tree (recording GPU device, manual audio: a
// sound once played stays playing until the test looks), its title gone, the coin sheet
// registered as "Coin" as the stage registers it. Draws land in `device->strips`.
class EnemyGameFixture : public testing::Test, public EnemyWorld, protected testsupport::HeadlessGame {
protected:
    void SetUp() override {
        StartGame();
        if (IsSkipped() || HasFatalFailure()) return;
        app->screen.reset();
        coin = std::make_unique<Image>();
        coin->Load("Coin", "gfx/coin.tga", true);
        app->graphics->BeginScene();
        device->strips.clear();
        Start();
    }
    void TearDown() override {
        currentPlayer = nullptr;
        coin.reset();
        StopGame();
    }

    // Whether the sound has played since the last look.
    static bool Played(const SoundEffect& sound) {
        const platform::audio::SoundBuffer* buffer = sound.Buffer();
        if (!buffer || !buffer->Playing()) return false;
        const_cast<platform::audio::SoundBuffer*>(buffer)->Stop();
        return true;
    }

    std::unique_ptr<Image> coin;
};
