// Backgrounds and scenery layers: layered silhouettes that tile with the periods the stages scroll them at.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/Pictures.hpp"
#include "tools/assetgen/Text.hpp"

namespace assetgen {

namespace {

// A skyline whose height repeats every `period` pixels: filled below the line with a vertical gradient.
void Ridge(Canvas& c, float base, float amp, int period, float cells, Color top, Color bottom, uint32_t seed,
           float alpha = 1.0f, int yEnd = -1) {
    // Any negative yEnd stands for the bottom of the canvas.
    if (yEnd < 0) yEnd = c.height();
    // The period must hold a whole number of noise cells, at least one; a fractional count would
    // end it partway through a cell and show a seam.
    int cellsN = std::max(1, static_cast<int>(cells));
    for (int x = 0; x < c.width(); ++x) {
        // With period 1024 and 6 cells, columns 0 and 1024 both give u = 0 and column 512 gives 3,
        // so the outline starts over exactly where the period does.
        float u = static_cast<float>(x % period) / period * cellsN;
        // Rows grow downward, so the noise is subtracted: base 380 and amp 60 with a noise of 0.5
        // put the line at row 350.
        float h = base - amp * Fractal(u, 0.5f, cellsN, 0, seed, 4);
        // Starts at the row that holds the line, or at row 0 when the line lies above the canvas.
        for (int y = std::max(0, static_cast<int>(h)); y < yEnd; ++y) {
            // Softens the edge by the part of the pixel below the line: for h = 100.25, row 100
            // gets 0.75 and the rows under it get 1.
            float cov = Clamp01(y + 1 - h);
            // The gradient is stretched over this column's own height, so peaks and dips both
            // approach the bottom colour at yEnd. The floor of 1 keeps the divisor positive when
            // the line is at or below yEnd.
            float t = Clamp01((y - h) / std::max(1.0f, static_cast<float>(yEnd) - h));
            c.Blend(x, y, WithAlpha(Mix(top, bottom, t), alpha), cov);
        }
    }
}

// Scatters glows over the full width and the rows from 0 to yMax. A star takes three draws in a
// fixed order, x, y, then brightness, so an extra draw or a changed order moves the stars that
// follow.
void Stars(Canvas& c, int count, uint32_t seed, float yMax) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        float x = rng.Range(0, static_cast<float>(c.width())), y = rng.Range(0, yMax);
        float b = rng.Range(0.3f, 1.0f);
        // Brightness sets both size and opacity: 0.3 gives a faint glow of radius 1.65, 1.0 a full
        // one of radius 2.7.
        c.Glow({x, y}, 1.2f + 1.5f * b, WithAlpha(Rgb(0xFFFFF0), b), 1.5f);
    }
}

// Paints a soft puff inside an ellipse: noise decides how far the body reaches toward the rim, and
// the colour runs from lit at the top to shade at the bottom.
void Cloud(Canvas& c, float cx, float cy, float rx, float ry, uint32_t seed, Color lit, Color shade) {
    c.FillWith(Ellipse({cx, cy}, rx, ry), [&](Vec q, float d) {
        float n = Fractal(q.x * 0.03f, q.y * 0.05f, 0, 0, seed, 4);
        // d is negative inside the ellipse, so edge rises from 0 at the rim to 1 at a depth of 0.9
        // ry.
        float edge = Clamp01(-d / (ry * 0.9f));
        // At the rim the sum is -0.15 whatever the noise, so the outline of the ellipse stays
        // invisible. With noise 0.5, an edge of 0.3 gives 0.24 and an edge of 1 saturates.
        float k = Clamp01(edge * 1.6f * n + edge * 0.5f - 0.15f);
        float t = Clamp01((q.y - (cy - ry)) / (2 * ry));
        return WithAlpha(Mix(lit, shade, t), Smooth(0.0f, 0.6f, k));
    });
}

// x and y are the window's centre and w and h its full size, halved here because Box takes half
// extents. The two bars go on after the glass, which would otherwise cover them.
void Window(Canvas& c, float x, float y, float w, float h, Color glass) {
    c.Fill(Box({x, y}, w / 2, h / 2, 2), {glass, Rgb(0x2A2020), 1.5f, 0.3f, 0.1f});
    c.FillFlat(Box({x, y}, 0.8f, h / 2), Rgb(0x2A2020));
    c.FillFlat(Box({x, y}, w / 2, 0.8f), Rgb(0x2A2020));
}

void TileLattice(Canvas& c, Color base, Color line, uint32_t seed) {
    // Seamless over 256: a diamond lattice with soft noise.
    c.Each([&](int x, int y, Color) {
        // Eight noise cells of 32 pixels make up the 256-pixel tile, so the cell size and the two
        // 8s must change together.
        float n = Fractal(x / 32.0f, y / 32.0f, 8, 8, seed, 3);
        // Adding 256 keeps x - y from going negative on a 256-pixel tile, and as a multiple of 64
        // it leaves the lattice where it was.
        float u = std::fmod(x + y, 64.0f), v = std::fmod(x - y + 256.0f, 64.0f);
        // Distance to the nearest diagonal of either direction, so k below is 1 up to 0.5 away and
        // 0 from 1.5 on.
        float l = std::min(std::min(u, 64 - u), std::min(v, 64 - v));
        float k = Clamp01(1.5f - l);
        Color col = Scale(base, 0.8f + 0.4f * n);
        return Mix(col, line, k * 0.8f);
    });
    // Sets a small diamond on the crossings at the middle of the 64-pixel cells: at (32, 32) both
    // u and v are 0. The crossings on the cell corners stay bare, so no diamond is cut by the
    // tile's border.
    for (int i = 0; i < 16; ++i) {
        float x = (i % 4) * 64.0f + 32, y = (i / 4) * 64.0f + 32;
        c.Fill(Box({x, y}, 4, 4, 1, kPi / 4), {line, Rgb(0, 0), 0, 0.3f, 0.3f});
    }
}

