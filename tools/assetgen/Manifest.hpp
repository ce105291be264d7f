/*
 * Holds three constant tables, for pictures, sounds and music, along with the helpers that read
 * them. A caller either walks a table in order or looks up a picture or track by its exact path,
 * then passes the rectangle text to ParseRects or the track row to TrackFrames to get usable
 * numbers. The tables are compile-time constants that nothing here modifies, so pointers to their
 * rows stay valid for the whole run. Row order matters for the pictures, because the contact sheet
 * matches its input to them by index.
 */
#pragma once
// The picture manifest: every picture the game loads, its file size, how it is stored and the
// source rectangles the game cuts from it. The generator draws to these sizes and rectangles and
// the tests check the written files against the same table.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

// The format is chosen by this value and not by the file extension: the .dat pictures are stored
// as Png, and .dds files occur both as Dds and as DdsDxt5. A new value also needs handling
// wherever pictures are written.
enum class Store { Tga, TgaRle, Dds, DdsDxt5, Png };

// Plain pointers and integers keep the struct usable in a constexpr table. The strings are
// literals with static lifetime, so nobody owns or frees them, and copying an entry copies only
// the pointers.
struct PictureEntry {
    // Includes the folder and uses forward slashes. It also serves as the lookup key for
    // FindPicture, so it should be unique: with duplicates only the first row would be found.
    const char* path;   // relative to the data root
    // Width and height are in pixels and need not be powers of two or even numbers, as 103x50 and
    // 173x128 show. Code that fills a picture must produce exactly width * height pixels; the
    // contact sheet ignores a buffer of any other size.
    int width;
    int height;
    Store store;
    // Rectangles may overlap, as the first and last of WitchRed do, and need not cover the
    // picture. A list split over several literals needs a blank at the seam: without it
    // "128,0-160,32" and "0,32-8,40" would join into "128,0-160,320,32-8,40", which parses as one
    // rectangle with bottom 320 and loses the second.
    const char* rects;  // "l,t-r,b" rectangles separated by blanks (right and bottom exclusive)
};

// Width is right - left and height bottom - top, with no added 1, because right and bottom lie
// just outside. "16,0-32,256" is thus 16 wide and 256 high, and adjoins "0,0-16,256" without
// sharing a column.
struct Rect {
    int left, top, right, bottom;
};

// Parses the rectangle list of an entry; malformed items are skipped.
inline std::vector<Rect> ParseRects(std::string_view text) {
    // Rectangles are returned in the order of the text. A text that is empty or holds only blanks
    // gives an empty list, not an error.
    std::vector<Rect> out;
    size_t pos = 0;
    // Each round either consumes one item or reaches the end of the text, so the loop terminates.
    // For "0,0-8,8  8,0-16,8" the first item spans 0 to 7, both blanks are skipped, and the second
    // spans 9 to 17, the end.
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        size_t end = text.find(' ', pos);
        // The last item has no blank after it and runs to the end of the text.
        if (end == std::string_view::npos) end = text.size();
        // False only after trailing blanks, when pos already stands at the end and no item is
        // left.
        if (end > pos) {
            // sscanf needs a terminated string, which a string_view does not promise, so the item
            // is copied first.
            std::string item(text.substr(pos, end - pos));
            Rect r{};
            // All four numbers must be read for the item to count; "0,0-16" yields three and is
            // dropped without a message. The order of the edges is not checked, and neither is
            // whether they fit the picture. Text after the fourth number is ignored.
            if (std::sscanf(item.c_str(), "%d,%d-%d,%d", &r.left, &r.top, &r.right, &r.bottom) == 4) out.push_back(r);
        }
        // Points at the blank after the item, which the next round skips.
        pos = end;
    }
    return out;
}

