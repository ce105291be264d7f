#pragma once
// The whole game in this process over the generated data tree: the headless window, the
// recording GPU device, the manual audio device and the scripted keyboard. Screens are stepped
// by hand: poll, then Update.
#include "app/NivorashotApp.hpp"
#include "core/Log.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "platform/gpu/RecordingDevice.hpp"
#include "platform/input/KeyCodes.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "screen/AttractDemo.hpp"
#include "screen/TitleScreen.hpp"
#include "tests/support/GameFolder.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

#include <memory>

class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!folder.Ready()) GTEST_SKIP() << "no generated data tree at " << NIVORA_DATA_DIR;
        ResetLog();
        ResetTitleLetters();
        auto headless = std::make_unique<platform::HeadlessDisplay>();
        window = &headless->Headless();
        app = std::make_unique<NivorashotApp>("", std::move(headless));
        theApp = app.get();
        ASSERT_TRUE(app->Init());
        device = dynamic_cast<platform::RecordingDevice*>(app->graphics->Device());
        keys = dynamic_cast<platform::ScriptedInput*>(&app->input->Devices());
        ASSERT_NE(device, nullptr);
        ASSERT_NE(keys, nullptr);
        app->graphics->waitMode = WaitMode::NoWait;  // frames run as fast as they can
        app->graphics->BeginScene();                 // draws land in device->strips
    }

    void TearDown() override {
        EndAttractDemo();
        app.reset();
        theApp = nullptr;
    }

    // The title start-up made, as the screen it is.
    TitleScreen& Title() { return dynamic_cast<TitleScreen&>(*app->screen); }
    // A new visit of the title, the old screen gone first.
    TitleScreen& NewTitle() {
        app->screen.reset();
        app->screen.reset(new TitleScreen);
        return Title();
    }

    // One frame of the current screen without its draw: poll the devices, then Update.
    int Step() {
        app->input->Update();
        return app->screen->Update();
    }
    // A fresh press of the Shot key on the next frame, after a frame with it released.
    void Press(std::uint8_t key = 44) {
        keys->Release(key);
        app->input->Update();
        app->input->IsKeyPressed(key);
        keys->Hold(key);
    }

    // Whether the menu click has played since the last look.
    bool Clicked() {
        const std::uint32_t plays = app->resources->pachiSe.Plays();
        const bool played = plays != clicksSeen;
        clicksSeen = plays;
        return played;
    }

    // Objects of type T in the world list, dead or alive.
    template <class T>
    int CountInWorld() const {
        int n = 0;
        for (const auto& object : app->world->objects) n += dynamic_cast<const T*>(object.get()) != nullptr;
        return n;
    }

    platform::audio::ManualAudioScope audio;
    testsupport::TempDir dir;
    testsupport::GameFolder folder{dir};
    std::unique_ptr<NivorashotApp> app;
    platform::HeadlessWindow* window = nullptr;
    platform::RecordingDevice* device = nullptr;
    platform::ScriptedInput* keys = nullptr;
    std::uint32_t clicksSeen = 0;
};