void NightSky(Canvas& c, Color top, Color bottom, uint32_t seed) {
    c.VerticalGradient(0, c.height(), top, bottom);
    // The star count follows the area, so density stays the same on other sizes: 640 by 480 gives
    // 122. The lowest fifth is left without star centres.
    Stars(c, c.width() * c.height() / 2500, seed, c.height() * 0.8f);
}

// Lays houses from left to right with their feet on the ground row until the canvas is full; the
// last one may run past the right edge. The seed fixes the whole row.
void Town(Canvas& c, float ground, int period, uint32_t seed, Color wall, Color lit) {
    Rng rng(seed);
    float x = 0;
    while (x < c.width()) {
        float w = rng.Range(30, 70), h = rng.Range(40, 110);
        float cx = x + w / 2;
        c.Fill(Box({cx, ground - h / 2}, w / 2, h / 2, 2), {wall, Scale(wall, 0.5f), 1.5f, 0.3f, 0});
        // The roof overhangs the wall by 3 pixels a side and rises by half the house's width, so a
        // house 60 wide gets a roof 30 high.
        c.Fill(Polygon({{x - 3, ground - h}, {cx, ground - h - w * 0.5f}, {x + w + 3, ground - h}}), {Scale(wall, 0.7f), Scale(wall, 0.4f), 1.5f, 0.3f, 0});
        // A window slot uses one draw whether it ends up lit or dark. Changing the chance only
        // relights windows, but changing the spacing alters the number of draws and with it the
        // houses further right.
        for (float wy = ground - h + 12; wy < ground - 10; wy += 18)
            for (float wx = x + 8; wx < x + w - 8; wx += 14)
                if (rng.Uniform() < 0.5f) c.FillFlat(Box({wx, wy}, 3, 4, 1), lit);
        // Leaves a gap of 2 to 12 pixels, which the 3-pixel roof overhangs on both sides can
        // close.
        x += w + rng.Range(2, 12);
        (void)period;
    }
}

}  // namespace