// Cell grids written out: the font cells, the explosion and flame cells, the witch frames.
inline constexpr PictureEntry kPictures[] = {
    // gfx/ top level
    {"gfx/back.tga", 640, 480, Store::Tga, "0,0-640,480"},
    {"gfx/back2.tga", 640, 480, Store::Tga, "0,0-640,480"},
    {"gfx/baku.tga", 256, 192, Store::Tga,
     "0,64-64,128 64,64-128,128 128,64-192,128 192,64-256,128 0,128-64,192 64,128-128,192 128,128-192,192 192,128-256,192"},
    {"gfx/ban.dat", 256, 256, Store::Png,
     "0,0-256,32 0,32-256,64 0,64-256,96 0,96-256,128 0,128-256,160 0,160-256,192 0,192-256,224 0,224-256,256"},
    {"gfx/black.tga", 640, 480, Store::Tga, "0,0-640,480"},
    {"gfx/blast.tga", 128, 128, Store::Tga, "0,0-128,64 0,64-128,128"},
    {"gfx/boss_gauge.tga", 32, 256, Store::Tga, "0,0-16,256 16,0-32,256"},
    {"gfx/bullet.tga", 16, 16, Store::Tga, "0,0-16,16"},
    {"gfx/coin.tga", 32, 32, Store::Tga, "0,0-32,32"},
    {"gfx/dagger.tga", 103, 50, Store::Tga, "0,0-103,50"},
    {"gfx/demo.tga", 640, 480, Store::Tga, "0,0-640,480"},
    {"gfx/demo1.tga", 640, 480, Store::Tga, "0,0-640,480"},
    {"gfx/demo2_label.tga", 640, 108, Store::Tga, "0,0-640,108"},
    {"gfx/demo2_nivora.tga", 512, 512, Store::Tga, "0,0-512,512"},
    {"gfx/effect.tga", 160, 68, Store::Tga,
     "0,0-32,32 32,0-64,32 64,0-96,32 96,0-128,32 128,0-160,32 "
     "0,32-8,40 8,32-16,40 16,32-24,40 24,32-32,40 32,32-40,40 40,32-48,40 48,32-56,40 0,64-4,68"},
    {"gfx/energyboll.tga", 32, 32, Store::Tga, "0,0-32,32"},
    {"gfx/eshot.dds", 32, 64, Store::Dds, "0,0-12,12 16,0-26,10 0,16-13,29 16,16-32,32 0,32-32,64"},
    {"gfx/flare.tga", 256, 256, Store::Tga, "0,0-256,256"},
    {"gfx/font.tga", 512, 512, Store::Tga, "0,0-512,512"},
    {"gfx/font16.dds", 256, 256, Store::Dds, "0,0-256,256"},
    {"gfx/item.tga", 112, 96, Store::Tga, "0,0-32,32 0,32-32,64 32,0-64,32 32,32-64,64 0,64-32,96 32,64-64,96 64,64-112,83"},
    {"gfx/kabe.tga", 256, 256, Store::Tga, "0,0-256,256"},
    {"gfx/kabe_t.tga", 256, 256, Store::Tga, "0,0-256,256"},
    {"gfx/kumo1.dds", 256, 256, Store::DdsDxt5, "0,0-256,80 0,80-256,160 0,160-256,256"},
    {"gfx/laser.tga", 256, 64, Store::Tga, "0,0-256,32 0,32-256,64"},
    {"gfx/light.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/mahou.dat", 512, 512, Store::Png, "0,256-512,512"},
    {"gfx/maid.tga", 32, 32, Store::Tga, "0,0-32,32"},
    {"gfx/mess.tga", 173, 128, Store::Tga, "0,96-173,128"},
    {"gfx/needle.tga", 32, 32, Store::Tga, "0,0-32,32"},
    {"gfx/number.tga", 130, 16, Store::Tga,
     "0,0-13,16 13,0-26,16 26,0-39,16 39,0-52,16 52,0-65,16 65,0-78,16 78,0-91,16 91,0-104,16 104,0-117,16 117,0-130,16"},
    {"gfx/option.tga", 64, 32, Store::Tga, "0,0-32,32 32,0-64,32"},
    {"gfx/parts.tga", 96, 35, Store::Tga, "0,0-32,35 32,0-64,35 64,0-96,35"},
    {"gfx/ranking.tga", 183, 28, Store::Tga, "0,0-183,28"},
    {"gfx/red.tga", 640, 480, Store::Tga, "0,0-640,480"},
    {"gfx/ring.dds", 128, 128, Store::DdsDxt5, "0,0-128,128"},
    {"gfx/sight.tga", 256, 256, Store::Tga, "0,0-256,256"},
    {"gfx/stage.tga", 155, 64, Store::Tga,
     "0,0-24,28 24,0-48,28 48,0-72,28 72,0-96,28 96,0-120,28 120,0-144,28 0,29-155,31 "
     "0,32-24,64 24,32-48,64 48,32-72,64 72,32-96,64 96,32-120,64"},
    {"gfx/star.tga", 16, 8, Store::Tga, "0,0-16,8"},
    {"gfx/stock_coin.tga", 32, 32, Store::Tga, "0,0-32,32"},
    {"gfx/sword.tga", 172, 34, Store::Tga, "0,0-172,34"},
    {"gfx/thunder.dat", 512, 512, Store::Png, "0,0-512,512"},
    {"gfx/upNivora.tga", 1024, 512, Store::Tga, "0,0-1024,512"},
    {"gfx/upXlala.tga", 1024, 512, Store::Tga, "0,0-1024,512"},
    {"gfx/upY.tga", 1024, 512, Store::Tga, "0,0-1024,512"},
    {"gfx/white.dat", 640, 480, Store::Png, "0,0-640,480"},
    // gfx/enemy
    {"gfx/enemy/ball.tga", 192, 171, Store::TgaRle, "96,0-192,96 0,96-86,171"},
    {"gfx/enemy/rabit.tga", 32, 32, Store::TgaRle, "0,0-32,32"},
    {"gfx/enemy/rabit_r.tga", 32, 32, Store::TgaRle, "0,0-32,32"},
    {"gfx/enemy/piyoko.tga", 32, 32, Store::TgaRle, "0,0-32,32"},
    {"gfx/enemy/pumpkin.tga", 32, 32, Store::TgaRle, "0,0-32,32"},
    {"gfx/enemy/apple.tga", 32, 32, Store::TgaRle, "0,0-32,32"},
    {"gfx/enemy/apple_b.tga", 32, 32, Store::TgaRle, "0,0-32,32"},
    {"gfx/enemy/big_rabit.tga", 64, 64, Store::TgaRle, "0,0-64,64"},
    {"gfx/enemy/WitchBlue.tga", 195, 255, Store::TgaRle, "0,0-104,85 0,85-104,170 0,170-104,255 128,0-195,71"},
    {"gfx/enemy/WitchWhite.tga", 195, 255, Store::TgaRle, "0,0-104,85 0,85-104,170 0,170-104,255 128,0-195,71"},
    {"gfx/enemy/WitchRed.tga", 195, 255, Store::TgaRle, "0,0-104,85 0,85-104,170 0,170-104,255 128,0-195,71 0,0-96,81"},
    {"gfx/enemy/WitchBlack.tga", 195, 255, Store::TgaRle, "0,0-104,85 0,85-104,170 0,170-104,255 128,0-195,71"},
    // gfx/end
    {"gfx/end/sky.tga", 270, 480, Store::Tga, "0,0-270,480"},
    {"gfx/end/pillar.tga", 278, 568, Store::Tga, "0,0-278,568"},
    {"gfx/end/sun.tga", 512, 512, Store::Tga, "0,0-512,512"},
    {"gfx/end/curtain.tga", 640, 480, Store::Tga, "0,0-640,480"},
    // gfx/frame
    {"gfx/frame/ManaGaugePipe.tga", 274, 37, Store::Tga, "0,0-274,37"},
    {"gfx/frame/ManaGaugeLiquid.tga", 201, 11, Store::Tga, "1,0-201,11"},
    {"gfx/frame/ManaGaugeNum.tga", 240, 24, Store::Tga,
     "0,0-24,24 24,0-48,24 48,0-72,24 72,0-96,24 96,0-120,24 120,0-144,24 144,0-168,24 168,0-192,24 192,0-216,24 216,0-240,24"},
    // gfx/logo
    {"gfx/logo/brevalic.tga", 512, 137, Store::Tga, "0,0-512,137"},
    {"gfx/logo/gameover.tga", 512, 128, Store::Tga, "0,0-512,128"},
    {"gfx/logo/nivorashot.tga", 500, 79, Store::Tga, "0,0-500,79"},
    {"gfx/logo/nivorashot_div.tga", 640, 64, Store::Tga,
     "0,0-64,64 64,0-128,64 128,0-192,64 192,0-256,64 256,0-320,64 320,0-384,64 384,0-448,64 448,0-512,64 512,0-576,64 576,0-640,64"},
    {"gfx/logo/presents.tga", 208, 52, Store::Tga, "0,0-208,52"},
    {"gfx/logo/ribbon.tga", 374, 248, Store::Tga, "0,0-374,248"},
    {"gfx/logo/tolvenmark.tga", 626, 134, Store::Tga, "0,0-626,134"},
    // gfx/nivora
    {"gfx/nivora/n0.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/nivora/n1.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/nivora/n2.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/nivora/u0.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/nivora/u1.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/nivora/u2.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/nivora/d0.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/nivora/d1.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/nivora/d2.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/nivora/fall.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/nivora/houjin.tga", 256, 256, Store::Tga, "0,0-256,256"},
    {"gfx/nivora/stock.tga", 16, 16, Store::Tga, "0,0-16,16"},
    // gfx/xlala
    {"gfx/xlala/n0.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/xlala/n1.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/xlala/n2.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/xlala/u0.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/xlala/u1.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/xlala/u2.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/xlala/d0.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/xlala/d1.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/xlala/d2.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/xlala/fall.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/xlala/houjin.tga", 256, 256, Store::Tga, "0,0-256,256"},
    {"gfx/xlala/stock.tga", 16, 16, Store::Tga, "0,0-16,16"},
    {"gfx/xlala/grip.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/xlala/saver.tga", 188, 64, Store::Tga, "0,0-188,32 0,48-188,64"},
    {"gfx/xlala/vorpal0.tga", 42, 38, Store::Tga, "0,0-42,38"},
    {"gfx/xlala/vorpal1.tga", 42, 38, Store::Tga, "0,0-42,38"},
    {"gfx/xlala/vorpal2.tga", 42, 38, Store::Tga, "0,0-42,38"},
    // gfx/queenty
    {"gfx/queenty/n0.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/queenty/n1.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/queenty/n2.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/queenty/u0.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/queenty/u1.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/queenty/u2.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/queenty/d0.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/queenty/d1.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/queenty/d2.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/queenty/fall.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/queenty/houjin.tga", 256, 256, Store::Tga, "0,0-256,256"},
    {"gfx/queenty/stock.tga", 16, 16, Store::Tga, "0,0-16,16"},
    {"gfx/queenty/clock.tga", 81, 256, Store::Tga, "0,0-81,256"},
    {"gfx/queenty/card_shot.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/queenty/card_laser.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/queenty/card_insect.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/queenty/card_ancient.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/queenty/card_golem.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/queenty/fish_m0.tga", 64, 64, Store::Tga, "0,0-64,64"},
    {"gfx/queenty/fish_m1.tga", 64, 64, Store::Tga, "0,0-64,64"},
    {"gfx/queenty/fish_m2.tga", 64, 64, Store::Tga, "0,0-64,64"},
    {"gfx/queenty/fish_b0.tga", 64, 64, Store::Tga, "0,0-64,64"},
    {"gfx/queenty/fish_b1.tga", 64, 64, Store::Tga, "0,0-64,64"},
    {"gfx/queenty/fish_b2.tga", 64, 64, Store::Tga, "0,0-64,64"},
    {"gfx/queenty/insect.tga", 151, 210, Store::Tga, "0,0-151,210"},
    {"gfx/queenty/insect_parts.tga", 256, 256, Store::Tga, "128,0-256,256 0,32-77,134 0,0-70,24"},
    {"gfx/queenty/arrow.tga", 256, 37, Store::Tga, "0,0-256,37"},
    {"gfx/queenty/ancient_head.tga", 179, 68, Store::Tga, "0,0-179,68"},
    {"gfx/queenty/ancient_jaw.tga", 91, 32, Store::Tga, "0,0-91,32"},
    {"gfx/queenty/ancient_body.tga", 57, 36, Store::Tga, "0,0-57,36"},
    {"gfx/queenty/ancient_tail.tga", 47, 16, Store::Tga, "0,0-47,16"},
    {"gfx/queenty/golem.tga", 512, 390, Store::Tga, "0,0-256,330 256,0-512,390"},
    {"gfx/queenty/GolemLaser.tga", 64, 64, Store::Tga, "0,0-64,64"},
    {"gfx/queenty/frame.tga", 256, 192, Store::Tga,
     "0,64-64,128 64,64-128,128 128,64-192,128 192,64-256,128 0,128-64,192 64,128-128,192 128,128-192,192 192,128-256,192"},
    // gfx/select
    {"gfx/select/GameLevel.tga", 355, 54, Store::Tga, "0,0-355,54"},
    {"gfx/select/PlayerSelect.tga", 447, 54, Store::Tga, "0,0-447,54"},
    {"gfx/select/ring.tga", 512, 512, Store::Tga, "0,0-512,512"},
    {"gfx/select/nivora.tga", 511, 511, Store::Tga, "0,0-511,511"},
    {"gfx/select/xlala.tga", 511, 511, Store::Tga, "0,0-511,511"},
    {"gfx/select/y.tga", 511, 511, Store::Tga, "0,0-511,511"},
    // gfx/serpent
    {"gfx/serpent/body.tga", 64, 64, Store::Tga, "0,0-64,64"},
    {"gfx/serpent/fin.tga", 123, 146, Store::Tga, "0,0-123,146"},
    {"gfx/serpent/head.tga", 156, 113, Store::Tga, "0,0-156,113"},
    {"gfx/serpent/jaw.tga", 61, 53, Store::Tga, "0,0-61,53"},
    {"gfx/serpent/tail.tga", 128, 104, Store::Tga, "0,0-128,104"},
    // gfx/stage1
    {"gfx/stage1/background.tga", 640, 480, Store::Tga, "0,0-640,480"},
    {"gfx/stage1/city.tga", 1280, 150, Store::Tga, "0,0-1280,150"},
    {"gfx/stage1/house.tga", 681, 339, Store::Tga, "0,0-681,339"},
    {"gfx/stage1/tree.tga", 120, 153, Store::Tga, "0,0-120,153"},
    {"gfx/stage1/road.tga", 643, 56, Store::Tga, "0,0-643,56"},
    {"gfx/stage1/bridge.tga", 577, 197, Store::Tga, "0,0-577,197"},
    {"gfx/stage1/Lamp.tga", 28, 157, Store::Tga, "0,0-28,157"},
    {"gfx/stage1/LampLight.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/stage1/tower.tga", 174, 220, Store::Tga, "0,0-174,220"},
    {"gfx/stage1/clock.tga", 173, 412, Store::Tga, "0,0-173,412"},
    {"gfx/stage1/doll.tga", 82, 173, Store::Tga, "0,0-82,173"},
    {"gfx/stage1/body.tga", 63, 88, Store::TgaRle, "0,0-63,88"},
    {"gfx/stage1/head.tga", 74, 58, Store::TgaRle, "0,0-74,58"},
    {"gfx/stage1/arm_l.tga", 38, 56, Store::TgaRle, "0,0-38,56"},
    {"gfx/stage1/arm_r.tga", 32, 56, Store::TgaRle, "0,0-32,56"},
    {"gfx/stage1/leg_l.tga", 23, 69, Store::TgaRle, "0,0-23,69"},
    {"gfx/stage1/leg_r.tga", 26, 71, Store::TgaRle, "0,0-26,71"},
    // gfx/stage2
    {"gfx/stage2/sora.tga", 1024, 150, Store::Tga, "0,0-1024,150"},
    {"gfx/stage2/yama.tga", 1024, 256, Store::Tga, "0,0-1024,256"},
    {"gfx/stage2/tree.tga", 307, 480, Store::Tga, "0,0-112,480 135,0-307,480"},
    {"gfx/stage2/set.tga", 1664, 890, Store::Tga, "0,0-1664,348 0,350-1664,649 0,650-1024,770 0,770-1664,890"},
    {"gfx/stage2/dote1.tga", 1226, 45, Store::Tga, "0,0-1226,45"},
    {"gfx/stage2/dote2.tga", 1144, 36, Store::Tga, "0,0-1144,36"},
    {"gfx/stage2/drako.tga", 203, 237, Store::Tga, "0,0-203,237"},
    // gfx/stage3
    {"gfx/stage3/sky.tga", 640, 224, Store::Tga, "0,0-640,224"},
    {"gfx/stage3/spray.tga", 128, 128, Store::Tga, "0,0-128,128"},
    {"gfx/stage3/mountain.tga", 1664, 128, Store::Tga, "0,0-1664,128"},
    {"gfx/stage3/WaterSurface.tga", 640, 256, Store::Tga, "0,0-640,256"},
    {"gfx/stage3/water.tga", 640, 32, Store::Tga, "0,0-640,32"},
    {"gfx/stage3/map.tga", 320, 128, Store::Tga, "32,0-320,128 0,32-32,128"},
    // gfx/stage4
    {"gfx/stage4/background.tga", 1120, 480, Store::Tga, "0,0-1120,480"},
    {"gfx/stage4/body0.tga", 256, 256, Store::Tga, "0,0-256,256"},
    {"gfx/stage4/leg0.tga", 256, 256, Store::Tga, "0,0-256,256"},
    {"gfx/stage4/wing.tga", 256, 256, Store::Tga, "0,0-256,256"},
    // gfx/stage5
    {"gfx/stage5/scenery.tga", 640, 480, Store::Tga, "0,0-640,480"},
    {"gfx/stage5/subaru.tga", 640, 480, Store::Tga, "0,0-640,480"},
    {"gfx/stage5/window.tga", 174, 256, Store::Tga, "0,0-174,256"},
    {"gfx/stage5/pillar.tga", 656, 568, Store::Tga, "0,0-656,568"},
    {"gfx/stage5/yayoi.tga", 187, 256, Store::Tga, "0,0-187,256"},
    {"gfx/stage5/boss0.tga", 120, 168, Store::Tga, "0,0-120,168"},
    {"gfx/stage5/boss1.tga", 120, 168, Store::Tga, "0,0-120,168"},
};

