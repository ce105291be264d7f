#pragma once
// The whole game in this process over the generated data tree: the headless window, the
// recording GPU device, the manual audio device and the scripted keyboard. Screens are stepped
// by hand: poll, then Update.
#include "platform/input/KeyCodes.hpp"
#include "screen/AttractDemo.hpp"
#include "screen/TitleScreen.hpp"
#include "tests/support/HeadlessGame.hpp"
#include "tests/support/WorldQueries.hpp"

#include <gtest/gtest.h>

#include <memory>

class ScreenFixture : public ::testing::Test, protected testsupport::HeadlessGame, protected testsupport::WorldQueries {
protected:
    void SetUp() override {
        ResetTitleLetters();
        StartGame();
        if (IsSkipped() || HasFatalFailure()) return;
        app->graphics->waitMode = WaitMode::NoWait;  // frames run as fast as they can
        app->graphics->BeginScene();                 // draws land in device->strips
    }

    void TearDown() override {
        EndAttractDemo();
        StopGame();
    }

    // The title start-up made, as the screen it is.
    TitleScreen& Title() { return dynamic_cast<TitleScreen&>(*app->screen); }
    // A new visit of the title, the old screen gone first.
    TitleScreen& NewTitle() { return OpenScreen<TitleScreen>(); }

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

    std::uint32_t clicksSeen = 0;
};
