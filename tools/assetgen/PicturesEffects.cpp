// Shots, bullets, glows, explosions, items and the other small pictures of the shared bank.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/Pictures.hpp"
#include "tools/assetgen/Text.hpp"

namespace assetgen {

namespace {

// A shining ball: a soft halo, a bright body and a white core. Reads well in both blend modes.
void ShineBall(Canvas& c, Vec p, float r, Color col, float halo = 1.8f) {
    // The order matters: the halo goes down first, the tinted body over it and the white core
    // last, so the centre ends up brightest. The halo reaches r * halo, and callers pick that
    // factor to fit their cell.
    c.Glow(p, r * halo, WithAlpha(col, 0.55f), 2.0f);
    c.Glow(p, r, WithAlpha(Mix(col, pal::white, 0.3f), 1.0f), 0.7f);
    c.Glow(p, r * 0.55f, WithAlpha(pal::white, 1.0f), 0.8f);
}

// A glowing bolt along x from x0 to x1 at height y.
void Bolt(Canvas& c, float x0, float x1, float y, float half, Color col) {
    // The wide, faint sheath comes first so the bright core lies over it. d is negative inside a
    // shape, so t rises from 0 at the border towards 1 in the depth; with half 8 that depth is
    // 17.6 pixels.
    c.FillWith(Capsule({x0 + half * 2, y}, {x1 - half * 2, y}, half * 2.2f), [&](Vec, float d) {
        float t = Clamp01(-d / (half * 2.2f));
        return WithAlpha(col, 0.6f * t);
    });
    // The core is half as thick at x0 as at x1, which gives the bolt a tail on the left and a head
    // on the right.
    c.FillWith(Tapered({x0 + half, y}, {x1 - half, y}, half * 0.5f, half), [&](Vec, float d) {
        float t = Clamp01(-d / half);
        return WithAlpha(Mix(col, pal::white, 0.5f + 0.5f * t), 1.0f);
    });
}

// Corners alternate between radius r0 (even) and r1 (odd), so five points give ten corners, 36
// degrees apart. The quarter turn taken off puts the first tip at p.y - r0 when angle is 0.
void Star(Canvas& c, Vec p, float r0, float r1, int points, float angle, const Paint& paint) {
    std::vector<Vec> v;
    for (int i = 0; i < points * 2; ++i) {
        float a = angle + kPi * i / points - kPi / 2;
        float r = i % 2 ? r1 : r0;
        v.push_back({p.x + std::cos(a) * r, p.y + std::sin(a) * r});
    }
    c.Fill(Polygon(v), paint);
}

void Coin(Canvas& c, Vec p, float r) {
    // The disc is one pixel smaller than r. Rim line and star scale with r too, so a coin of
    // another size keeps its proportions.
    c.Fill(Circle(p, r - 1), {pal::gold, Rgb(0x7A4A10), 1.5f, 0.6f, 0.4f});
    c.Outline(Circle(p, r * 0.72f), Rgb(0xB07818), 1.2f);
    Star(c, p, r * 0.5f, r * 0.22f, 5, 0, {Rgb(0xFFF0A0), Rgb(0xB07818), 1.0f, 0.2f, 0.0f});
}

// Paints one 64 pixel cell whose corner is (cellX, cellY). The seed fixes both the noise and the
// sparks, so the same arguments give the same picture.
void Explosion(Canvas& c, int cellX, int cellY, float t, uint32_t seed) {
    // t from 0 (flash) to 1 (smoke): the fireball grows and its core cools.
    Vec p{cellX + 32.0f, cellY + 32.0f};
    // The square root makes growth fast at first and slow later: the radius is 10 at t 0, about
    // 17.6 at t 1/7 and 30 at t 1.
    float r = 10 + 20 * std::sqrt(t);
    Rng rng(seed);
    c.FillWith(Circle(p, r + 4), [&](Vec q, float) {
        Vec d = q - p;
        float ang = std::atan2(d.y, d.x);
        // A full turn of the angle spans 6 units here, from 5 to 11, matching the 6 handed to
        // Fractal; change the two together or a seam may show where atan2 jumps from pi to -pi.
        float n = Fractal(ang * 3 / kPi + 8, Length(d) * 0.12f - t * 3, 6, 0, seed, 3);
        // edge is 0 in the centre and 1 at the ragged border, which a noise value of 0.5 puts
        // exactly at r.
        float edge = Length(d) / (r * (0.75f + 0.5f * n));
        float k = Clamp01(1.0f - edge);
        Color hot = Mix(Rgb(0xFFF6D0), Rgb(0xFF9A20), Clamp01(edge + t * 0.7f));
        hot = Mix(hot, Rgb(0xC02810), Clamp01(t * 1.2f - 0.2f + edge * 0.3f));
        // In the later half the centre is faded out, leaving a ring of smoke. With t stepping by
        // sevenths this begins at the fifth frame, t 4/7.
        float ring = t > 0.5f ? Smooth(0.2f, 0.8f, edge) : 1.0f;
        return WithAlpha(hot, Clamp01(std::pow(k, 0.45f) * ring * (1.25f - t * 0.5f)));
    });
    // The sparks shrink and fade with t and have alpha 0 at t 1. Each takes its angle before its
    // distance from rng, so reordering the draws moves them all.
    for (int i = 0; i < 6; ++i) {
        float a = rng.Range(0, 2 * kPi);
        float dist = r * rng.Range(0.3f, 0.9f);
        c.Glow(p + Vec{std::cos(a) * dist, std::sin(a) * dist}, 4 + 6 * (1 - t), WithAlpha(Rgb(0xFFE8A0), 0.8f * (1 - t)));
    }
}

void Flame(Canvas& c, int cellX, int cellY, float phase, uint32_t seed) {
    Vec base{cellX + 32.0f, cellY + 50.0f};
    // The box reaches 30 pixels each way from the cell's centre, which leaves a 2 pixel margin
    // between neighbouring frames.
    c.FillWith(Box({cellX + 32.0f, cellY + 32.0f}, 30, 30), [&](Vec q, float) {
        // dx is 1 at 22 pixels to the side; dy is 0 at the foot and 1 at the tip, 46 pixels
        // higher, which is row 4 of the cell.
        float dx = (q.x - base.x) / 22.0f, dy = (base.y - q.y) / 46.0f;
        if (dy < -0.15f) return Color{0, 0, 0, 0};
        float n = Fractal((q.x - cellX) * 0.09f, (q.y - cellY) * 0.07f + phase * 4, 6, 0, seed, 3);
        float width = (1.0f - Clamp01(dy)) * (0.7f + 0.6f * n);
        // Three fades are multiplied: to the sides, towards the tip and below the foot. The lower
        // bound of 0.05 keeps the division valid at the tip, where width falls to 0.
        float k = Clamp01(1.0f - std::fabs(dx) / std::max(0.05f, width)) * Clamp01(1.0f - dy) * Clamp01((dy + 0.15f) * 5);
        Color col = Mix(Rgb(0xFFF2B0), Rgb(0xFF6010), Clamp01(dy * 1.3f + std::fabs(dx)));
        return WithAlpha(col, std::pow(k, 0.8f));
    });
}

// Draws the digits from 0 upwards in a row of equal cells, digit d at x = d * cellW. count must
// not exceed 10, because the character is computed from '0' and would run past '9'.
void Digits(Canvas& c, int cellW, int cellH, int count, const TextStyle& st, int y0 = 0) {
    for (int d = 0; d < count; ++d) DrawTextBox(c, std::string(1, static_cast<char>('0' + d)), d * cellW, y0, cellW, cellH, st);
}

}  // namespace

// Only registers the painters; nothing is drawn until a caller finds one and runs it. The lambdas
// capture nothing, so they may outlive this call. Positions are fixed pixel coordinates, so a
// change to a picture's size or cell layout has to be made here as well.
void AddEffectPictures(Painters& P) {
    P.Add("gfx/queenty/frame.tga", [](Canvas& c) {
        // Eight frames in four columns and two rows, starting at y 64: frame 5 lands at (64, 128).
        // The phase stops at 7/8.
        for (int i = 0; i < 8; ++i) Flame(c, (i % 4) * 64, 64 + (i / 4) * 64, i / 8.0f, 60 + i);
    });
    P.Add("gfx/black.tga", [](Canvas& c) { c.Clear(Rgb(0x000000)); });
    P.Add("gfx/white.dat", [](Canvas& c) { c.Clear(Rgb(0xFFFFFF)); });
    P.Add("gfx/red.tga", [](Canvas& c) {
        c.Each([&](int x, int y, Color) {
            float dx = (x - 320) / 320.0f, dy = (y - 240) / 240.0f;
            // v is the distance from the centre (320, 240), scaled per axis. In a corner it is
            // 1.414 / 1.4, clamped to 1, so red falls from 0.85 in the middle to 0.5 there.
            float v = Clamp01(std::sqrt(dx * dx + dy * dy) / 1.4f);
            return Color{0.85f - 0.35f * v, 0.05f, 0.12f + 0.1f * v, 1};
        });
    });
    P.Add("gfx/baku.tga", [](Canvas& c) {
        // Dividing by 7 rather than 8 lets the last frame reach t 1, the full smoke stage. Each
        // frame has its own seed.
        for (int i = 0; i < 8; ++i) Explosion(c, (i % 4) * 64, 64 + (i / 4) * 64, i / 7.0f, 40 + i);
    });
    P.Add("gfx/ban.dat", [](Canvas& c) {
        // Eight rows of the burner flame, its root at the right end and its tail to the left.
        for (int r = 0; r < 8; ++r) {
            float y = r * 32 + 16.0f;
            c.FillWith(Box({128, y}, 128, 16), [&](Vec q, float) {
                float u = q.x / 256.0f;  // 0 tail .. 1 root
                // The shift by r * 1.7 and the seed 900 + r give each row a different flame, while
                // y is taken relative to the row.
                float n = Fractal(q.x * 0.04f - r * 1.7f, (q.y - r * 32) * 0.15f, 0, 0, 900 + r, 3);
                float half = 2.0f + 12.0f * std::pow(u, 0.7f) * (0.7f + 0.5f * n);
                // The flame fades in over the first 35 percent of its length and out over the last
                // 7 percent, so neither end is cut off hard.
                float k = Clamp01(1.0f - std::fabs(q.y - y) / half) * Smooth(0.0f, 0.35f, u) * Smooth(1.0f, 0.93f, u);
                Color col = Mix(Rgb(0x5080FF), Rgb(0xFFF8E0), Clamp01(u * 1.3f - 0.2f));
                return WithAlpha(col, std::pow(k, 0.7f));
            });
        }
    });
    P.Add("gfx/blast.tga", [](Canvas& c) {
        // The two bolts sit at y 32 and 96, the middles of two rows 64 pixels high.
        Bolt(c, 12, 116, 32, 8, pal::nivora);
        Bolt(c, 12, 116, 96, 7, Rgb(0xFF9A3A));
    });
    P.Add("gfx/boss_gauge.tga", [](Canvas& c) {
        // Frame: a slim tube with a window; the fill column beside it.
        Shape frame = Subtract(Box({8, 128}, 7.5f, 127.5f, 4), Box({8, 128}, 3.5f, 122, 2));
        c.Fill(frame, {Rgb(0xB8B0C8), pal::ink, 1.2f, 0.6f, 0.3f});
        for (int y = 0; y < 256; ++y) {
            float t = y / 255.0f;
            for (int x = 16; x < 32; ++x) {
                // 23.5 is the middle of columns 16 to 31, so the shading is symmetric: about 0.97
                // on the two middle columns and 0.53 on the outermost ones.
                float s = 1.0f - std::fabs((x - 23.5f) / 8.0f) * 0.5f;
                c.Set(x, y, Scale(Mix(Rgb(0xFFE040), Rgb(0xE02040), t), s));
            }
        }
    });
    // The halo reaches 5.5 * 1.45 = 7.98 pixels, just short of the 8 between the centre and the
    // picture's edge.
    P.Add("gfx/bullet.tga", [](Canvas& c) { ShineBall(c, {8, 8}, 5.5f, Rgb(0xFF4FA0), 1.45f); });
    P.Add("gfx/coin.tga", [](Canvas& c) { Coin(c, {16, 16}, 15); });
    P.Add("gfx/stock_coin.tga", [](Canvas& c) { Coin(c, {16, 16}, 13); });
    P.Add("gfx/dagger.tga", [](Canvas& c) {
        // Pointing right; the centre (51,25) lies on the guard.
        c.Fill(Polygon({{52, 19}, {90, 21}, {101, 25}, {90, 29}, {52, 31}}), {Rgb(0xDDE6F0), pal::ink, 1.4f, 0.7f, 0.5f});
        c.FillFlat(Polygon({{54, 24}, {92, 24.5f}, {99, 25}, {92, 25.5f}, {54, 26}}), Rgb(0xFFFFFF, 0.8f));
        // The parts overlap so that no gap shows: the guard spans x 45 to 53 over the blade's root
        // at 52, the grip 14 to 46, the pommel 5 to 17.
        c.Fill(Box({49, 25}, 4, 15, 2), {pal::gold, pal::ink, 1.3f});
        c.Fill(Box({30, 25}, 16, 4.5f, 3), {Rgb(0x7A2E4A), pal::ink, 1.3f});
        c.Fill(Circle({11, 25}, 6), {Rgb(0xD03050), pal::ink, 1.3f});
    });
    P.Add("gfx/effect.tga", [](Canvas& c) {
        for (int i = 0; i < 5; ++i) {
            // Over five cells of 32 pixels the flash grows and fades. At t 1 the glow has radius
            // 15 and the star 14, still inside the half cell of 16.
            float t = i / 4.0f;
            Vec p{i * 32 + 16.0f, 16};
            c.Glow(p, 6 + 9 * t, WithAlpha(Rgb(0xFFB030), 1.0f - 0.7f * t), 1.2f);
            Star(c, p, 5 + 9 * t, 1.5f + 2 * t, 4, t * 0.6f,
                 {WithAlpha(Rgb(0xFFFBE0), 1.0f - 0.6f * t), WithAlpha(Rgb(0xFF8020), 1.0f - 0.6f * t), 1.0f, 0, 0});
        }
        Rng rng(77);
        for (int i = 0; i < 7; ++i) {
            Vec p{i * 8 + 4.0f, 36};
            std::vector<Vec> v;
            for (int k = 0; k < 4; ++k) {
                // The jitter of 0.5 radians is less than half the quarter turn between corners, so
                // they stay in order and the outline does not cross itself. A radius of at most
                // 3.8 keeps the corners inside the 8 pixel cell.
                float a = kPi / 2 * k + rng.Range(-0.5f, 0.5f);
                float r = rng.Range(2.0f, 3.8f);
                v.push_back({p.x + std::cos(a) * r, p.y + std::sin(a) * r});
            }
            c.Fill(Polygon(v), {Mix(Rgb(0x8A8090), Rgb(0xE0C090), i / 6.0f), pal::ink, 0.8f, 0.5f, 0});
        }
        for (int y = 64; y < 68; ++y)
            for (int x = 0; x < 4; ++x) {
                // A soft dot of 4 by 4 pixels around (1.5, 65.5): the inner four pixels are
                // opaque, the corners get alpha of about 0.43.
                float d = std::hypot(x - 1.5f, y - 65.5f);
                c.Set(x, y, WithAlpha(pal::white, Clamp01(1.6f - d * 0.55f)));
            }
    });
    P.Add("gfx/energyboll.tga", [](Canvas& c) { ShineBall(c, {16, 16}, 8, pal::queenty, 1.9f); });
    P.Add("gfx/eshot.dds", [](Canvas& c) {
        // Five looks of different sizes share this picture, each confined to its own area; this
        // halo, for example, reaches 5.76 pixels from a centre 6 pixels from the edges.
        ShineBall(c, {6, 6}, 3.6f, Rgb(0xFF8A20), 1.6f);
        c.Outline(Circle({6, 6}, 4.6f), Rgb(0xFFD080, 0.9f), 1.0f);
        ShineBall(c, {21, 5}, 3, Rgb(0x40A0FF), 1.6f);
        c.Fill(Polygon({{6.5f, 16.5f}, {12.5f, 22.5f}, {6.5f, 28.5f}, {0.5f, 22.5f}}), {Rgb(0x4070FF), Rgb(0xC0E0FF), 1.0f, 0.5f, 0.6f});
        Star(c, {24, 24}, 7.5f, 3, 4, 0.3f, {Rgb(0x50E060), Rgb(0x104010), 1.0f, 0.5f, 0.5f});
        c.Glow({16, 48}, 16, WithAlpha(Rgb(0xFF3050), 0.6f), 2);
        c.Fill(Circle({16, 48}, 11), {Rgb(0xE0284A), Rgb(0xFFB0C0), 1.5f, 0.6f, 0.6f});
        c.Glow({13, 45}, 6, WithAlpha(pal::white, 0.9f), 1.2f);
    });
    P.Add("gfx/flare.tga", [](Canvas& c) {
        c.Glow({128, 128}, 128, WithAlpha(Rgb(0xFFD890), 0.7f), 2.2f);
        c.Glow({128, 128}, 40, WithAlpha(pal::white, 1.0f), 1.5f);
        for (int i = 0; i < 8; ++i) {
            float a = i * kPi / 4 + 0.2f;
            Vec d{std::cos(a), std::sin(a)};
            // Long rays of 124 pixels alternate with short ones of 90. The fade is measured
            // against 124 for both, so a short ray still has alpha of about 0.22 at its end.
            c.FillWith(Tapered({128, 128}, Vec{128, 128} + d * (i % 2 ? 90.0f : 124.0f), 5, 0.5f),
                       [&](Vec q, float) {
                           float t = Length(q - Vec{128, 128}) / 124.0f;
                           return WithAlpha(Rgb(0xFFF4D8), 0.8f * (1 - t));
                       });
        }
    });
    P.Add("gfx/item.tga", [](Canvas& c) {
        struct ItemLook {
            int x, y;
            Color col;
            const char* letter;
        } items[3] = {{0, 0, Rgb(0xE83848), "P"}, {32, 0, Rgb(0x3878E8), "O"}, {0, 64, Rgb(0x30B858), "B"}};
        TextStyle st;
        st.top = pal::white;
        st.bottom = Rgb(0xF0F0F0);
        st.outlineWidth = 1.2f;
        for (auto& it : items) {
            c.Fill(Circle({it.x + 16.0f, it.y + 16.0f}, 11), {it.col, pal::ink, 1.5f, 0.6f, 0.5f});
            // st is shared by the three letters, so its outline must be set anew for each before
            // drawing.
            st.outline = Scale(it.col, 0.4f);
            DrawTextBox(c, it.letter, it.x + 8, it.y + 8, 16, 16, st);
            // The glow of an item normally lies in the cell below its icon, but for the item at y
            // 64 it lies to the right: P goes to (0, 32), O to (32, 32) and B to (32, 64).
            int gx = it.y == 64 ? 32 : it.x, gy = it.y == 64 ? 64 : 32;
            c.Glow({gx + 16.0f, gy + 16.0f}, 16, WithAlpha(Mix(it.col, pal::white, 0.4f), 0.9f), 1.6f);
        }
        TextStyle lab;
        lab.top = Rgb(0xC8FFD0);
        lab.bottom = Rgb(0x40C060);
        lab.outline = Rgb(0x0C3018);
        DrawTextBox(c, "BOMB", 64, 64, 48, 19, lab);
    });
    P.Add("gfx/laser.tga", [](Canvas& c) {
        for (int band = 0; band < 2; ++band) {
            Color col = band == 0 ? Rgb(0x60C0FF) : Rgb(0x9AFF70);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 256; ++x) {
                    float v = std::fabs(y - 15.5f) / 16.0f;
                    float along = 1.0f - 0.5f * x / 255.0f;  // the head (u 0) shines most
                    // The white core is limited to v below 1/3, which is the ten rows from 11 to
                    // 20 of each band. Since v stays under 1, the base of the power below is
                    // positive.
                    float core = Clamp01(1.0f - v * 3.0f);
                    float a = Clamp01(std::pow(1.0f - v, 2.0f) * along + core);
                    c.Set(x, band * 32 + y, WithAlpha(Mix(col, pal::white, core), a));
                }
        }
    });
    P.Add("gfx/light.tga", [](Canvas& c) {
        c.Glow({64, 64}, 64, WithAlpha(Rgb(0x80D0FF), 0.9f), 2.0f);
        c.Glow({64, 64}, 22, WithAlpha(pal::white, 1.0f), 1.2f);
    });
    P.Add("gfx/energyboll.tga", [](Canvas& c) { ShineBall(c, {16, 16}, 8, pal::queenty, 1.9f); });
    P.Add("gfx/mahou.dat", [](Canvas& c) {
        // The band of the bomb cut-in: a magic circle seen edge-on, stretched along the band.
        Vec p{256, 384};
        Color col = Rgb(0xFFD0F0);
        // Every ring is twice its r wide and 0.9 r high, which gives the flattened view: the
        // middle one has half axes 208 and 93.6, and the star's corners lie on it.
        for (float r : {120.0f, 104.0f, 60.0f}) c.Outline(Ellipse(p, r * 2.0f, r * 0.9f), WithAlpha(col, 0.9f), 3);
        std::vector<Vec> star;
        for (int i = 0; i < 6; ++i) {
            float a = i * kPi / 3 - kPi / 2;
            star.push_back({p.x + std::cos(a) * 208.0f, p.y + std::sin(a) * 94.0f});
        }
        for (int i = 0; i < 6; ++i) {
            // Joining each corner to the next but one gives two triangles, 0-2-4 and 1-3-5. The
            // capsule is almost without thickness, so its outline serves as a line.
            c.Outline(Capsule(star[static_cast<size_t>(i)], star[static_cast<size_t>((i + 2) % 6)], 0.1f), WithAlpha(col, 0.8f), 2.5f);
        }
        for (int i = 0; i < 24; ++i) {
            float a = i * kPi / 12;
            // The 24 marks run midway between the outer ring (240 by 108) and the middle one (208
            // by 93.6).
            Vec q{p.x + std::cos(a) * 224.0f, p.y + std::sin(a) * 101.0f};
            c.Fill(Box(q, 5, 5, 1, a), {WithAlpha(col, 0.9f), Rgb(0, 0), 0, 0, 0});
        }
        c.Glow(p, 250, WithAlpha(Rgb(0xFF60C0), 0.35f), 1.5f);
    });
    P.Add("gfx/needle.tga", [](Canvas& c) {
        c.Glow({16, 16}, 14, WithAlpha(Rgb(0x40E0FF), 0.35f), 2);
        c.Fill(Polygon({{2, 16}, {16, 12.5f}, {30, 16}, {16, 19.5f}}), {Rgb(0x60E8FF), Rgb(0x0A3050), 1.0f, 0.5f, 0.8f});
    });
    P.Add("gfx/number.tga", [](Canvas& c) {
        TextStyle st;
        st.top = pal::white;
        st.bottom = Rgb(0xFFD870);
        st.outlineWidth = 1.2f;
        Digits(c, 13, 16, 10, st);
    });
    P.Add("gfx/option.tga", [](Canvas& c) {
        for (int i = 0; i < 2; ++i) {
            Vec p{i * 32 + 16.0f, 16};
            // The second frame mirrors the wing's offset and tilt in y. The wing is drawn before
            // the ball, which covers its root.
            float flip = i ? -1.0f : 1.0f;
            c.Fill(Ellipse(p + Vec{-7, -5 * flip}, 7, 3.5f, -0.5f * flip), {Rgb(0xFFE0F0), pal::ink, 1.0f, 0.3f, 0});
            c.Glow(p, 14, WithAlpha(pal::nivora, 0.45f), 2);
            c.Fill(Circle(p, 8), {pal::nivora, pal::ink, 1.3f, 0.6f, 0.6f});
            Star(c, p, 4.5f, 2, 4, 0, {Rgb(0xFFF0F6), Rgb(0, 0), 0, 0, 0});
        }
    });
    P.Add("gfx/parts.tga", [](Canvas& c) {
        c.Fill(Box({16, 17.5f}, 14, 15.5f, 5), {Rgb(0x3A3050), Rgb(0xC0B0E0), 1.4f, 0.5f, 0.3f});
        Paint arrow{Rgb(0xFFE070), pal::ink, 1.0f, 0.3f, 0};
        c.Fill(Polygon({{38, 11}, {52, 11}, {52, 6}, {60, 17.5f}, {52, 29}, {52, 24}, {38, 24}}), arrow);
        for (int i = 0; i < 3; ++i) {
            float y = 8 + i * 9.5f;
            c.Fill(Polygon({{68, y}, {84, y}, {84, y - 3}, {92, y + 2}, {84, y + 7}, {84, y + 4}, {68, y + 4}}),
                   {Rgb(0x70E0FF), pal::ink, 1.0f, 0.3f, 0});
        }
    });
    P.Add("gfx/ring.dds", [](Canvas& c) {
        Vec p{64, 64};
        c.Fill(Ring(p, 52, 6), {pal::gold, Rgb(0x5A3408), 1.4f, 0.6f, 0.4f});
        c.Outline(Circle(p, 40), WithAlpha(Rgb(0xFFF0B0), 0.9f), 1.5f);
        for (int i = 0; i < 12; ++i) {
            // Twelve studs, 30 degrees apart, sit at the same radius of 52 as the ring.
            float a = i * kPi / 6;
            c.Fill(Circle(p + Vec{std::cos(a) * 52, std::sin(a) * 52}, 2.2f), {Rgb(0xFFFFFF), Rgb(0, 0), 0, 0, 0});
        }
    });
    P.Add("gfx/sight.tga", [](Canvas& c) {
        Vec p{128, 128};
        Color col = Rgb(0x60FFB0);
        c.Outline(Circle(p, 100), WithAlpha(col, 0.95f), 5);
        c.Outline(Circle(p, 70), WithAlpha(col, 0.7f), 2.5f);
        for (int i = 0; i < 4; ++i) {
            float a = i * kPi / 2 + kPi / 4;
            Vec d{std::cos(a), std::sin(a)};
            // Each wedge lies on a diagonal and points inwards: its tip is at 78, its base at 120.
            // Vec{-d.y, d.x} is d turned by a quarter, so the base is 20 pixels wide.
            c.Fill(Polygon({p + d * 78.0f, p + d * 120.0f + Vec{-d.y, d.x} * 10.0f, p + d * 120.0f - Vec{-d.y, d.x} * 10.0f}),
                   {WithAlpha(col, 0.95f), Rgb(0, 0), 0, 0, 0});
            float b = i * kPi / 2;
            Vec e{std::cos(b), std::sin(b)};
            // The cross lines lie on the axes between the wedges and stop at 60, inside the inner
            // circle of 70.
            c.Outline(Capsule(p + e * 20.0f, p + e * 60.0f, 0.1f), WithAlpha(col, 0.8f), 3);
        }
        c.Glow(p, 8, WithAlpha(pal::white, 1.0f), 1.0f);
    });
    P.Add("gfx/star.tga", [](Canvas& c) {
        const Color tints[8] = {Rgb(0xFFFFFF), Rgb(0xBFD8FF), Rgb(0xFFF0B0), Rgb(0xFFC0E0),
                                Rgb(0xC0FFF0), Rgb(0xE0D0FF), Rgb(0xFFFFFF), Rgb(0xA0C8FF)};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) c.Set(x, y, tints[(x * 3 + y * 5) % 8]);
    });
    P.Add("gfx/sword.tga", [](Canvas& c) {
        // Enfini's sword, pointing right; its middle is the centre (86,17).
        c.Glow({110, 17}, 60, WithAlpha(Rgb(0xFF5070), 0.25f), 2);
        c.Fill(Polygon({{48, 11}, {150, 12}, {170, 17}, {150, 22}, {48, 23}}), {Rgb(0xE8ECF8), pal::ink, 1.5f, 0.7f, 0.5f});
        c.FillFlat(Polygon({{52, 16}, {152, 16.5f}, {165, 17}, {152, 17.5f}, {52, 18}}), Rgb(0xFF90A8, 0.9f));
        // As with the dagger, the parts overlap: the guard covers x 39 to 49 and hides the blade's
        // root at 48.
        c.Fill(Box({44, 17}, 5, 15.5f, 2), {Rgb(0xB02040), pal::ink, 1.3f});
        c.Fill(Box({22, 17}, 18, 4.5f, 3), {Rgb(0x402030), pal::ink, 1.3f});
        c.Fill(Circle({5, 17}, 4.5f), {Rgb(0xFF4060), pal::ink, 1.2f});
    });
    P.Add("gfx/thunder.dat", [](Canvas& c) {
        Rng rng(5150);
        // A std::function held by reference lets the lambda call itself. All branches share one
        // rng, so any added or removed draw reshapes everything painted after it.
        std::function<void(Vec, float, float, int)> branch = [&](Vec p, float a, float len, int depth) {
            Vec cur = p;
            int steps = 8;
            for (int i = 0; i < steps; ++i) {
                float jitter = rng.Range(-0.6f, 0.6f);
                // The jitter is applied to the fixed angle a and does not add up, so a bolt
                // zigzags but keeps its heading.
                Vec next = cur + Vec{std::cos(a + jitter), std::sin(a + jitter)} * (len / steps);
                float w = 4.5f - depth * 1.3f;
                c.Glow(next, w * 5, WithAlpha(Rgb(0x8090FF), 0.25f), 2);
                c.FillFlat(Capsule(cur, next, std::max(0.8f, w * 0.5f)), WithAlpha(Rgb(0xF0F4FF), 1.0f));
                // Forks stop at depth 2, which bounds the recursion. Lengths go from 230 to 103.5
                // to about 46.6 as w falls from 4.5 to 3.2 to 1.9.
                if (depth < 2 && rng.Uniform() < 0.22f) {
                    float side = rng.Range(-0.9f, 0.9f);
                    branch(next, a + side, len * 0.45f, depth + 1);
                }
                cur = next;
            }
        };
        for (int i = 0; i < 7; ++i) {
            // Bolts are about 0.9 radians apart and shift by at most 0.3 each, so neighbours keep
            // their order around the centre.
            float a = i * 2 * kPi / 7 + rng.Range(-0.3f, 0.3f);
            branch({256, 256}, a, 230, 0);
        }
        // Drawn last to cover the point where the seven bolts meet.
        c.Glow({256, 256}, 70, WithAlpha(pal::white, 1.0f), 1.5f);
    });
}

}  // namespace assetgen
