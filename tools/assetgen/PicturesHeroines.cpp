// The three heroines (a girl on a broom, a girl on a sword, a girl with cards), their frames,
// portraits, cut-ins and icons, and the pictures of their weapons and summons.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/Pictures.hpp"
#include "tools/assetgen/Text.hpp"

namespace assetgen {

namespace {

// The colours that tell the heroines apart. Heroine uses main for clothing, dark for shoes and
// eyes, and accent for trim and headgear; the circle and the cut-in reuse main and dark to match
// her.
struct Look {
    Color main, dark, hair, accent;
};

// Any value other than 0 or 1 gets the third look. Heroine tests some details for exactly 2, so
// callers should keep who within 0..2 or the parts will not match.
Look LookOf(int who) {
    switch (who) {
        case 0: return {pal::nivora, Rgb(0x8A2048), Rgb(0xF4A040), Rgb(0x4A2A78)};
        case 1: return {pal::xlala, Rgb(0x1A5A8A), Rgb(0xB8CCE8), Rgb(0xFFFFFF)};
        default: return {pal::queenty, Rgb(0x4A2478), Rgb(0x2A1840), pal::gold};
    }
}

// Draws heroine `who` in her own coordinates: her centre at (0,0), facing right. `place` puts her in
// the picture; phase 0..2 is the animation frame; fallen closes her eyes.
void Heroine(Canvas& c, int who, Place place, int phase, bool fallen = false) {
    Look k = LookOf(who);
    // From here on shapes are given in her own coordinates. The call at the end of the function
    // must undo this, or later drawing on the same canvas would be placed like her.
    c.SetPlace(place);
    // Phases 0, 1 and 2 give 0, about 0.87 and about -0.87, an even three-step cycle. Hair, hem,
    // bristles and cards all take their motion from this one value, so they move together.
    float w = std::sin(phase * 2 * kPi / 3);
    // The width has three ranges. Between scale 0.5 and 2 the factors cancel and it is 1.4, as for
    // the 0.8 flight frames. Below that it shrinks, 1.26 at 0.45; above it falls as 2.8 / scale,
    // giving 0.7 at scale 4.
    float ow = 1.4f / std::max(0.5f, place.scale) * std::min(2.0f, place.scale);
    auto paint = [&](Color col) { return Paint{col, pal::ink, ow, 0.5f, 0.25f}; };
    // The mount, behind her.
    if (who == 0) {
        // The points at x = -30, where the bristles are bound, stay fixed and two of the outer
        // ones move with w, so the broom flares from its binding.
        c.Fill(Polygon({{-30, 6}, {-50, -2 + w}, {-54, 10}, {-50, 21 - w}, {-30, 14}}), paint(Rgb(0xE8C070)));
        // Four lines start 2 apart and end 4.5 apart, following the flare. Their width is 0.8 up
        // to a scale of about 1.4 and then grows with it, to 2.24 at scale 4.
        for (int i = 0; i < 4; ++i) c.Outline(Capsule({-32, 8.0f + i * 2}, {-49, 3.0f + i * 4.5f + w * 0.5f}, 0.1f), Rgb(0xA07830), 0.8f * std::max(1.0f, place.scale * 0.7f));
        c.Fill(Box({-32, 10}, 3, 5, 1), paint(Rgb(0xC04060)));
        // The stick comes after bristles and binding so that it runs across both.
        c.Fill(Capsule({-30, 10}, {48, 5}, 2.4f), paint(Rgb(0x8A5A30)));
    } else if (who == 1) {
        c.Fill(Polygon({{-22, 8}, {52, 6.5f}, {66, 9}, {52, 11.5f}, {-22, 12}}), paint(Rgb(0xE6EEF8)));
        // The coloured streak lies inside the blade polygon, which must be filled first.
        c.FillFlat(Polygon({{-20, 9.5f}, {54, 9}, {62, 9.2f}, {54, 9.6f}, {-20, 10.5f}}), Rgb(0x9AD8FF, 0.9f));
        c.Fill(Box({-24, 10}, 2.5f, 8, 1), paint(pal::gold));
        c.Fill(Capsule({-40, 10}, {-27, 10}, 2.6f), paint(Rgb(0x304060)));
        c.Glow({-20, 10}, 10, WithAlpha(Rgb(0x80E0FF), 0.5f));
    } else {
        for (int i = 0; i < 3; ++i) {
            // The cards fan at about -0.5, -0.05 and 0.4 radians and rock slightly with w. Adding
            // kPi puts them on the left, behind her: the middle one is centred near (-34,4). Each
            // box is turned by the same angle, so it points away from the common centre.
            float a = -0.5f + i * 0.45f + w * 0.05f;
            Vec p = Vec{-26, 4} + Vec{std::cos(a + kPi) * 8, std::sin(a + kPi) * 8};
            c.Fill(Box(p, 6, 9, 1.5f, a), paint(Rgb(0xFFF8F0)));
            // A smaller box leaves the pale card showing as a border. The middle card is red, the
            // outer two take her main colour.
            c.Fill(Box(p, 3.5f, 6, 1, a), paint(i == 1 ? Rgb(0xE03050) : k.main));
        }
    }
    // Skirt and legs.
    if (who == 2) {
        c.Fill(Polygon({{-10, -4}, {10, -4}, {18 + w, 24}, {-16 - w, 26}}), paint(k.main));
        // The trim reuses the gown's two lower corners, including their w terms. If they differed,
        // the trim would slide off the hem as it moves.
        c.Fill(Polygon({{-12, 18}, {14 + w, 18}, {18 + w, 24}, {-16 - w, 26}}), paint(k.accent));
    } else {
        // Legs come before the skirt, which hides the top of the thigh. Thigh and shin share the
        // point (16,14), so the knee stays closed.
        c.Fill(Capsule({4, 8}, {16, 14}, 3.2f), paint(pal::skin));
        c.Fill(Capsule({16, 14}, {19, 24}, 2.8f), paint(pal::skin));
        c.Fill(Ellipse({21, 25}, 4, 2.5f), paint(k.dark));
        c.Fill(Polygon({{-11, -4}, {9, -4}, {14, 12}, {-2 - w * 2, 16}, {-16 - w * 3, 11}}), paint(k.main));
        // The last three points repeat the skirt's lower corners exactly; change them in both
        // polygons together.
        c.Fill(Polygon({{-14 - w * 2.5f, 9}, {12, 9.5f}, {14, 12}, {-2 - w * 2, 16}, {-16 - w * 3, 11}}), paint(k.accent));
    }
    // Body and arm.
    c.Fill(Ellipse({1, -7}, 7, 9), paint(k.main));
    c.Fill(Box({1, -9}, 5, 2, 1), paint(Rgb(0xFFFFFF)));
    // Hair behind the head.
    if (who == 0) c.Fill(Polygon({{-2, -30}, {-16 + w * 2, -16}, {-22 + w * 3, -4}, {-6, -12}}), paint(k.hair));
    // The tail of hair is painted before the head, which covers its root. Its thin end swings with
    // w.
    if (who == 1) c.Fill(Tapered({-2, -26}, {-24 + w * 2, -14 + w}, 5, 1.5f), paint(k.hair));
    if (who == 2) c.Fill(Polygon({{-4, -32}, {-14 + w, -10}, {-12 - w, 12}, {2, -6}, {6, -20}}), paint(k.hair));
    // Head.
    c.Fill(Circle({5, -21}, 9.5f), paint(pal::skin));
    // Face.
    if (fallen) {
        // Two crossed lines form an X in the square from (9,-24) to (13,-20), where the open eye
        // would otherwise be.
        c.Outline(Capsule({9, -24}, {13, -20}, 0.1f), pal::ink, 1.2f * std::max(1.0f, place.scale * 0.8f));
        c.Outline(Capsule({9, -20}, {13, -24}, 0.1f), pal::ink, 1.2f * std::max(1.0f, place.scale * 0.8f));
    } else {
        // The eye takes its colour from the dark of her look, and the zero width leaves it without
        // an ink edge. It sits right of the head's centre because she faces right.
        c.Fill(Ellipse({10.5f, -21.5f}, 1.6f, 2.6f), {Scale(k.dark, 0.8f), pal::ink, 0, 0.2f, 0});
        c.FillFlat(Circle({10.9f, -22.6f}, 0.7f), pal::white);
    }
    c.FillFlat(Circle({8.5f, -17.5f}, 1.6f), Rgb(0xFF8090, 0.5f));
    // Hair in front and headgear.
    if (who == 0) {
        c.Fill(Polygon({{-4, -27}, {12, -31}, {15, -23}, {6, -26}, {0, -20}}), paint(k.hair));
        c.Fill(Ellipse({3, -29}, 17, 3.5f, -0.15f), paint(k.accent));
        c.Fill(Polygon({{-8, -30}, {12, -32}, {-8 + w * 2, -47}, {-20 + w * 3, -44}}), paint(k.accent));
        // The hat band is last because it covers the seam between brim and cone.
        c.Fill(Box({2, -31.5f}, 9.5f, 2, 0.8f, -0.12f), paint(pal::nivora));
    } else if (who == 1) {
        c.Fill(Polygon({{-5, -25}, {8, -32}, {16, -24}, {8, -27}, {2, -19}}), paint(k.hair));
        c.Fill(Box({4, -28}, 9, 1.8f, 0.8f, -0.3f), paint(Rgb(0x1A5A8A)));
        c.Fill(Tapered({-4, -27}, {-14 + w * 3, -30 + w}, 2, 0.8f), paint(Rgb(0x1A5A8A)));
    } else {
        c.Fill(Polygon({{-6, -24}, {7, -32}, {16, -24}, {8, -28}, {2, -20}}), paint(k.hair));
        // The crown's zigzag is painted over the fringe, so its base hides the upper edge of the
        // hair.
        c.Fill(Polygon({{-2, -30}, {0, -37}, {3, -32}, {6, -38}, {9, -32}, {12, -36}, {12, -29}}), paint(k.accent));
    }
    // The arm that holds the mount (or the cards).
    c.Fill(Capsule({2, -10}, {who == 2 ? 14.0f : 12.0f, who == 2 ? -6.0f : 2.0f}, 2.6f), paint(k.main));
    // The hand covers the end of the arm drawn just before. With who 2 it is raised to y = -6 for
    // the card; otherwise it is at y = 3, low enough to touch the broomstick.
    c.Fill(Circle({who == 2 ? 15.0f : 13.0f, who == 2 ? -6.0f : 3.0f}, 2.6f), paint(pal::skin));
    if (who == 2) {
        c.Fill(Box({19, -10}, 3.5f, 5, 1, 0.3f), paint(Rgb(0xFFF8F0)));
        c.Fill(Box({19, -10}, 2, 3, 0.6f, 0.3f), paint(Rgb(0xE03050)));
    }
    // Restores the default placement for whatever is drawn next on this canvas.
    c.SetPlace({});
}

// Registers one heroine's whole folder: nine flight frames, the fall, the lives icon and her
// circle. Every file name is built from folder and every drawing from who, so the two arguments
// must belong to the same heroine.
void Frame(Painters& P, const std::string& folder, int who) {
    const char* sets[3] = {"n", "u", "d"};
    // Indexed together with sets: n is level, u is turned by -0.2 and d by 0.2. Both arrays need
    // the same order.
    const float tilts[3] = {0.0f, -0.2f, 0.2f};
    for (int s = 0; s < 3; ++s)
        for (int f = 0; f < 3; ++f)
            P.Add("gfx/" + folder + "/" + sets[s] + std::to_string(f) + ".tga", [=](Canvas& c) {
                // At scale 0.8 with no tilt the tallest hat point, -47, lands at 38 - 37.6 = 0.4,
                // just inside the top of the picture. A larger scale or a higher centre would cut
                // it off.
                Heroine(c, who, {{45, 38}, 0.8f, tilts[s], false}, f);
            });
    P.Add("gfx/" + folder + "/fall.tga", [=](Canvas& c) { Heroine(c, who, {{45, 38}, 0.8f, 0.5f, false}, 0, true); });
    P.Add("gfx/" + folder + "/stock.tga", [=](Canvas& c) {
        // The lives icon: her head and headgear.
        Heroine(c, who, {{5.5f, 19.5f}, 0.45f, 0, false}, 0);
    });
    P.Add("gfx/" + folder + "/houjin.tga", [=](Canvas& c) {
        Look k = LookOf(who);
        Vec p{128, 128};
        Color col = Mix(k.main, pal::white, 0.35f);
        c.Glow(p, 128, WithAlpha(k.main, 0.35f), 1.5f);
        c.Outline(Circle(p, 118), WithAlpha(col, 0.95f), 4);
        c.Outline(Circle(p, 104), WithAlpha(col, 0.85f), 2);
        c.Outline(Circle(p, 52), WithAlpha(col, 0.9f), 2.5f);
        std::vector<Vec> pts;
        // The five points start at the top, because of the quarter turn subtracted, and lie 72
        // degrees apart on the circle of radius 104.
        for (int i = 0; i < 5; ++i) {
            float a = i * 2 * kPi / 5 - kPi / 2;
            pts.push_back(p + Vec{std::cos(a), std::sin(a)} * 104.0f);
        }
        // Joining each point to the second one after it visits 0, 2, 4, 1, 3 and returns to 0, a
        // closed five-pointed star. A step of 1 would give a pentagon.
        for (int i = 0; i < 5; ++i) c.Outline(Capsule(pts[static_cast<size_t>(i)], pts[static_cast<size_t>((i + 2) % 5)], 0.1f), WithAlpha(col, 0.9f), 2.5f);
        // Radius 111 is midway between the circles of 104 and 118. The extra eighth of a turn sets
        // each square on its corner, pointing outward.
        for (int i = 0; i < 16; ++i) {
            float a = i * kPi / 8;
            c.Fill(Box(p + Vec{std::cos(a), std::sin(a)} * 111.0f, 3, 3, 0.5f, a + kPi / 4), {WithAlpha(pal::white, 0.95f), Rgb(0, 0), 0, 0, 0});
        }
    });
}

// Uses phase 1, where the sway is not zero, so hair and hem look windblown in a still picture.
void Portrait(Canvas& c, int who, Vec centre, float scale) { Heroine(c, who, {centre, scale, 0.0f, false}, 1); }

// Paints a slanted band, streaks over it, and the heroine last so that she stands in front of
// both.
void CutIn(Canvas& c, int who) {
    Look k = LookOf(who);
    c.FillWith(Polygon({{0, 150}, {1024, 60}, {1024, 420}, {0, 470}}), [&](Vec q, float d) {
        // Here d is the distance to the polygon's edge, negative inside. The band fades in over 60
        // pixels: 30 pixels inside, t is 0.5 and the alpha 0.425; from 60 on it stays at 0.85.
        float t = Clamp01(-d / 60.0f);
        // The brightness swings between 0.7 and 1.0 and repeats about every 126 pixels across.
        float stripe = 0.85f + 0.15f * std::sin(q.x * 0.05f + q.y * 0.01f);
        // The polygon spans x = 0 to 1024, so this ratio runs from 0 to 1 and blends dark on the
        // left into main on the right.
        return WithAlpha(Scale(Mix(k.dark, k.main, q.x / 1024.0f), stripe), 0.85f * t);
    });
    for (int i = 0; i < 12; ++i) {
        float y = 80 + i * 30.0f;
        // The remainders scatter the ends without random numbers, so the picture is the same on
        // each run. For i = 6 the streak starts at 100 + 22 and ends at 900 - 68.
        c.FillFlat(Capsule({100.0f + (i * 37) % 200, y}, {900.0f - (i * 53) % 250, y - 6}, 1.5f), WithAlpha(pal::white, 0.35f));
    }
    Heroine(c, who, {{600, 290}, 5.2f, -0.05f, false}, 1);
}

// Draws a pale card, a tinted panel and a gold line, each inside the last, then calls emblem on
// the same canvas. Emblems use the picture's own coordinates and should stay within x 33..95 and y
// 15..113 to keep clear of the gold line. An empty emblem would throw when called.
void Card(Canvas& c, Color tint, const std::function<void(Canvas&)>& emblem) {
    c.Fill(Box({64, 64}, 42, 60, 8), {Rgb(0xFFF8EC), pal::ink, 2.0f, 0.4f, 0.2f});
    c.Fill(Box({64, 64}, 35, 53, 5), {tint, Scale(tint, 0.4f), 1.5f, 0.6f, 0.2f});
    c.Outline(Box({64, 64}, 31, 49, 4), WithAlpha(pal::gold, 0.9f), 1.5f);
    emblem(c);
}

// A fish facing right around p (the small and the big fish of the swarm, and the card emblems).
void Fish(Canvas& c, Vec p, float s, Color col, float tail) {
    Paint pp{col, pal::ink, 1.3f, 0.5f, 0.3f};
    // Tail shifts the two outer corners and leaves the root in place, so the fin swings. It is
    // added before scaling: 3 at s = 1.1 moves them by 3.3 pixels. The root at -14 * s lies under
    // the body ellipse filled next.
    c.Fill(Polygon({p + Vec{-14 * s, 0}, p + Vec{-26 * s, (-9 + tail) * s}, p + Vec{-24 * s, (9 + tail) * s}}), pp);
    c.Fill(Ellipse(p, 16 * s, 9 * s), pp);
    c.Fill(Polygon({p + Vec{-4 * s, -7 * s}, p + Vec{4 * s, -14 * s}, p + Vec{6 * s, -6 * s}}), pp);
    c.FillFlat(Circle(p + Vec{8 * s, -2 * s}, 2.2f * s), pal::ink);
    c.FillFlat(Circle(p + Vec{8.6f * s, -2.6f * s}, 0.8f * s), pal::white);
    c.Outline(Capsule(p + Vec{1 * s, -6 * s}, p + Vec{3 * s, 6 * s}, 0.1f), Scale(col, 0.6f), 1.2f * s);
}

void Bow(Canvas& c, Vec centre, float s) {
    // A bow for shooting to the right: the limb bulges right, the string runs down its left side.
    Vec k = centre + Vec{-58 * s, 0};
    // The ring is centred 58 * s left of the bow with radius 100 * s, so its right side passes 42
    // * s right of centre. The box keeps the part from -20 * s to 60 * s, leaving one arc.
    Shape limb = Intersect(Ring(k, 100 * s, 6 * s), Box(centre + Vec{20 * s, 0}, 40 * s, 128 * s));
    c.Fill(limb, {Rgb(0x9A6A30), pal::ink, 1.8f * s, 0.6f, 0.3f});
    // The string's ends are computed to lie on the ring: x = -18 is 40 from the ring's centre, and
    // the square root of 100² - 40² is about 91.6. Changing the ring's radius or offset means
    // recalculating both numbers.
    float tipX = centre.x - 18 * s, tipY = 91.6f * s;
    c.Outline(Capsule({tipX, centre.y - tipY}, {tipX, centre.y + tipY}, 0.1f), Rgb(0xF0F0E0), 1.5f * s);
    // The grip sits at 42 * s, the point where the arc bulges furthest.
    c.Fill(Box(centre + Vec{42 * s, 0}, 5 * s, 14 * s, 2 * s), {Rgb(0x5A3A1A), pal::ink, 1.2f * s});
}

void Insect(Canvas& c, Vec p, float s, bool bow) {
    // A beetle-archer standing upright: shell, head with antennae, arms reaching forward.
    Paint shell{Rgb(0x3A9A58), pal::ink, 1.6f, 0.6f, 0.4f};
    c.Fill(Ellipse(p + Vec{-6 * s, 20 * s}, 30 * s, 50 * s), shell);
    // The line down the shell stops 2 * s short of the ellipse at each end, so it does not cross
    // the edge.
    c.Outline(Capsule(p + Vec{-6 * s, -28 * s}, p + Vec{-6 * s, 68 * s}, 0.1f), Rgb(0x1A4A28), 2 * s);
    c.Fill(Circle(p + Vec{4 * s, -44 * s}, 16 * s), {Rgb(0x2A6A40), pal::ink, 1.6f, 0.5f, 0.3f});
    c.FillFlat(Circle(p + Vec{12 * s, -48 * s}, 4 * s), Rgb(0xFFE040));
    c.Outline(Capsule(p + Vec{6 * s, -58 * s}, p + Vec{22 * s, -90 * s}, 0.1f), pal::ink, 2 * s);
    c.Outline(Capsule(p + Vec{0 * s, -58 * s}, p + Vec{-8 * s, -92 * s}, 0.1f), pal::ink, 2 * s);
    c.Fill(Capsule(p + Vec{-20 * s, 66 * s}, p + Vec{-24 * s, 98 * s}, 5 * s), shell);
    c.Fill(Capsule(p + Vec{8 * s, 66 * s}, p + Vec{12 * s, 98 * s}, 5 * s), shell);
    c.Fill(Capsule(p + Vec{10 * s, -10 * s}, p + Vec{56 * s, -4 * s}, 5 * s), shell);
    // The card emblem includes the bow at half size. The insect picture passes false, because its
    // bow is drawn separately in the parts picture.
    if (bow) Bow(c, p + Vec{100 * s, 0}, s * 0.5f);
}

}  // namespace

// Registers the pictures of all three heroines. The numbers 0, 1 and 2 select the same heroine in
// Frame, Portrait and CutIn, and must stay paired with the file names. Pictures in several frames
// capture their loop values by copy, so each function keeps its own.
void AddHeroinePictures(Painters& P) {
    Frame(P, "nivora", 0);
    Frame(P, "xlala", 1);
    Frame(P, "queenty", 2);
    P.Add("gfx/select/nivora.tga", [](Canvas& c) { Portrait(c, 0, {250, 290}, 4.0f); });
    P.Add("gfx/select/xlala.tga", [](Canvas& c) { Portrait(c, 1, {240, 290}, 4.0f); });
    P.Add("gfx/select/y.tga", [](Canvas& c) { Portrait(c, 2, {262, 280}, 4.2f); });
    P.Add("gfx/upNivora.tga", [](Canvas& c) { CutIn(c, 0); });
    P.Add("gfx/upXlala.tga", [](Canvas& c) { CutIn(c, 1); });
    P.Add("gfx/upY.tga", [](Canvas& c) { CutIn(c, 2); });
    // The one call here that passes true as the last Place value; the other placements pass false.
    P.Add("gfx/demo2_nivora.tga", [](Canvas& c) { Heroine(c, 0, {{120, 230}, 4.0f, -0.1f, true}, 1); });
    P.Add("gfx/select/ring.tga", [](Canvas& c) {
        Vec p{256, 256};
        Color col = Rgb(0xFFE0F8);
        c.Outline(Circle(p, 240), WithAlpha(col, 0.9f), 6);
        c.Outline(Circle(p, 222), WithAlpha(col, 0.7f), 2);
        c.Outline(Circle(p, 150), WithAlpha(col, 0.6f), 2);
        // The 36 marks stand every 10 degrees at radius 231, halfway between the circles of 240
        // and 222.
        for (int i = 0; i < 36; ++i) {
            float a = i * kPi / 18;
            Vec q = p + Vec{std::cos(a), std::sin(a)} * 231.0f;
            c.Fill(Box(q, 4, 4, 1, a + kPi / 4), {WithAlpha(col, 0.9f), Rgb(0, 0), 0, 0, 0});
        }
        std::vector<Vec> pts;
        for (int i = 0; i < 6; ++i) pts.push_back(p + Vec{std::cos(i * kPi / 3), std::sin(i * kPi / 3)} * 222.0f);
        // With six points a step of 2 closes after three lines, so the loop draws two triangles,
        // 0-2-4 and 1-3-5, forming a six-pointed star on the circle of 222.
        for (int i = 0; i < 6; ++i) c.Outline(Capsule(pts[static_cast<size_t>(i)], pts[static_cast<size_t>((i + 2) % 6)], 0.1f), WithAlpha(col, 0.6f), 2);
    });
    // The second heroine's sword and option.
    P.Add("gfx/xlala/grip.tga", [](Canvas& c) {
        c.Fill(Box({72, 64}, 4, 16, 2), {pal::gold, pal::ink, 1.5f});
        c.Fill(Capsule({40, 64}, {68, 64}, 5), {Rgb(0x304060), pal::ink, 1.5f});
        c.Fill(Circle({36, 64}, 6), {pal::xlala, pal::ink, 1.5f});
        // The hand is painted after the handle, so it appears to close around it.
        c.Fill(Circle({56, 64}, 7), {pal::skin, pal::ink, 1.4f});
        c.Glow({78, 64}, 14, WithAlpha(Rgb(0x9AE0FF), 0.6f));
    });
    P.Add("gfx/xlala/saver.tga", [](Canvas& c) {
        // The picture is written pixel by pixel as two separate bands, rows 0..31 and 48..63. The
        // rows between are left untouched, which keeps the bands apart.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 188; ++x) {
                // Rows 15 and 16 are equally near the centre line. At the outer rows v is 15.5 /
                // 16, still below 1, so the base of the power stays positive.
                float v = std::fabs(y - 15.5f) / 16.0f;
                // The wide glow is faded at both ends, and the bright core added to it is not. The
                // core disappears where v reaches one third. Near the centre line, between x = 12
                // and 150, the two give about 0.47 + 0.45 = 0.92.
                float a = Clamp01(std::pow(1.0f - v, 1.8f)) * Smooth(0, 12, x) * Smooth(188, 150, x) * 0.5f + 0.5f * Clamp01(1 - v * 3);
                c.Set(x, y, WithAlpha(Mix(pal::xlala, pal::white, Clamp01(1 - v * 2.5f)), Clamp01(a)));
            }
        for (int y = 48; y < 64; ++y)
            for (int x = 0; x < 188; ++x) {
                float v = std::fabs(y - 55.5f) / 8.0f;
                // Nothing here depends on x, so every column of this band is the same and it has
                // no visible ends.
                c.Set(x, y, WithAlpha(Mix(Rgb(0xB0F0FF), pal::white, Clamp01(1 - v * 2)), Clamp01(1.0f - v)));
            }
    });
    for (int f = 0; f < 3; ++f)
        P.Add("gfx/xlala/vorpal" + std::to_string(f) + ".tga", [f](Canvas& c) {
            // A small spinning star-blade: three frames of its turn.
            Vec p{21, 19};
            c.Glow(p, 18, WithAlpha(pal::xlala, 0.4f));
            std::vector<Vec> v;
            for (int i = 0; i < 8; ++i) {
                // Eight points alternate between radius 16 and 5, giving four blades. The frames
                // are turned by 0, 15 and 30 degrees.
                float a = i * kPi / 4 + f * kPi / 12;
                float r = i % 2 ? 5.0f : 16.0f;
                // The factor 0.9 flattens the star vertically, so a blade of 16 reaches 14.4 up or
                // down.
                v.push_back(p + Vec{std::cos(a) * r, std::sin(a) * r * 0.9f});
            }
            c.Fill(Polygon(v), {Rgb(0xE0F4FF), pal::ink, 1.2f, 0.6f, 0.5f});
            c.Fill(Circle(p, 4), {pal::xlala, pal::ink, 1.0f});
        });
    // The third heroine's clock, cards and summons.
    P.Add("gfx/queenty/clock.tga", [](Canvas& c) {
        Paint wood{Rgb(0x7A4A8A), pal::ink, 2, 0.6f, 0.2f};
        c.Fill(Box({40.5f, 132}, 30, 118, 6), wood);
        c.Fill(Polygon({{8, 40}, {40.5f, 4}, {73, 40}}), wood);
        c.Fill(Circle({40.5f, 62}, 24), {Rgb(0xFFF8E8), pal::ink, 2, 0.3f, 0.2f});
        for (int i = 0; i < 12; ++i) {
            float a = i * kPi / 6;
            // The twelve marks lie 30 degrees apart at radius 19, inside the face of radius 24.
            c.FillFlat(Circle({40.5f + std::cos(a) * 19, 62 + std::sin(a) * 19}, 1.5f), pal::ink);
        }
        c.Outline(Capsule({40.5f, 62}, {40.5f, 47}, 0.1f), pal::ink, 2.5f);
        c.Outline(Capsule({40.5f, 62}, {52, 66}, 0.1f), pal::ink, 2);
        // The dark window is filled before the rod and bob, which would otherwise be hidden by it.
        c.Fill(Box({40.5f, 160}, 20, 72, 4), {Rgb(0x2A1840), pal::ink, 1.5f, 0.3f, 0});
        c.Outline(Capsule({40.5f, 96}, {40.5f, 190}, 0.1f), pal::gold, 2);
        c.Fill(Circle({40.5f, 196}, 11), {pal::gold, pal::ink, 1.5f, 0.6f, 0.5f});
    });
    P.Add("gfx/queenty/card_shot.tga", [](Canvas& c) {
        Card(c, Rgb(0x3070C0), [](Canvas& k) {
            Fish(k, {58, 48}, 0.9f, Rgb(0xFF9A40), 0);
            Fish(k, {70, 72}, 0.9f, Rgb(0xFFC040), 2);
            Fish(k, {56, 94}, 0.7f, Rgb(0xFF8030), -2);
        });
    });
    P.Add("gfx/queenty/card_laser.tga", [](Canvas& c) {
        // The emblem receives the same canvas under the name k. The fish is painted last and
        // covers the start of the beam, so the light seems to leave its mouth.
        Card(c, Rgb(0x208070), [](Canvas& k) {
            k.Glow({96, 64}, 20, WithAlpha(Rgb(0x9AFF70), 0.8f));
            k.FillFlat(Capsule({74, 64}, {100, 64}, 3), Rgb(0xE0FFD0));
            Fish(k, {56, 64}, 1.2f, Rgb(0x60D0FF), 0);
        });
    });
    P.Add("gfx/queenty/card_insect.tga", [](Canvas& c) { Card(c, Rgb(0x508030), [](Canvas& k) { Insect(k, {52, 72}, 0.42f, true); }); });
    P.Add("gfx/queenty/card_ancient.tga", [](Canvas& c) {
        Card(c, Rgb(0x604090), [](Canvas& k) {
            // Five circles follow a sine wave to the right while their radius falls from 6 to 3.6,
            // making a coiling body. The larger ellipse painted next covers the end of the chain.
            for (int i = 0; i < 5; ++i) k.Fill(Circle({44.0f + i * 6, 70.0f + std::sin(i * 1.2f) * 8}, 6 - i * 0.6f), {Rgb(0x8A7AA0), pal::ink, 1.2f});
            k.Fill(Ellipse({76, 56}, 18, 10, -0.3f), {Rgb(0xA090C0), pal::ink, 1.4f});
            k.FillFlat(Circle({84, 50}, 2.5f), Rgb(0xFF4040));
        });
    });
    P.Add("gfx/queenty/card_golem.tga", [](Canvas& c) {
        Card(c, Rgb(0x906040), [](Canvas& k) {
            Paint stone{Rgb(0xA89888), pal::ink, 1.4f, 0.6f, 0.2f};
            k.Fill(Box({64, 74}, 18, 22, 4), stone);
            k.Fill(Box({64, 44}, 11, 9, 3), stone);
            k.Fill(Capsule({42, 62}, {38, 90}, 6), stone);
            k.Fill(Capsule({86, 62}, {90, 90}, 6), stone);
            k.FillFlat(Box({64, 44}, 6, 1.5f), Rgb(0xFF6020));
        });
    });
    for (int f = 0; f < 3; ++f) {
        // The frames use -3, 0 and 3. The small and the big fish share the value, so equal frame
        // numbers show the same tail position.
        float tail = (f - 1) * 3.0f;
        P.Add("gfx/queenty/fish_m" + std::to_string(f) + ".tga", [tail](Canvas& c) { Fish(c, {36, 32}, 1.1f, Rgb(0xFF9A40), tail); });
        P.Add("gfx/queenty/fish_b" + std::to_string(f) + ".tga", [tail](Canvas& c) {
            c.Glow({36, 32}, 30, WithAlpha(Rgb(0x60D0FF), 0.35f));
            Fish(c, {36, 32}, 1.45f, Rgb(0x60C8FF), tail);
        });
    }
    P.Add("gfx/queenty/insect.tga", [](Canvas& c) { Insect(c, {75, 105}, 1.0f, false); });
    P.Add("gfx/queenty/insect_parts.tga", [](Canvas& c) {
        // Right half: the bow, drawn 100 px ahead of the insect. Left middle: the wings, shown
        // half transparent behind its shoulders. Top left: the arm that draws the string.
        Bow(c, {192, 128}, 1.0f);
        for (int i = 0; i < 2; ++i) {
            Shape wing = Ellipse({38.0f + i * 6, 82.0f + i * 4}, 30, 48, -0.5f + i * 0.4f);
            // The distance argument is ignored, so the wing does not fade at its edge. The
            // constant alpha of 0.7 lets the first wing show through the second.
            c.FillWith(wing, [](Vec q, float) {
                // The bands run across the wing and repeat about every 16 pixels downward, varying
                // the brightness between 0.7 and 1.0.
                float vein = 0.85f + 0.15f * std::sin(q.y * 0.4f);
                return WithAlpha(Scale(Rgb(0xC8F0FF), vein), 0.7f);
            });
            c.Outline(wing, Rgb(0x305060), 1.5f);
        }
        c.Fill(Capsule({6, 12}, {58, 12}, 6), {Rgb(0x3A9A58), pal::ink, 1.5f, 0.6f, 0.3f});
        // The claw starts at x = 56, before the arm's rounded end, and covers it.
        c.Fill(Polygon({{56, 4}, {69, 12}, {56, 20}}), {Rgb(0x2A6A40), pal::ink, 1.2f});
    });
    P.Add("gfx/queenty/arrow.tga", [](Canvas& c) {
        c.Glow({180, 18}, 70, WithAlpha(Rgb(0xA0FF90), 0.35f));
        c.FillFlat(Capsule({20, 18}, {220, 18}, 2.5f), Rgb(0xE8FFE0));
        // Head and feathers are painted after the shaft and hide its two ends. Their inner points
        // at x = 222 and x = 16 form the notches.
        c.Fill(Polygon({{214, 8}, {254, 18}, {214, 28}, {222, 18}}), {Rgb(0xFFFFFF), Rgb(0x60C060), 1.2f, 0.2f, 0});
        c.Fill(Polygon({{6, 8}, {34, 16}, {34, 20}, {6, 28}, {16, 18}}), {Rgb(0xB0FF90), Rgb(0x60C060), 1.2f, 0.2f, 0});
    });
    // One paint serves the head, jaw, body and tail, so the separately drawn pieces match when put
    // together. Each function holds a copy.
    Paint bone{Rgb(0xB8A8D0), pal::ink, 1.6f, 0.6f, 0.3f};
    P.Add("gfx/queenty/ancient_head.tga", [bone](Canvas& c) {
        // The head swims right; its pivot (30,31) sits at the back of the skull.
        c.Fill(Polygon({{8, 14}, {70, 6}, {150, 18}, {177, 34}, {150, 44}, {70, 52}, {8, 48}}), bone);
        for (int i = 0; i < 4; ++i) c.Outline(Capsule({40.0f + i * 14, 12}, {34.0f + i * 14, 50}, 0.1f), Rgb(0x6A5A80), 2);
        c.Fill(Circle({120, 28}, 7), {Rgb(0xFFF0A0), pal::ink, 1.5f});
        c.FillFlat(Circle({122, 28}, 3), Rgb(0xE02020));
        // Six teeth, 12 pixels apart, run from x = 100 to x = 166. They start at y = 44, on the
        // lower edge of the skull near the snout, and point down.
        for (int i = 0; i < 6; ++i) c.Fill(Polygon({{100.0f + i * 12, 44}, {106.0f + i * 12, 44}, {103.0f + i * 12, 56}}), {Rgb(0xFFFFF0), pal::ink, 1});
    });
    P.Add("gfx/queenty/ancient_jaw.tga", [bone](Canvas& c) {
        c.Fill(Polygon({{2, 6}, {86, 10}, {89, 16}, {60, 28}, {4, 22}}), bone);
        for (int i = 0; i < 5; ++i) c.Fill(Polygon({{30.0f + i * 11, 10}, {36.0f + i * 11, 10}, {33.0f, 0.0f + 0}}), {Rgb(0xFFFFF0), pal::ink, 1});
    });
    P.Add("gfx/queenty/ancient_body.tga", [bone](Canvas& c) {
        c.Fill(Ellipse({24, 15}, 22, 12), bone);
        c.Fill(Polygon({{14, 5}, {26, -2}, {34, 5}}), bone);
        c.Outline(Capsule({20, 4}, {18, 26}, 0.1f), Rgb(0x6A5A80), 1.5f);
        c.Fill(Polygon({{18, 24}, {26, 35}, {32, 24}}), bone);
    });
    P.Add("gfx/queenty/ancient_tail.tga", [bone](Canvas& c) {
        c.Fill(Polygon({{2, 1}, {14, 8}, {2, 15}, {8, 8}}), bone);
        // The thick end is on the right, the side facing the rest of the body since the creature
        // swims right. The thin end covers the middle of the fin.
        c.Fill(Tapered({44, 8}, {10, 8}, 5.5f, 2.5f), bone);
    });
    P.Add("gfx/queenty/golem.tga", [](Canvas& c) {
        Paint stone{Rgb(0xA89880), pal::ink, 2.5f, 0.6f, 0.2f};
        Paint dark{Rgb(0x7A6A5A), pal::ink, 2.5f, 0.6f, 0.2f};
        // Body in 0..256 × 0..330, centred (128,165).
        c.Fill(Box({128, 190}, 90, 100, 24), stone);
        c.Fill(Box({128, 62}, 52, 44, 16), stone);
        // The eye slit is centred 12 pixels right of the head's centre, which makes the golem look
        // right.
        c.FillFlat(Box({140, 58}, 30, 6, 3), Rgb(0xFF7020));
        c.Glow({140, 58}, 40, WithAlpha(Rgb(0xFF9040), 0.5f));
        // The feet overlap the body by 10 pixels, from y = 280 to its bottom at 290, and end at
        // 328, inside the 330 high area.
        c.Fill(Box({80, 304}, 30, 24, 8), dark);
        c.Fill(Box({176, 304}, 30, 24, 8), dark);
        for (int i = 0; i < 4; ++i) c.Outline(Capsule({60.0f + i * 40, 130}, {70.0f + i * 36, 270}, 0.1f), Rgb(0x6A5A48), 2);
        c.FillFlat(Circle({128, 180}, 16), Rgb(0x60E0FF));
        c.Glow({128, 180}, 40, WithAlpha(Rgb(0x80F0FF), 0.6f));
        // Arm in 256..512 × 0..390, centred (384,195): a great stone arm reaching forward.
        c.Fill(Capsule({300, 60}, {400, 260}, 34), stone);
        c.Fill(Box({420, 320}, 60, 50, 18, 0.3f), dark);
        // The shoulder has radius 40 against the arm's 34, so it hides the arm's rounded start.
        // Its left edge at x = 260 stays within the arm's half of the picture.
        c.Fill(Circle({300, 60}, 40), dark);
    });
    P.Add("gfx/queenty/GolemLaser.tga", [](Canvas& c) {
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // u runs along the beam and v across it: the core is the middle row.
                float v = std::fabs(y - 31.5f) / 32.0f;
                // The ripple repeats every 16 pixels, exactly four times in 64, so copies laid end
                // to end along the beam join without a seam. It varies the alpha between 0.8 and
                // 1.0.
                float ripple = 0.9f + 0.1f * std::sin(x * 2 * kPi / 16.0f);
                // The weights 0.7 and 0.3 add up to 1 and the ripple does not exceed 1, so the
                // result needs no further clamping. The narrow second term is gone once v reaches
                // a quarter.
                float a = (Clamp01(std::pow(1.0f - v, 2.0f)) * 0.7f + Clamp01(1 - v * 4) * 0.3f) * ripple;
                c.Set(x, y, WithAlpha(Mix(Rgb(0xFF8030), pal::white, Clamp01(1 - v * 3)), a));
            }
    });
}

}  // namespace assetgen