// Registers one painter per picture path. The painters capture nothing and bring their own seeds,
// so none depends on another having run. Within a painter, shapes are laid from back to front, and
// reordering them changes what covers what.
void AddSceneryPictures(Painters& P) {
    // Front end.
    P.Add("gfx/back.tga", [](Canvas& c) {
        c.VerticalGradient(0, 480, Rgb(0x1A1038), Rgb(0x4A2060));
        // Three faint rings around one centre, with radii 120, 180 and 240.
        for (int i = 0; i < 3; ++i) c.Outline(Circle({520, 360}, 120.0f + i * 60), Rgb(0xC090FF, 0.25f), 3);
        Stars(c, 120, 3, 480);
    });
    P.Add("gfx/kabe.tga", [](Canvas& c) { TileLattice(c, Rgb(0x5A3A80), Rgb(0xC8A0F0), 21); });
    P.Add("gfx/kabe_t.tga", [](Canvas& c) { TileLattice(c, Rgb(0x3A3A80), Rgb(0xA0C0F0), 22); });
    // The order matters here: the front panel covers the dress, the hair covers the top of the
    // head, and the band and eyes come last.
    P.Add("gfx/maid.tga", [](Canvas& c) {
        c.Fill(Polygon({{9, 16}, {23, 16}, {28, 31}, {4, 31}}), {Rgb(0x202030), pal::ink, 1.0f, 0.5f, 0.2f});
        c.Fill(Polygon({{12, 18}, {20, 18}, {23, 30}, {9, 30}}), {Rgb(0xFFFFFF), pal::ink, 0.8f, 0.3f, 0});
        c.Fill(Circle({16, 10}, 7), {pal::skin, pal::ink, 1.0f, 0.4f, 0.2f});
        c.Fill(Polygon({{9, 9}, {16, 2}, {23, 9}, {20, 6}, {12, 6}}), {Rgb(0x6A3A20), pal::ink, 1.0f});
        c.Fill(Box({16, 4}, 6, 1.5f, 0.7f), {pal::white, pal::ink, 0.8f});
        c.FillFlat(Circle({13.5f, 10.5f}, 1), pal::ink);
        c.FillFlat(Circle({18.5f, 10.5f}, 1), pal::ink);
    });
    P.Add("gfx/logo/ribbon.tga", [](Canvas& c) {
        // Opacity grows from 0 at the ellipse's rim toward 0.9 at a depth of 60, while a slanted
        // sine wave swings the colour between the two pinks.
        c.FillWith(Ellipse({187, 124}, 185, 60), [](Vec q, float d) {
            float t = Clamp01(-d / 60.0f);
            float wave = 0.5f + 0.5f * std::sin(q.x * 0.04f + q.y * 0.05f);
            return WithAlpha(Mix(Rgb(0xFF70B0), Rgb(0xFFE0F0), wave), t * 0.9f);
        });
        c.Glow({187, 124}, 124, WithAlpha(Rgb(0xFFB0E0), 0.4f), 1.5f);
    });
    // Next-stage pictures.
    P.Add("gfx/demo1.tga", [](Canvas& c) {
        NightSky(c, Rgb(0x0A0A30), Rgb(0x3A2A70), 31);
        c.Glow({480, 110}, 90, WithAlpha(Rgb(0xFFF4C0), 0.35f));
        c.Fill(Circle({480, 110}, 44), {Rgb(0xFFF4C8), Rgb(0, 0), 0, 0.3f, 0});
        // The hills go over the sky and the moon, and the town then stands in front of them on the
        // bottom row.
        Ridge(c, 380, 60, 640, 6, Rgb(0x2A2050), Rgb(0x100A20), 32);
        Town(c, 480, 640, 33, Rgb(0x3A3060), Rgb(0xFFE080));
    });
    P.Add("gfx/demo.tga", [](Canvas& c) {
        c.VerticalGradient(0, 480, Rgb(0x70A0E0), Rgb(0xF0D0E0));
        // i % 3 staggers the clouds over rows 300, 340 and 380, and 40 + i gives them different
        // noise seeds.
        for (int i = 0; i < 7; ++i) Cloud(c, 60.0f + i * 95, 300.0f + (i % 3) * 40, 110, 40, 40 + i, Rgb(0xFFFFFF), Rgb(0xC0B0D8));
        c.Glow({320, 120}, 160, WithAlpha(Rgb(0xFFF8E0), 0.6f));
    });
    P.Add("gfx/back2.tga", [](Canvas& c) {
        c.VerticalGradient(0, 480, Rgb(0x2A3A80), Rgb(0xF09060));
        c.Glow({200, 300}, 160, WithAlpha(Rgb(0xFFE0A0), 0.6f));
        // The far ridge is drawn first, so the nearer green one, which starts lower, hides its
        // foot.
        Ridge(c, 320, 80, 640, 5, Rgb(0x5A4A8A), Rgb(0x3A3060), 51);
        Ridge(c, 400, 40, 640, 8, Rgb(0x3A6A40), Rgb(0x1A3A20), 52);
    });
    // Ending.
    P.Add("gfx/end/sky.tga", [](Canvas& c) {
        c.VerticalGradient(0, 480, Rgb(0x3060C0), Rgb(0xFFD0A0));
        Stars(c, 30, 61, 160);
    });
    P.Add("gfx/end/pillar.tga", [](Canvas& c) {
        // Two pillars whose pattern repeats every 568 rows, so the two copies join.
        for (int k = 0; k < 2; ++k) {
            float x = 70.0f + k * 138;
            // The shaft reaches from row -116 to row 684, beyond both ends of the 568-row period,
            // so its own top and bottom edges stay out of the join.
            c.FillWith(Box({x, 284}, 46, 400), [x](Vec q, float) {
                float u = (q.x - x) / 46.0f;
                // A darker ring 10 rows high comes every 142 rows, and four of these make 568.
                // Another spacing must also divide 568 or the copies no longer meet.
                float band = std::fmod(q.y + 568.0f, 142.0f) < 10 ? 0.75f : 1.0f;
                // u runs from -1 at the left edge to 1 at the right. The offset of 0.5 moves the
                // brightest line to about u = 0.36, leaving the left edge at 0.54 and the right at
                // 0.87.
                float shade = 0.65f + 0.35f * std::cos(u * 1.4f - 0.5f);
                return Scale(Rgb(0xE8E0F0), shade * band);
            });
        }
    });
    P.Add("gfx/end/sun.tga", [](Canvas& c) {
        // The wide orange halo goes first and the small pale core is laid over it.
        c.Glow({256, 256}, 256, WithAlpha(Rgb(0xFFC060), 0.7f), 1.8f);
        c.Glow({256, 256}, 90, WithAlpha(Rgb(0xFFFFE0), 1.0f), 0.8f);
    });
    P.Add("gfx/end/curtain.tga", [](Canvas& c) {
        c.Each([](int x, int y, Color) {
            // Distance to the nearer side of a 640-pixel picture, so both halves of the curtain
            // mirror each other in width.
            float side = std::min(x, 639 - x);
            float fold = 0.75f + 0.25f * std::sin(x * 0.15f);
            // The strip across the top ends in a wavy hem between rows 20 and 60.
            float top = y < 40 + 20 * std::sin(x * 0.02f) ? 1.0f : 0.0f;
            // The side drapes are solid up to 70 pixels in and fade out by 110; the larger of the
            // two opacities joins them to the top strip.
            float a = std::max(Smooth(110, 70, side), top);
            return WithAlpha(Scale(Rgb(0xA01830), fold), a);
        });
        // Uses the same sine as the hem above, so the 8-row trim runs parallel to it. Change both
        // together.
        for (int x = 0; x < 640; ++x)
            for (int y = 50; y < 58; ++y) c.Blend(x, y + static_cast<int>(20 * std::sin(x * 0.02f)), pal::gold, 1.0f);
    });
    // HUD gauge.
    P.Add("gfx/frame/ManaGaugePipe.tga", [](Canvas& c) {
        c.Fill(Box({137, 18.5f}, 136, 17.5f, 8), {Rgb(0x4A3A6A), Rgb(0x100818), 1.8f, 0.5f, 0.3f});
        // This dark slot is slightly larger than the window cut out below: it spans columns 67.5
        // to 270.5, while columns 69 to 268 are cleared, which leaves its rim as a frame. The
        // clearing has to follow these fills.
        c.Fill(Box({169, 27.5f}, 101.5f, 6.5f, 3), {Rgb(0x140C20), Rgb(0xC0A8E0), 1.2f, 0.2f, 0});
        c.Fill(Box({34, 15}, 30, 10, 4), {Rgb(0x201830), Rgb(0xC0A8E0), 1.2f, 0.2f, 0});
        // The liquid is drawn first and shows through the pipe's window; the bombs stand on the
        // pipe's upper band, so it carries no label of its own.
        for (int x = 69; x < 269; ++x)
            for (int y = 22; y < 33; ++y) c.Set(x, y, WithAlpha(Rgb(0x000000), 0.0f));
    });
    P.Add("gfx/frame/ManaGaugeLiquid.tga", [](Canvas& c) {
        c.Each([](int x, int y, Color) {
            // The highlight peaks between rows 3 and 4: row 3 is mixed 0.64 toward white, row 0
            // only 0.26. The colour ramp spans 200 columns, the width of the pipe's window.
            float shine = 1.0f - std::fabs(y - 3.5f) / 8.0f;
            Color col = Mix(Rgb(0x3060FF), Rgb(0x60F0FF), x / 200.0f);
            return Mix(col, pal::white, Clamp01(shine - 0.3f));
        });
    });

    // Stage 1: a moonlit town.
    P.Add("gfx/stage1/background.tga", [](Canvas& c) {
        NightSky(c, Rgb(0x080828), Rgb(0x403070), 101);
        c.Glow({500, 90}, 100, WithAlpha(Rgb(0xFFF4C0), 0.35f));
        c.Fill(Circle({500, 90}, 40), {Rgb(0xFFF6D0), Rgb(0, 0), 0, 0.2f, 0});
        c.FillFlat(Circle({488, 82}, 7), Rgb(0xE8DEB0));
        Ridge(c, 420, 70, 640, 5, Rgb(0x2A2458), Rgb(0x181438), 102);
    });
    P.Add("gfx/stage1/city.tga", [](Canvas& c) { Town(c, 150, 1280, 103, Rgb(0x2A2850), Rgb(0xFFD870)); });
    P.Add("gfx/stage1/house.tga", [](Canvas& c) {
        Rng rng(104);
        for (int i = 0; i < 6; ++i) {
            // Centres are 112 apart and walls at most 100 wide, so walls keep a gap of at least
            // 12, though the 8-pixel roof overhangs can overlap by up to 4.
            float x = 60.0f + i * 112, w = rng.Range(80, 100), h = rng.Range(120, 200);
            Color wall = Mix(Rgb(0x5A4A70), Rgb(0x7A5A60), rng.Uniform());
            c.Fill(Box({x, 339 - h / 2}, w / 2, h / 2, 3), {wall, pal::ink, 2, 0.4f, 0});
            c.Fill(Polygon({{x - w / 2 - 8, 339 - h}, {x, 339 - h - 60}, {x + w / 2 + 8, 339 - h}}), {Rgb(0x8A3A3A), pal::ink, 2, 0.4f, 0});
            // Rows start 30 below the eaves and step by 44: a wall 120 high gets two rows, one 200
            // high gets four. Stopping at 320 keeps the 26-pixel windows above the foot at 339.
            for (float wy = 339 - h + 30; wy < 320; wy += 44) Window(c, x - 18, wy, 20, 26, Rgb(0xFFD870));
            for (float wy = 339 - h + 30; wy < 320; wy += 44) Window(c, x + 18, wy, 20, 26, Rgb(0xFFE8A0));
        }
    });
    P.Add("gfx/stage1/tree.tga", [](Canvas& c) {
        c.Fill(Tapered({60, 153}, {60, 80}, 9, 6), {Rgb(0x5A3A20), pal::ink, 2, 0.4f, 0});
        // Only the first entry spells out the tuple type, and the braced ones take theirs from it.
        // The crown comes after the trunk to hide its upper end.
        for (auto [x, y, r] : {std::tuple{60.0f, 60.0f, 42.0f}, {30.0f, 80.0f, 28.0f}, {90.0f, 80.0f, 28.0f}, {60.0f, 30.0f, 28.0f}})
            c.Fill(Circle({x, y}, r), {Rgb(0x2A5A48), pal::ink, 2, 0.6f, 0.15f});
    });
    P.Add("gfx/stage1/road.tga", [](Canvas& c) {
        c.Fill(Box({321.5f, 30}, 321.5f, 26, 0), {Rgb(0x4A4658), pal::ink, 0, 0.2f, 0});
        c.FillFlat(Box({321.5f, 6}, 321.5f, 3), Rgb(0x8A8498));
        for (int i = 0; i < 11; ++i) c.FillFlat(Box({30.0f + i * 60, 34}, 16, 2), Rgb(0xE8E0C0));
    });
    P.Add("gfx/stage1/bridge.tga", [](Canvas& c) {
        Paint stone{Rgb(0x8A7A90), pal::ink, 2, 0.5f, 0.1f};
        // The ellipse is centred on the wall's bottom row, 197, so its upper half cuts the arch.
        // The arch peaks at row 67, leaving 44 rows of stone up to the wall's top at 23.
        c.Fill(Subtract(Box({288.5f, 110}, 288, 87), Ellipse({288.5f, 197}, 200, 130)), stone);
        c.Fill(Box({288.5f, 20}, 288.5f, 8, 2), stone);
        for (int i = 0; i < 12; ++i) c.Fill(Box({24.0f + i * 48, 6}, 4, 8, 1), stone);
    });
    P.Add("gfx/stage1/Lamp.tga", [](Canvas& c) {
        c.Fill(Capsule({14, 150}, {14, 20}, 3), {Rgb(0x30303A), pal::ink, 1.2f, 0.4f, 0});
        c.Fill(Box({14, 154}, 8, 3, 1), {Rgb(0x30303A), pal::ink, 1.2f});
        c.Fill(Polygon({{4, 10}, {24, 10}, {20, 28}, {8, 28}}), {Rgb(0xFFE890), pal::ink, 1.2f, 0.3f, 0.5f});
        c.Fill(Box({14, 7}, 11, 3, 1), {Rgb(0x30303A), pal::ink, 1.2f});
    });
    P.Add("gfx/stage1/LampLight.tga", [](Canvas& c) { c.Glow({64, 64}, 64, WithAlpha(Rgb(0xFFD880), 0.9f), 2.0f); });
    P.Add("gfx/stage1/tower.tga", [](Canvas& c) {
        // Repeats vertically 218 px apart: the same brickwork at top and bottom.
        Paint wall{Rgb(0x6A5A80), pal::ink, 0, 0.3f, 0};
        c.Fill(Box({87, 110}, 70, 110, 0), wall);
        // The sides are inked as separate strips because an outline around the whole wall would
        // also draw lines across the top and bottom, where the copies meet.
        c.FillFlat(Box({18, 110}, 2, 110), pal::ink);
        c.FillFlat(Box({156, 110}, 2, 110), pal::ink);
        // Odd rows shift by 17, half a brick, so the upright joints do not line up from one row to
        // the next.
        for (int y = 0; y < 220; y += 22)
            for (int x = 20; x < 156; x += 34) c.Outline(Box({x + ((y / 22) % 2) * 17.0f, y + 11.0f}, 17, 11), Rgb(0x4A3A60), 1);
        Window(c, 87, 110, 30, 50, Rgb(0xFFD870));
    });
    P.Add("gfx/stage1/clock.tga", [](Canvas& c) {
        Paint wall{Rgb(0x6A5A80), pal::ink, 2, 0.3f, 0};
        c.Fill(Box({86.5f, 300}, 70, 112, 0), wall);
        c.Fill(Polygon({{6, 190}, {86.5f, 4}, {167, 190}}), {Rgb(0x4A3060), pal::ink, 2, 0.4f, 0});
        c.Fill(Circle({86.5f, 260}, 46), {Rgb(0xFFF4D0), pal::ink, 3, 0.3f, 0.2f});
        // Twelve dots, 30 degrees apart, at radius 38, which keeps them inside the face of radius
        // 46.
        for (int i = 0; i < 12; ++i) {
            float a = i * kPi / 6;
            c.FillFlat(Circle({86.5f + std::cos(a) * 38, 260 + std::sin(a) * 38}, 2.5f), pal::ink);
        }
        // Outlining a capsule of nearly no thickness draws a plain stroke, with the last number as
        // its width.
        c.Outline(Capsule({86.5f, 260}, {86.5f, 228}, 0.1f), pal::ink, 4);
        c.Outline(Capsule({86.5f, 260}, {108, 268}, 0.1f), pal::ink, 3);
        Window(c, 86.5f, 360, 30, 50, Rgb(0xFFD870));
    });

    // Stage 2: a green meadow with far mountains.
    P.Add("gfx/stage2/sora.tga", [](Canvas& c) {
        c.VerticalGradient(0, 150, Rgb(0x4A90E8), Rgb(0xB0D8FF));
        // With centres from 80 to 930 and a half width of 70, the clouds stay between columns 10
        // and 1000, so neither side cuts one.
        for (int i = 0; i < 6; ++i) Cloud(c, 80.0f + i * 170, 60.0f + (i % 2) * 30, 70, 22, 200 + i, pal::white, Rgb(0xD0E0F8));
    });
    P.Add("gfx/stage2/yama.tga", [](Canvas& c) {
        // Both ridges share the period of 1024 and so repeat together. The far one is painted
        // first and the near one covers its lower part.
        Ridge(c, 150, 130, 1024, 5, Rgb(0x8AA0D0), Rgb(0x6A88B8), 210);
        Ridge(c, 220, 80, 1024, 9, Rgb(0x6A9A7A), Rgb(0x4A7A5A), 211);
    });
    P.Add("gfx/stage2/tree.tga", [](Canvas& c) {
        Paint bark{Rgb(0x6A4A2A), pal::ink, 2, 0.5f, 0};
        Paint leaf{Rgb(0x3A8A4A), pal::ink, 2, 0.6f, 0.15f};
        c.Fill(Tapered({56, 480}, {56, 120}, 16, 10), bark);
        // Odd and even clumps lean to opposite sides of the trunk, and the later, lower ones
        // overlap those above.
        for (int i = 0; i < 5; ++i) c.Fill(Circle({56.0f + ((i % 2) ? 20 : -20), 60.0f + i * 50}, 36), leaf);
        c.Fill(Tapered({221, 480}, {221, 160}, 20, 12), bark);
        for (int i = 0; i < 5; ++i) c.Fill(Circle({221.0f + ((i % 2) ? 30 : -30), 80.0f + i * 48}, 44), leaf);
    });
    P.Add("gfx/stage2/set.tga", [](Canvas& c) {
        // Four bands, each repeating every 1024 pixels.
        Canvas b(1664, 348), a(1664, 299), d(1024, 120), cc(1664, 120);
        // Drawing a band on its own canvas keeps its fill out of the bands below. The width of
        // 1664 is one 1024 period plus 640, so a 640-pixel view can start anywhere within the
        // period without running out of picture.
        Ridge(b, 200, 120, 1024, 6, Rgb(0x5A9A5A), Rgb(0x3A7A4A), 301, 1.0f, 348);
        Ridge(a, 180, 100, 1024, 8, Rgb(0x7AB858), Rgb(0x5A9848), 302, 1.0f, 299);
        for (int x = 0; x < 1024; ++x)
            for (int y = 0; y < 120; ++y) {
                // Sixteen cells of 64 pixels make the 1024 period across; down the band no repeat
                // is asked for.
                float n = Fractal(x / 64.0f, y / 30.0f, 16, 0, 303, 3);
                // Noise below 0.45 is clear and above 0.7 full. The two fades bring the top and
                // bottom rows to nothing, so the mist has no hard edge.
                float k = Clamp01((n - 0.45f) * 4) * Smooth(0, 40, y) * Smooth(120, 80, y);
                d.Set(x, y, WithAlpha(Rgb(0xFFFFFF), k * 0.9f));
            }
        Ridge(cc, 40, 30, 1024, 16, Rgb(0x4A8A3A), Rgb(0x2A6A2A), 304, 1.0f, 120);
        // Blades of grass, placed by their position within the 1024 period so both copies match.
        Canvas blades(1024, 120);
        for (int x = -16; x < 1040; x += 16) {
            // h is the row of the tip, with the base on row 60. The tips cycle through rows 30,
            // 40, 50 and 60, so the fourth slot has no height and leaves a gap in the grass.
            float h = 30.0f + static_cast<float>(((x + 1024) % 1024) / 16 % 4) * 10.0f;
            blades.Fill(Polygon({{x + 0.0f, 60}, {x + 6.0f, h}, {x + 12.0f, 60}}), {Rgb(0x5AA048), Rgb(0, 0), 0, 0, 0});
        }
        // One strip of blades is laid down twice, a period apart; the second copy runs off the
        // band's right end.
        cc.Draw(blades, 0, 0);
        cc.Draw(blades, 1024, 0);
        // The bands' top rows are 0, 350, 650 and 770. The first two bands are 348 and 299 high,
        // which leaves two rows and one row empty after them.
        c.Draw(b, 0, 0);
        c.Draw(a, 0, 350);
        c.Draw(d, 0, 650);
        c.Draw(cc, 0, 770);
    });
    P.Add("gfx/stage2/dote1.tga", [](Canvas& c) {
        for (int x = 0; x < 1226; ++x) {
            // Three whole waves fit in 586 columns, so the edge meets itself at the repeat; a
            // fractional count would leave a step. The width of 1226 is 586 plus 640.
            float h = 8 + 5 * std::sin((x % 586) * 2 * kPi / 586.0f * 3);
            for (int y = static_cast<int>(h); y < 45; ++y) c.Set(x, y, Mix(Rgb(0x6AB848), Rgb(0x4A7A3A), (y - h) / 45.0f));
        }
    });
    P.Add("gfx/stage2/dote2.tga", [](Canvas& c) {
        for (int x = 0; x < 1144; ++x) {
            // As in the strip above, with four whole waves in 504 columns and a width of 504 plus
            // 640.
            float h = 6 + 4 * std::sin((x % 504) * 2 * kPi / 504.0f * 4);
            for (int y = static_cast<int>(h); y < 36; ++y) c.Set(x, y, Mix(Rgb(0x8A6A40), Rgb(0x5A4A30), (y - h) / 36.0f));
        }
    });

    // Stage 3: a sea with far mountains and a tile-map coast.
    P.Add("gfx/stage3/sky.tga", [](Canvas& c) {
        c.VerticalGradient(0, 224, Rgb(0x2050B0), Rgb(0xA0D0F0));
        for (int i = 0; i < 5; ++i) Cloud(c, 70.0f + i * 130, 50.0f + (i % 2) * 40, 60, 18, 400 + i, pal::white, Rgb(0xC8D8F0));
    });
    P.Add("gfx/stage3/spray.tga", [](Canvas& c) {
        Rng rng(410);
        for (int i = 0; i < 14; ++i) {
            float a = rng.Range(0, 2 * kPi), r = rng.Range(10, 50);
            // A drop's centre is at most 50 from the middle and its radius at most 12, so the
            // spray stays within 62 of the centre at (64, 64).
            c.Fill(Circle({64 + std::cos(a) * r, 64 + std::sin(a) * r}, rng.Range(5, 12)), {Rgb(0xE8F8FF, 0.85f), Rgb(0x6AA8D0), 1.2f, 0.3f, 0.4f});
        }
    });
    P.Add("gfx/stage3/mountain.tga", [](Canvas& c) {
        // Columns x and x + 1024 match.
        Ridge(c, 120, 100, 1024, 6, Rgb(0x6A80B8), Rgb(0x4A5A90), 420, 1.0f, 128);
        Ridge(c, 126, 50, 1024, 12, Rgb(0x4A6A80), Rgb(0x3A4A70), 421, 1.0f, 128);
    });
    P.Add("gfx/stage3/WaterSurface.tga", [](Canvas& c) {
        c.Each([](int x, int y, Color) {
            // Clear near the horizon, so the mirrored clouds and mountains show through, deeper
            // and more opaque toward the bottom.
            float wave = 0.5f + 0.5f * std::sin(x * 0.05f + y * 0.3f) * std::sin(x * 0.013f - y * 0.1f);
            Color col = Mix(Rgb(0x4090C8), Rgb(0x103060), y / 255.0f);
            // Opacity runs from 0.4 on row 0 to 0.9 on row 255, while the wave highlights fade out
            // over the same distance.
            return WithAlpha(Mix(col, Rgb(0xC0E8FF), wave * 0.25f * (1 - y / 255.0f)), 0.4f + 0.5f * (y / 255.0f));
        });
    });
    P.Add("gfx/stage3/water.tga", [](Canvas& c) {
        c.Each([](int x, int y, Color) {
            float wave = 0.5f + 0.5f * std::sin(x * 0.08f + y * 0.5f);
            return WithAlpha(Mix(Rgb(0x2060A0), Rgb(0xA0E0FF), wave * 0.4f), 0.7f);
        });
    });
    P.Add("gfx/stage3/map.tga", [](Canvas& c) {
        // The islands' tiles, 32 × 32, ten across; every tile's rock and grass repeat every 32 px,
        // so any tile joins any other. The top-left tile stays empty.
        //   row 0: the island tops - a slope up, a flat top, a slope down, a flowered top, a tree
        //          and a bush (the last two stand on a flat top from the row above);
        //   row 1: the island's body - its left edge, two rocks, its right edge;
        //   row 2: the shore on the water line, left, middle and right, foam at the bottom;
        //   row 3: the shore's reflection in the water below the line.
        const Color grassLit = Rgb(0x8AD860), grassDeep = Rgb(0x3E7A36);
        auto rock = [](int x, int y) {
            // Takes coordinates within the tile, not the sheet. Four noise cells of 8 pixels give
            // the 32-pixel repeat.
            const float n = Fractal(x / 8.0f, y / 8.0f, 4, 4, 431, 3);
            // 0.785 is about a quarter of pi, so the layers repeat every 8 rows, four to a tile.
            // The noise bends them without breaking the repeat, as it repeats too.
            const float strata = 0.07f * std::sin(y * 0.785f + 3.0f * n);
            return Scale(Rgb(0x8A7A60), 0.7f + 0.45f * n + strata);
        };
        // A tile whose ground starts at surface(x): grass for 7 px, an ink line on the edge, then rock.
        auto ground = [&](int x0, int y0, const std::function<float(int)>& surface) {
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const float depth = static_cast<float>(y) - surface(x);
                    // Pixels above the surface are left untouched, so that part of the tile stays
                    // clear.
                    if (depth < 0) continue;
                    Color col = depth < 7 ? Mix(grassLit, grassDeep, depth / 7.0f) : rock(x, y);
                    // Overrides the grass chosen just before. On a flat top, rows 0 and 1 are ink,
                    // rows 2 to 6 grass and the rest rock.
                    if (depth < 1.5f) col = pal::ink;
                    c.Set(x0 + x, y0 + y, col);
                }
        };
        // Fills a whole tile with rock, then lets later steps override earlier ones: the wet
        // shading, the foam, and last the ink on the chosen edges.
        auto body = [&](int x0, int y0, bool leftEdge, bool rightEdge, bool shore) {
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    Color col = rock(x, y);
                    // The rock darkens from row 22 on: row 25 is mixed 0.35 toward the dark tone.
                    // From row 28 the foam replaces it in alternating light and bluish rows.
                    if (shore && y >= 22) col = Mix(col, Rgb(0x2A3040), Clamp01((y - 22) / 6.0f) * 0.7f);
                    if (shore && y >= 28) col = Mix(Rgb(0xE8F8FF), Rgb(0xA8D8F0), (y % 2) * 0.5f);
                    if ((leftEdge && x < 2) || (rightEdge && x > 29)) col = pal::ink;
                    c.Set(x0 + x, y0 + y, col);
                }
        };
        // The surface climbs from row 31 in the first column to row 0 in the last, where it meets
        // the flat tile to its right.
        ground(32, 0, [](int x) { return 31.0f - static_cast<float>(x); });
        ground(64, 0, [](int) { return 0.0f; });
        ground(96, 0, [](int x) { return static_cast<float>(x); });
        ground(128, 0, [](int) { return 0.0f; });
        for (int i = 0; i < 5; ++i) {
            const float fx = 128 + 4.0f + i * 6.0f, fy = 3.0f + (i % 2) * 2.0f;
            c.Fill(Circle({fx, fy}, 1.8f), Paint{i % 2 ? pal::white : Rgb(0xF0D040), pal::ink, 0.6f, 0.3f, 0.2f});
        }
        // A tree and a bush standing on the tile's bottom edge.
        c.Fill(Box({160 + 16.0f, 24}, 3, 8, 1), {Rgb(0x7A5030), pal::ink, 1.2f, 0.4f, 0.1f});
        // The circles are merged before filling so that the ink follows the outer shape instead of
        // crossing the crown.
        c.Fill(Union(Circle({176, 13}, 10), Union(Circle({169, 17}, 7), Circle({183, 17}, 7))), {Rgb(0x4AA040), pal::ink, 1.5f, 0.5f, 0.2f});
        c.Fill(Union(Circle({208, 24}, 8), Union(Circle({200, 27}, 5), Circle({216, 27}, 5))), {Rgb(0x5AB048), pal::ink, 1.5f, 0.5f, 0.2f});
        body(0, 32, true, false, false);
        body(32, 32, false, false, false);
        body(64, 32, false, false, false);
        body(96, 32, false, true, false);
        body(0, 64, true, false, true);
        body(32, 64, false, false, true);
        body(64, 64, false, true, true);
        // The reflections: the shore upside down, dimmed into the water's blue and broken by ripples.
        for (int side = 0; side < 3; ++side)
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    // Reads back the finished shore tiles, so this must run after them. Row 0 of
                    // the reflection takes row 95, the foam, and row 31 takes row 64.
                    const Color above = c.Get(side * 32 + x, 64 + 31 - y);
                    const float ripple = 0.5f + 0.5f * std::sin(y * 1.6f + x * 0.2f);
                    // The reflection is at most 0.55 opaque at the water line and fades almost to
                    // nothing by the tile's last row.
                    const float a = 0.55f * (1.0f - y / 32.0f) * (0.6f + 0.4f * ripple);
                    c.Set(side * 32 + x, 96 + y, WithAlpha(Mix(above, Rgb(0x103060), 0.55f), a * above.a));
                }
        // The spare tiles: more rock, so the sheet reads as one.
        for (int ty = 0; ty < 4; ++ty)
            for (int tx = 4; tx < 10; ++tx) {
                // Tiles 4 to 6 of the top row hold the flowers, tree and bush, which the rock
                // would overwrite.
                if (ty == 0 && tx < 7) continue;
                body(tx * 32, ty * 32, false, false, false);
            }
    });

    // Stage 4: sky above the clouds.
    P.Add("gfx/stage4/background.tga", [](Canvas& c) {
        c.VerticalGradient(0, 480, Rgb(0x1030A0), Rgb(0xF0C8D8));
        Stars(c, 80, 500, 120);
        for (int i = 0; i < 9; ++i) Cloud(c, 60.0f + i * 125, 400.0f + (i % 2) * 30, 100, 40, 501 + i, pal::white, Rgb(0xD0B8D8));
    });
    P.Add("gfx/kumo1.dds", [](Canvas& c) {
        // The clouds cover rows 6 to 74, 88 to 152 and 164 to 252, so clear rows separate them and
        // each can be cut out alone.
        Cloud(c, 128, 40, 120, 34, 601, pal::white, Rgb(0xC8C8E0));
        Cloud(c, 128, 120, 110, 32, 602, pal::white, Rgb(0xC0C8E8));
        Cloud(c, 128, 208, 124, 44, 603, pal::white, Rgb(0xD0C0E0));
    });

    // Stage 5: the hall of the last fight.
    P.Add("gfx/stage5/scenery.tga", [](Canvas& c) {
        // The hall: a vaulted wall with arches, and a tiled floor running into the distance.
        c.VerticalGradient(0, 400, Rgb(0x1A1030), Rgb(0x5A3A5A));
        for (int i = 0; i < 5; ++i) {
            float x = 64.0f + i * 128;
            // The circle has the box's half width and sits on its top edge, so the union forms a
            // round arch. The outline below repeats the same shape and must change with it.
            c.FillWith(Union(Box({x, 250}, 44, 110, 0), Circle({x, 140}, 44)), [](Vec q, float) {
                return Mix(Rgb(0x120A20), Rgb(0x3A2050), Clamp01((q.y - 100) / 260.0f));
            });
            c.Outline(Union(Box({x, 250}, 44, 110, 0), Circle({x, 140}, 44)), Rgb(0xB090C0, 0.8f), 3);
        }
        c.Fill(Box({320, 20}, 320, 20, 0), {Rgb(0x6A4A7A), pal::ink, 2, 0.4f, 0});
        c.Each([](int x, int y, Color d) {
            // Rows above the floor keep what was painted before, so this pass has to come after
            // the wall and arches.
            if (y < 380) return d;
            float depth = (y - 379) / 100.0f;  // 0 far .. 1 near
            // The divisor grows from about 66 on the first floor row to 640 on row 479, so the
            // tile columns converge toward column 320 in the distance.
            float u = (x - 320) / (60.0f + 580.0f * depth);
            // The reciprocal crowds the tile rows together far away: v falls from about 11 to
            // 0.93. The added 0.08 limits how tight they get.
            float v = 1.0f / (depth + 0.08f);
            // floor matters left of the centre, where u is negative: a bare cast would round
            // toward zero and merge the two middle columns into one of double width.
            bool tile = (static_cast<int>(std::floor(u * 4)) + static_cast<int>(std::floor(v * 2))) % 2 == 0;
            Color col = tile ? Rgb(0x5A4A6A) : Rgb(0x3A2A4A);
            // The carpet replaces the tiles in the middle, and sharing u makes it narrow with
            // them, from 224 pixels a side at the front.
            if (std::fabs(u) < 0.35f) col = Mix(Rgb(0x901830), Rgb(0xC03040), depth);
            return Scale(col, 0.6f + 0.4f * depth);
        });
    });
    P.Add("gfx/stage5/subaru.tga", [](Canvas& c) {
        NightSky(c, Rgb(0x050518), Rgb(0x201040), 701);
        Stars(c, 400, 702, 480);
        for (int i = 0; i < 7; ++i) {
            Vec p{300.0f + std::cos(i * 0.9f) * 60, 200.0f + std::sin(i * 1.7f) * 40};
            c.Glow(p, 10, WithAlpha(Rgb(0xC0E0FF), 1.0f), 1.2f);
        }
    });
    P.Add("gfx/stage5/window.tga", [](Canvas& c) {
        c.Fill(Union(Box({87, 150}, 80, 104, 0), Circle({87, 70}, 80)), {Rgb(0x6A5A70), pal::ink, 3, 0.4f, 0});
        // The glass is 16 pixels narrower than the frame on both sides, and the rest of the frame
        // shows as its border.
        c.FillWith(Union(Box({87, 150}, 64, 94, 0), Circle({87, 74}, 64)), [](Vec q, float) {
            return Mix(Rgb(0x4060C0), Rgb(0xC070C0), Clamp01(q.y / 256.0f));
        });
        c.FillFlat(Box({87, 140}, 3, 110), Rgb(0x2A2030));
        c.FillFlat(Box({87, 130}, 64, 3), Rgb(0x2A2030));
    });
    P.Add("gfx/stage5/pillar.tga", [](Canvas& c) {
        c.FillWith(Box({328, 284}, 120, 250), [](Vec q, float) {
            float u = (q.x - 328) / 120.0f;
            return Scale(Rgb(0xD8C8E0), 0.55f + 0.45f * std::cos(u * 1.3f - 0.4f));
        });
        // The shaft spans rows 34 to 534, and the blocks at rows 0 to 44 and 524 to 568 go on
        // afterwards to cover its ends.
        c.Fill(Box({328, 22}, 170, 22, 4), {Rgb(0xE0D0E8), pal::ink, 3, 0.5f, 0});
        c.Fill(Box({328, 546}, 170, 22, 4), {Rgb(0xB8A8C8), pal::ink, 3, 0.5f, 0});
        for (int i = 0; i < 5; ++i) c.Outline(Capsule({248.0f + i * 40, 50}, {248.0f + i * 40, 518}, 0.1f), Rgb(0x8A7A98), 2);
    });
}

}  // namespace assetgen
