#pragma once
// The application with a graphics object on the recording device and the shared bank loaded
// from plain white pictures of the sizes the bank's users draw from, in a folder of the test's own. Draws land in
// `device->strips`; the scene is open.
#include "lib/CommonResources.hpp"
#include "app/NivorashotApp.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "tests/lib/GraphicsFixture.hpp"

#include <filesystem>
#include <memory>
#include <string>

// Every picture of the bank, with the size its users draw from: the fixture writes each at that
// size, and the bank's own tests check the generated files are at least as large.
struct BankPicture {
    Image CommonResources::*member;
    const char* file;
    const char* key;  // null: registered under its file name
    bool mip;
    int width, height;
};

inline const BankPicture kBankPictures[] = {
    {&CommonResources::black, "gfx/black.tga", "Black", true, 640, 480},
    {&CommonResources::bullet, "gfx/bullet.tga", "Bullet", true, 16, 16},
    {&CommonResources::flare, "gfx/flare.tga", "Flare", true, 256, 256},
    {&CommonResources::enemyBall, "gfx/enemy/ball.tga", "EnemyBall", false, 192, 171},
    {&CommonResources::dagger, "gfx/dagger.tga", "Dagger", true, 103, 50},
    {&CommonResources::font, "gfx/font.tga", nullptr, false, 512, 512},
    {&CommonResources::option, "gfx/option.tga", nullptr, false, 64, 32},
    {&CommonResources::needle, "gfx/needle.tga", nullptr, false, 32, 32},
    {&CommonResources::blast, "gfx/blast.tga", "Blast", true, 128, 128},
    {&CommonResources::laser, "gfx/laser.tga", "Laser", true, 256, 64},
    {&CommonResources::laserLight, "gfx/light.tga", "LaserLight", true, 128, 128},
    {&CommonResources::item, "gfx/item.tga", nullptr, false, 112, 96},
    {&CommonResources::eshot, "gfx/eshot.dds", nullptr, false, 32, 64},
    {&CommonResources::baku, "gfx/baku.tga", nullptr, true, 256, 192},
    {&CommonResources::font16, "gfx/font16.dds", nullptr, false, 256, 256},
    {&CommonResources::ban, "gfx/ban.dat", nullptr, false, 256, 256},
    {&CommonResources::effect, "gfx/effect.tga", nullptr, false, 160, 68},
    {&CommonResources::rabit, "gfx/enemy/rabit.tga", nullptr, false, 32, 32},
    {&CommonResources::rabitR, "gfx/enemy/rabit_r.tga", nullptr, false, 32, 32},
    {&CommonResources::piyoko, "gfx/enemy/piyoko.tga", nullptr, false, 32, 32},
    {&CommonResources::pumpkin, "gfx/enemy/pumpkin.tga", nullptr, false, 32, 32},
    {&CommonResources::apple, "gfx/enemy/apple.tga", nullptr, false, 32, 32},
    {&CommonResources::appleB, "gfx/enemy/apple_b.tga", nullptr, false, 32, 32},
    {&CommonResources::witchBlue, "gfx/enemy/WitchBlue.tga", nullptr, false, 195, 255},
    {&CommonResources::witchWhite, "gfx/enemy/WitchWhite.tga", nullptr, false, 104, 255},
    {&CommonResources::witchBlack, "gfx/enemy/WitchBlack.tga", nullptr, false, 16, 16},  // nothing draws it
    {&CommonResources::witchRed, "gfx/enemy/WitchRed.tga", nullptr, false, 104, 255},
    {&CommonResources::bigRabit, "gfx/enemy/big_rabit.tga", nullptr, false, 64, 64},
    {&CommonResources::mess, "gfx/mess.tga", nullptr, false, 173, 128},
    {&CommonResources::parts, "gfx/parts.tga", nullptr, false, 96, 35},
    {&CommonResources::thunder, "gfx/thunder.dat", nullptr, false, 512, 512},
    {&CommonResources::mahou, "gfx/mahou.dat", nullptr, false, 512, 512},
    {&CommonResources::energyBoll, "gfx/energyboll.tga", nullptr, false, 32, 32},
};

class BankFixture : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        WriteBankPictures();
        MakeReady();
        app = std::make_unique<NivorashotApp>("", std::make_unique<platform::HeadlessDisplay>());
        theApp = app.get();
        app->resources = std::make_unique<CommonResources>();
        graphics->BeginScene();
        device->strips.clear();
    }

    void TearDown() override {
        app->resources.reset();
        theApp = nullptr;
        app.reset();
        GraphicsFixture::TearDown();
    }

    void WriteBankPictures() {
        std::filesystem::create_directories("gfx/enemy");
        for (const BankPicture& p : kBankPictures) Picture(p.file, p.width, p.height);
    }

    // The top-left vertex of a recorded strip, and its texture coordinates, in pixels of the picture.
    static platform::GpuVertex TopLeft(const platform::RecordedStrip& strip) { return strip.vertices[0]; }
    static int AlphaOf(const platform::RecordedStrip& strip) { return static_cast<int>(strip.vertices[0].color >> 24); }

    std::unique_ptr<NivorashotApp> app;
};
