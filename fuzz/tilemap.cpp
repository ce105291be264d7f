// Stage 3's tile map: a 64-byte header naming the grid, then six bytes a cell. The background is
// scrolled through column by column and drawn at each step onto the recording device, so every
// cell it reaches is read inside the grid and every tile drawn inside its picture.
#include "enemy/ViewMap.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "lib/DxGraphics.hpp"
#include "platform/display/HeadlessDisplay.hpp"

namespace {

struct Graphics {
    platform::HeadlessDisplay display;
    DxGraphics graphics;
    Graphics() {
        fuzz::Require(graphics.Init(display));
        display.Recording().keepLastFrameOnly = true;
    }
};

// A small tile picture: 64 × 64 pixels of a 24-bit TGA.
std::string TilePicture() {
    std::string tga(18, '\0');
    tga[2] = 2;
    tga[12] = 64;
    tga[14] = 64;
    tga[16] = 24;
    tga.append(64 * 64 * 3, '\x7f');
    return tga;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Graphics* graphics = [] {
        const std::string tga = TilePicture();
        fuzz::Folder().Write("tiles.tga", reinterpret_cast<const std::uint8_t*>(tga.data()), tga.size());
        return new Graphics;
    }();
    const std::string path = fuzz::Folder().Write("map.tm2", data, size);
    ViewMap map;
    map.speed = 32.0f;  // a column a frame
    const bool loaded = map.Load(path, fuzz::Folder().File("tiles.tga"));
    fuzz::Require(map.cells.size() == static_cast<std::size_t>(map.columns) * static_cast<std::size_t>(map.rows));
    if (!loaded) return 0;
    const int steps = std::min(map.columns, 256) + 2;
    for (int i = 0; i < steps; ++i) {
        graphics->graphics.BeginScene();
        map.Draw();
        graphics->graphics.EndScene();
        graphics->graphics.Present();
        map.Update();
    }
    return 0;
}