// Derived from the array, so adding or removing a row needs no second edit. It is an int so that
// it compares with int loop indices without a signedness mismatch.
inline constexpr int kPictureCount = static_cast<int>(sizeof(kPictures) / sizeof(kPictures[0]));

// Scans the table from the start, which is cheap enough for a table of this size. The returned
// pointer refers to the table itself and must not be freed.
inline const PictureEntry* FindPicture(std::string_view path) {
    // Comparing a string_view with a C string compares the characters, not the addresses. The
    // match is exact and case-sensitive: "gfx/enemy/witchblue.tga" does not find
    // "gfx/enemy/WitchBlue.tga".
    for (const auto& p : kPictures)
        if (path == p.path) return &p;
    // An unknown path is reported as null, so callers must check before they use the entry.
    return nullptr;
}

// These paths include the folder, while MakeSound expects the bare file name, so "snd/shot.wav"
// has to be passed as "shot.wav". The sounds carry no further data, hence a plain list of strings
// without an entry type or lookup.
inline constexpr const char* kSounds[] = {
    "snd/shot.wav", "snd/hit.wav",  "snd/bomb1.wav", "snd/bomb2.wav",      "snd/pachi.wav",      "snd/coin.wav",
    "snd/ray.wav",  "snd/lock.wav", "snd/SaverStart.wav", "snd/SaverSwing.wav", "snd/SaverImpact.wav",
};

