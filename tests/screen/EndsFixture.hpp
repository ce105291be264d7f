#pragma once
// The game as ScreenFixture makes it, with a music stream that writes down its calls and the
// default ranking (its tenth place holds 10000), for the screens at the end of a run and beside it.
#include "core/GameData.hpp"
#include "tests/screen/ScreenFixture.hpp"
#include "tests/support/StageFixture.hpp"

#include <memory>

class EndsFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        auto recording = std::make_unique<stagetest::RecordingMusic>();
        music = recording.get();
        app->music = std::move(recording);
        app->settings->DefaultRanking();
    }

    stagetest::RecordingMusic* music = nullptr;
};
