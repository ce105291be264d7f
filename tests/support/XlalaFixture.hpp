#pragma once
// Xlala on the heroine's world: the same headless game, scripted input byte, stand-in enemies and
// recording device, with her in the first heroine's place.
#include "player/PlayerXlala.hpp"
#include "player/Saver.hpp"
#include "tests/support/HeroineFixture.hpp"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <vector>

class XlalaFixture : public HeroineFixture<PlayerXlala> {
protected:
    boost::shared_ptr<PlayerXlala>& xlala = player;

    Saver& Sword() { return *xlala->sword; }
    bool SwordOut() const { return xlala->swordOut; }
};

// Xlala flown in and parked mid-field at (100, 200): her centre at (145, 238).
class PlayingXlalaFixture : public XlalaFixture {
protected:
    void SetUp() override {
        XlalaFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        StartHeroine();
        FlyIn();
        xlala->x = 100.0f;
        xlala->y = 200.0f;
    }
};
