#pragma once
// Xlala on the heroine's world: the same headless game, scripted input byte, stand-in enemies and
// recording device, with her in the first heroine's place. The frame runs as the stage runs it.
#include "player/PlayerXlala.hpp"
#include "player/Saver.hpp"
#include "tests/support/HeroineFixture.hpp"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <vector>

class XlalaFixture : public HeroineFixture {
protected:
    void TearDown() override {
        xlala.reset();
        HeroineFixture::TearDown();
    }

    // Xlala as the stage brings her in, then the script of her input.
    void StartXlala(const std::vector<std::uint8_t>& script = {}) {
        xlala = World().AddShared(new PlayerXlala);
        currentPlayer = xlala.get();
        xlala->Start();
        app->input->SetSource(InputSource::Demo);
        Feed(script);
    }
    void FlyIn() {
        while (xlala->entering) Frame();
    }

    // One frame of play: her Control unless she flies in or falls, the pass, the sort, the draw.
    void Frame() {
        device->strips.clear();
        const StageLink* link = CurrentStage();
        const std::uint8_t level = link && link->timeStopped ? 127 : 255;
        if (xlala && !xlala->entering && !xlala->falling) xlala->Control();
        World().UpdateUpTo(level);
        World().Sort();
        World().DrawAll();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // Her centre.
    float CentreX() const { return xlala->x + static_cast<float>(xlala->centerOffsetX); }
    float CentreY() const { return xlala->y + static_cast<float>(xlala->centerOffsetY); }

    Saver& Sword() { return *xlala->sword; }
    bool SwordOut() const { return xlala->swordOut; }

    boost::shared_ptr<PlayerXlala> xlala;
};

// Xlala flown in and parked mid-field at (100, 200): her centre at (145, 238).
class PlayingXlalaFixture : public XlalaFixture {
protected:
    void SetUp() override {
        XlalaFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        StartXlala();
        FlyIn();
        xlala->x = 100.0f;
        xlala->y = 200.0f;
    }
};
