#pragma once
// The whole game in this process over the generated data tree, for the stage screens: the
// headless window, the recording GPU device, the manual audio device, the scripted keyboard, a
// fake millisecond clock and a music stream that records its calls. Stand-in enemy kinds of
// known widths are registered under ids the game does not use, and a test boss stands by. Frames
// are stepped by hand: poll the devices, then Update (Frame adds the draw and the screen switch).
#include "enemy/EnemyBase.hpp"
#include "lib/IOggStream.hpp"
#include "object/GameStatus.hpp"
#include "object/WorldDigest.hpp"
#include "platform/input/KeyCodes.hpp"
#include "platform/system/Clock.hpp"
#include "stage/BossDeath.hpp"
#include "stage/Stage0Screen.hpp"
#include "stage/StageScreen.hpp"
#include "stage/StartScene.hpp"
#include "player/PlayerBase.hpp"
#include "tests/support/HeadlessGame.hpp"
#include "tests/support/StandInEnemy.hpp"
#include "tests/support/WorldQueries.hpp"
#include "tests/support/RandomDraws.hpp"
#include "tools/play/PlayStage.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace stagetest {

using testsupport::DrawsBetween;

// The music stream of the tests: plays nothing, writes down every call.
class RecordingMusic : public IOggStream {
public:
    void Play() override { calls.push_back("Play"); }
    void Stop() override { calls.push_back("Stop"); }
    int Open(const char* file, bool loop) override {
        calls.push_back(std::string("Open ") + file + (loop ? " loop" : " once"));
        return 0;
    }
    int OpenWithLoop(const char* first, const char* follow) override {
        calls.push_back(std::string("OpenWithLoop ") + first + " " + follow);
        return 0;
    }
    std::vector<std::string> calls;
};

// A boss that stands still; beaten, it reports its defeat and, at the end of its death sequence,
// starts the stage's clear sequence.
class TestBoss : public EnemyBase {
public:
    TestBoss() {
        hp = 1000;
        width = 100;
        height = 100;
    }
    void Act() override {}
    void DeathSequence() override {
        StartStageClear();
        Kill();
    }

protected:
    void Die() override {
        EnemyBase::Die();
        if (StageLink* stage = CurrentStage()) stage->OnBossDefeated();
    }
};

inline constexpr int kWidth32 = 40;
inline constexpr int kWidth33 = 41;
inline constexpr int kWidth86 = 42;

// What a stage flown as a new run gave.
struct StageRun {
    int frames = 0;  // frames run, the one of the switch included
    int next = 0;    // the screen the stage went to; 0 when the frame cap came first
    std::vector<std::uint64_t> digests;  // the world digest every `digestEvery` frames of the stage
};

class StageFixture : public ::testing::Test, protected testsupport::HeadlessGame, protected testsupport::WorldQueries {
protected:
    void SetUp() override {
        Stage0Screen::ForgetPreviousFrame();
        testsupport::placements = testsupport::Placements{};
        StartGame(commandLine);
        if (IsSkipped() || HasFatalFailure()) return;
        auto recording = std::make_unique<RecordingMusic>();
        music = recording.get();
        app->music = std::move(recording);
        app->objectFactory.Register(kWidth32, &testsupport::StandInEnemy::OfWidth<32>);
        app->objectFactory.Register(kWidth33, &testsupport::StandInEnemy::OfWidth<33>);
        app->objectFactory.Register(kWidth86, &testsupport::StandInEnemy::OfWidth<86>);
        app->status->Reset();
    }

    void TearDown() override { StopGame(); }

    // A new screen of type T made current, the old one gone first; the music calls of its
    // constructor are dropped.
    template <class T, class... Args>
    T& Open(Args... args) {
        T& screen = OpenScreen<T>(args...);
        music->calls.clear();
        return screen;
    }
    // Stage `n` in play: its banner gone and the heroine flown in.
    StageScreen& Playing(int n = 1) {
        StageScreen& stage = Open<StageScreen>(n);
        if (const boost::shared_ptr<StartScene> banner = stage.startScene.lock()) banner->Kill();
        stage.startScene.reset();
        currentPlayer->entering = false;
        return stage;
    }

    // One frame of the current screen without its draw: poll the devices, then Update.
    int Step() {
        app->input->Update();
        return app->screen->Update();
    }
    // Frames until the screen asks for another (its id), or 0 after `limit` frames.
    int StepUntilExit(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (const int next = Step(); next != 0) return next;
        }
        return 0;
    }
    // The key is held from the next poll, after a poll that saw it released: a fresh press.
    void Press(std::uint8_t key) {
        keys->Release(key);
        app->input->Update();
        app->input->IsKeyPressed(key);
        keys->Hold(key);
    }

    // A new run (a new status, reset: shot level and mana would carry over from the last one) on
    // the stage `open()` builds, flown by `pilot` through the game's own frame, unpaced, until it
    // switches to another screen or `frameCap` frames are done. After each frame the stage is still
    // current on, `watch(stage, frame)` looks, then the world digest is taken on every
    // `digestEvery`th. The stage is gone afterwards.
    template <class Open, class Watch>
    StageRun PlayFreshRun(Open&& open, const stageplay::Pilot& pilot, int frameCap, int digestEvery, Watch&& watch) {
        app->graphics->waitMode = WaitMode::NoWait;
        app->status = std::make_unique<GameStatus>(*app->settings);
        app->status->Reset();
        auto& stage = open();
        const std::uint32_t switches = app->screenSwitches;
        StageRun run;
        const stageplay::StagePlayed played = stageplay::PlayStage(pilot, frameCap, [&](int frame) {
            if (app->screenSwitches != switches) return;  // the stage is over
            watch(stage, frame);
            if (frame % digestEvery == 0) run.digests.push_back(WorldDigest());
        });
        run.frames = played.frames;
        run.next = played.next;
        app->screen.reset();
        return run;
    }

    const char* commandLine = "";
    platform::FakeClock clock{1000};
    RecordingMusic* music = nullptr;
};

} // namespace stagetest