// The music: file, whether it loops, the loop file an intro leads into (empty when none), its tempo
// and its length in 4/4 bars. A file holds exactly bars × 4 beats of samples at 44.1 kHz.
struct TrackEntry {
    // In the form MakeTrack and RenderTrack expect, folder included, and the key for FindTrack.
    const char* path;
    // In the table, looped tracks have no follow file, and intros that have one are not looped.
    bool looped;
    // An empty string, not null, marks the absence of a next track, so it can be compared or
    // turned into a std::string without a null check. When set, it must be the path of another
    // row, so that FindTrack can resolve it.
    const char* follow;
    // Quarter-note beats per minute, and the divisor in TrackFrames, so it must not be 0. Each
    // intro has the same tempo as the loop it leads into, which keeps the beat steady across the
    // change.
    int bpm;
    // Together with bpm this fixes the length: 24 bars at 100 are 96 beats of 0.6 seconds, or 57.6
    // seconds.
    int bars;
};
// Each intro here is 4 bars and its loop 16. When an intro is renamed or its tempo changed, the
// row of its loop has to be kept in step, since nothing checks the pairing at compile time.
inline constexpr TrackEntry kTracks[] = {
    {"bgm/selecta.ogg", false, "bgm/selectb.ogg", 116, 4},     {"bgm/selectb.ogg", true, "", 116, 16},
    {"bgm/stage1a.ogg", false, "bgm/stage1b.ogg", 150, 4},     {"bgm/stage1b.ogg", true, "", 150, 16},
    {"bgm/boss1.ogg", true, "", 168, 16},
    {"bgm/stage2a.ogg", false, "bgm/stage2b.ogg", 132, 4},     {"bgm/stage2b.ogg", true, "", 132, 16},
    {"bgm/stage3a.ogg", false, "bgm/stage3b.ogg", 158, 4},     {"bgm/stage3b.ogg", true, "", 158, 16},
    {"bgm/lastbossa.ogg", false, "bgm/lastbossb.ogg", 176, 4}, {"bgm/lastbossb.ogg", true, "", 176, 16},
    {"bgm/clear.ogg", false, "", 140, 4},
    {"bgm/continue.ogg", false, "", 100, 24},
    {"bgm/gameover.ogg", false, "", 70, 2},
};

// Samples per channel of a track: bars × 4 beats at its tempo, rounded to the nearest sample.
inline long TrackFrames(const TrackEntry& t) {
    // The factor 60.0 turns the product into a double before the division by bpm, so no fraction
    // is lost. 4 bars at 150 give 16 * 60 / 150 = 6.4 seconds, or 282240 frames; at 116 the result
    // is about 364965.52, and adding 0.5 before the truncating cast makes it 364966. The rate must
    // equal kRate in Audio.hpp. Interleaved stereo holds twice as many values as frames.
    return static_cast<long>(t.bars * 4 * 60.0 / t.bpm * 44100.0 + 0.5);
}

// Works like FindPicture: the first row with exactly this path, as a pointer into the constant
// table. To find what plays after an intro, its follow path can be passed back in.
inline const TrackEntry* FindTrack(std::string_view path) {
    for (const auto& t : kTracks)
        if (path == t.path) return &t;
    // Null for an unknown path, and also for an empty one, since no row has an empty path. Looking
    // up the follow of a track without a successor therefore gives null.
    return nullptr;
}

}  // namespace assetgen
