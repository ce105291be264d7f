#pragma once
// The application with a graphics object on the recording device and the shared bank loaded
// from small test pictures of the bank's own sizes, in a folder of the test's own. Draws land in
// `device->strips`; the scene is open.
#include "lib/CommonResources.hpp"
#include "app/NivorashotApp.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "tests/lib/GraphicsFixture.hpp"

#include <filesystem>
#include <memory>
#include <string>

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

    // Every picture of the bank, of the size its users expect (small squares for the rest).
    void WriteBankPictures() {
        const struct {
            const char* file;
            int width, height;
        } pictures[] = {
            {"gfx/black.tga", 640, 480},     {"gfx/bullet.tga", 16, 16},        {"gfx/flare.tga", 256, 256},
            {"gfx/enemy/ball.tga", 192, 171}, {"gfx/dagger.tga", 103, 50},      {"gfx/font.tga", 512, 512},
            {"gfx/option.tga", 16, 16},       {"gfx/needle.tga", 16, 16},       {"gfx/blast.tga", 128, 128},
            {"gfx/laser.tga", 256, 64},       {"gfx/light.tga", 128, 128},      {"gfx/item.tga", 112, 96},
            {"gfx/eshot.dds", 32, 64},        {"gfx/baku.tga", 256, 192},       {"gfx/font16.dds", 256, 256},
            {"gfx/ban.dat", 256, 256},        {"gfx/effect.tga", 160, 68},      {"gfx/enemy/rabit.tga", 32, 32},
            {"gfx/enemy/rabit_r.tga", 32, 32}, {"gfx/enemy/piyoko.tga", 32, 32}, {"gfx/enemy/pumpkin.tga", 32, 32},
            {"gfx/enemy/apple.tga", 32, 32},  {"gfx/enemy/apple_b.tga", 32, 32}, {"gfx/enemy/WitchBlue.tga", 195, 255},
            {"gfx/enemy/WitchWhite.tga", 104, 255}, {"gfx/enemy/WitchBlack.tga", 16, 16},
            {"gfx/enemy/WitchRed.tga", 104, 255}, {"gfx/enemy/big_rabit.tga", 64, 64}, {"gfx/mess.tga", 16, 16},
            {"gfx/parts.tga", 16, 16},        {"gfx/thunder.dat", 512, 512},    {"gfx/mahou.dat", 16, 16},
            {"gfx/energyboll.tga", 32, 32},
        };
        std::filesystem::create_directories("gfx/enemy");
        for (const auto& p : pictures) Picture(p.file, p.width, p.height);
    }

    // The top-left vertex of a recorded strip, and its texture coordinates, in pixels of the picture.
    static platform::GpuVertex TopLeft(const platform::RecordedStrip& strip) { return strip.vertices[0]; }
    static int AlphaOf(const platform::RecordedStrip& strip) { return static_cast<int>(strip.vertices[0].color >> 24); }

    std::unique_ptr<NivorashotApp> app;
};
