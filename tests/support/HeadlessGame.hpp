#pragma once
// The whole game in this process over the generated data tree, for the fixtures that play it: the
// test's folder with the data linked in, the manual audio device (a sound once played stays
// playing until the test looks), and a NivorashotApp on the headless window with its recording
// GPU device and scripted keyboard, set as `theApp`. A fixture derives from it beside its test
// base and starts the game in SetUp.
#include "app/NivorashotApp.hpp"
#include "core/Log.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "platform/gpu/RecordingDevice.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "tests/support/GameFolder.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>

namespace testsupport {

class HeadlessGame {
protected:
    // Starts the game with a fresh log. Without a data tree the test is skipped, and a game that
    // does not start fails it: the caller looks at IsSkipped() / HasFatalFailure() afterwards.
    void StartGame(const char* commandLine = "") {
        if (!folder.Ready()) GTEST_SKIP() << "no generated data tree at " << NIVORA_DATA_DIR;
        ResetLog();
        auto headless = std::make_unique<platform::HeadlessDisplay>();
        window = &headless->Headless();
        app = std::make_unique<NivorashotApp>(commandLine, std::move(headless));
        theApp = app.get();
        ASSERT_TRUE(app->Init());
        device = dynamic_cast<platform::RecordingDevice*>(app->graphics->Device());
        keys = dynamic_cast<platform::ScriptedInput*>(&app->input->Devices());
        ASSERT_NE(device, nullptr);
        ASSERT_NE(keys, nullptr);
    }

    // A new screen of type T made current, the old one gone first (and the world list with it).
    template <class T, class... Args>
    T& OpenScreen(Args&&... args) {
        app->screen.reset();
        app->screen.reset(new T(std::forward<Args>(args)...));
        return static_cast<T&>(*app->screen);
    }

    // The current screen as a T, or null while another one is up.
    template <class T>
    T* On() const {
        return dynamic_cast<T*>(app->screen.get());
    }

    // `key` held through two whole frames of the game and let go for a third.
    void Tap(std::uint8_t key) {
        keys->Hold(key);
        app->Idle(0);
        app->Idle(0);
        keys->Release(key);
        app->Idle(0);
    }

    // The current screen goes first, then the rest of the game.
    void StopGame() {
        if (app) app->screen.reset();
        app.reset();
        theApp = nullptr;
        window = nullptr;
        device = nullptr;
        keys = nullptr;
    }

    platform::audio::ManualAudioScope audio;
    TempDir dir;
    GameFolder folder{dir};
    std::unique_ptr<NivorashotApp> app;
    platform::HeadlessWindow* window = nullptr;
    platform::RecordingDevice* device = nullptr;
    platform::ScriptedInput* keys = nullptr;
};

} // namespace testsupport
