// Enemies and bosses. They face left, toward the heroine, except the witches, which are drawn facing
// right: the game mirrors the blue one.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/Pictures.hpp"

namespace assetgen {

namespace {

// Builds the paint shared by most enemy shapes: colour c with pal::ink and two fixed trailing
// values. A drawing that changes size must scale ow itself, as Rabbit does with 1.2 * s; DollFace
// leaves it at 1.5 for both of its sizes.
Paint P(Color c, float ow = 1.5f) { return {c, pal::ink, ow, 0.5f, 0.3f}; }

// Stacks three circles, each covering part of the one before, so the order of the calls matters.
// The iris is shifted left, which gives a leftward gaze wherever it is used. The default iris is
// ink, a plain dark pupil; bosses pass a colour.
void Eye(Canvas& c, Vec p, float r, Color iris = pal::ink) {
    // The floor of 0.8 keeps the rim visible on small eyes: r = 2.6 gives 0.78 and is raised to
    // 0.8, while r = 9 gives 2.7.
    c.Fill(Circle(p, r), {pal::white, pal::ink, std::max(0.8f, r * 0.3f), 0.1f, 0});
    // Shift and radius add up to 0.3 + 0.55 = 0.85 of r, so the iris stays inside the white.
    // Raising either one can push it over the rim.
    c.FillFlat(Circle(p + Vec{-r * 0.3f, 0}, r * 0.55f), iris);
    c.FillFlat(Circle(p + Vec{-r * 0.45f, -r * 0.25f}, r * 0.2f), pal::white);
}

// A rabbit facing left, centred at p, body radius r.
void Rabbit(Canvas& c, Vec p, float r, Color fur, Color inner) {
    // The figure is designed for r = 10, where s is 1. Offsets, radii and paint widths are all
    // multiplied by s, so r = 20 gives the same rabbit at twice the size.
    float s = r / 10.0f;
    // The far ear comes first and gets no inner colour, because the near ear, body and head are
    // painted over it.
    c.Fill(Ellipse(p + Vec{2 * s, -10 * s}, 2.6f * s, 7 * s, 0.25f), P(fur, 1.2f * s));
    c.Fill(Ellipse(p + Vec{-3 * s, -11 * s}, 2.6f * s, 7 * s, -0.15f), P(fur, 1.2f * s));
    c.FillFlat(Ellipse(p + Vec{-3 * s, -11 * s}, 1.2f * s, 5 * s, -0.15f), inner);
    // The body and then the head cover the lower ends of the ears. The near ear reaches down to -4
    // * s and the head begins at -7.5 * s, so no gap shows between them.
    c.Fill(Ellipse(p + Vec{1 * s, 3 * s}, 10 * s, 8 * s), P(fur, 1.2f * s));
    c.Fill(Circle(p + Vec{-4 * s, -1 * s}, 6.5f * s), P(fur, 1.2f * s));
    c.Fill(Circle(p + Vec{10 * s, 4 * s}, 2.5f * s), P(pal::white, 1.0f * s));
    // One eye is enough because the head is in profile; it and the nose sit on the left, the side
    // the rabbit faces.
    c.FillFlat(Circle(p + Vec{-7 * s, -2 * s}, 1.5f * s), Rgb(0xD02040));
    c.FillFlat(Circle(p + Vec{-10 * s, 1 * s}, 1.0f * s), Rgb(0xFF8090));
}

void Apple(Canvas& c, Color skin) {
    // The union makes one silhouette from two circles whose centres are 6 apart. Filled
    // separately, the second circle's ink edge would run through the middle of the fruit.
    c.Fill(Union(Circle({13, 18}, 10), Circle({19, 18}, 10)), P(skin, 1.4f));
    c.Fill(Capsule({16, 8}, {18, 3}, 1.3f), P(Rgb(0x6A4020), 1.0f));
    c.Fill(Ellipse({22, 5}, 4.5f, 2, -0.5f), P(Rgb(0x50B040), 1.0f));
    Eye(c, {11, 17}, 2.6f);
    Eye(c, {18, 17}, 2.6f);
}

// A witch facing right in one 104×85 frame whose top-left is (x,y).
void Witch(Canvas& c, int x, int y, Color robe, Color hair, int frame) {
    // The anchor is the middle of the 104 wide cell and slightly below half its height. The
    // offsets below are chosen to stay in the cell: the hat tip at -44 lands at y + 2 and the
    // lowest bristle, 28 plus the sway, near y + 76, so stacked frames do not touch.
    Vec p{x + 52.0f, y + 46.0f};
    // The sway is a sine sampled at thirds of a turn: 0, about 1.73 and about -1.73 for frames 0,
    // 1 and 2. The step from frame 2 back to 0 therefore continues the same wave. It moves
    // bristles, hem, hair and hat tip.
    float w = std::sin(frame * 2 * kPi / 3) * 2;
    // Broom.
    c.Fill(Polygon({p + Vec{-30, 16}, p + Vec{-50, 8 + w}, p + Vec{-50, 28 - w}, p + Vec{-30, 22}}), P(Rgb(0xE8C070)));
    // The stick goes over the bristles but under the robe, so the witch appears to sit on it.
    c.Fill(Capsule(p + Vec{-30, 19}, p + Vec{40, 14}, 2.2f), P(Rgb(0x8A5A30)));
    // Robe, head, hat.
    c.Fill(Polygon({p + Vec{-8, -8}, p + Vec{8, -8}, p + Vec{18, 20}, p + Vec{-2 - w, 24}, p + Vec{-22 - w * 2, 18}}), P(robe));
    c.Fill(Circle(p + Vec{4, -16}, 9), P(pal::skin));
    // Hair follows the head so that it covers the back of it, and precedes the brim, which hides
    // its upper edge.
    c.Fill(Polygon({p + Vec{-6, -22}, p + Vec{-14 + w, -6}, p + Vec{-4, -10}}), P(hair));
    c.FillFlat(Ellipse(p + Vec{9, -16}, 1.4f, 2.2f), pal::ink);
    // Brim and cone take a scaled robe colour, so a sheet needs no separate hat colour.
    c.Fill(Ellipse(p + Vec{2, -24}, 17, 3.5f, -0.1f), P(Scale(robe, 0.7f)));
    c.Fill(Polygon({p + Vec{-9, -25}, p + Vec{13, -26}, p + Vec{-4 + w, -44}, p + Vec{-20 + w * 2, -40}}), P(Scale(robe, 0.7f)));
    // The near arm comes last, so it lies over the robe.
    c.Fill(Capsule(p + Vec{2, -6}, p + Vec{16, 10}, 2.5f), P(robe));
}

void WitchSheet(Canvas& c, Color robe, Color hair) {
    // The frames are stacked downward at y = 0, 85 and 170. The step must equal the cell height
    // that Witch draws for.
    for (int f = 0; f < 3; ++f) Witch(c, 0, f * 85, robe, hair, f);
    // The alternative pose in 128,0-195,71: arms raised, casting.
    Vec p{161.5f, 38};
    // The glow is painted before the arm, whose hand ends beside its centre, so the hand stays
    // sharp in front of the light.
    c.Glow(p + Vec{20, -22}, 14, WithAlpha(Rgb(0xFFF0A0), 0.8f));
    c.Fill(Polygon({p + Vec{-8, -6}, p + Vec{8, -6}, p + Vec{14, 30}, p + Vec{-14, 30}}), P(robe));
    c.Fill(Capsule(p + Vec{4, -4}, p + Vec{18, -20}, 2.5f), P(robe));
    c.Fill(Circle(p + Vec{1, -14}, 8), P(pal::skin));
    c.FillFlat(Ellipse(p + Vec{5, -14}, 1.3f, 2), pal::ink);
    // The tip is at y = 4 and the hem above ends at y = 68, which keeps this pose within its 71
    // high area.
    c.Fill(Polygon({p + Vec{-12, -20}, p + Vec{14, -20}, p + Vec{-2, -34}}), P(Scale(robe, 0.7f)));
}

// Draws the doll's head around p with geometry multiplied by s. The whole doll and the loose head
// both use it, so the face that breaks off matches the one seen before.
void DollFace(Canvas& c, Vec p, float s) {
    c.Fill(Circle(p, 20 * s), P(Rgb(0xFFE8E0)));
    // The hair is painted over the face. Its lower edge runs from -12 * s to -10 * s across the
    // forehead and leaves the eyes at 2 * s free.
    c.Fill(Polygon({p + Vec{-22 * s, -6 * s}, p + Vec{-8 * s, -24 * s}, p + Vec{20 * s, -20 * s}, p + Vec{24 * s, 6 * s},
                    p + Vec{14 * s, -10 * s}, p + Vec{-10 * s, -12 * s}}),
           P(Rgb(0xF0D070)));
    Eye(c, p + Vec{-8 * s, 2 * s}, 4 * s, Rgb(0x3050C0));
    Eye(c, p + Vec{6 * s, 2 * s}, 4 * s, Rgb(0x3050C0));
    c.FillFlat(Box(p + Vec{-1 * s, 12 * s}, 4 * s, 1.2f * s), Rgb(0xC03040));
    c.Fill(Box(p + Vec{0, -22 * s}, 14 * s, 4 * s, 2 * s), P(Rgb(0xD03050)));
}

}  // namespace

// Pairs each picture path with a function that draws it on a Canvas. Variants such as the rabbits,
// apples and witches share one helper and differ in colour or size, so a change to a helper
// changes all its variants. Coordinates are in picture pixels with y growing downward.
void AddEnemyPictures(Painters& Pt) {
    Pt.Add("gfx/enemy/rabit.tga", [](Canvas& c) { Rabbit(c, {16, 18}, 10, Rgb(0xF4F0F8), Rgb(0xFFB0C0)); });
    Pt.Add("gfx/enemy/rabit_r.tga", [](Canvas& c) { Rabbit(c, {16, 18}, 10, Rgb(0xF06070), Rgb(0xFFD0D8)); });
    // Centre and radius are both double those of the small rabbits, so the ears again reach just
    // to the top of the picture.
    Pt.Add("gfx/enemy/big_rabit.tga", [](Canvas& c) { Rabbit(c, {32, 36}, 20, Rgb(0xD8C8F0), Rgb(0xFFB0C0)); });
    Pt.Add("gfx/enemy/piyoko.tga", [](Canvas& c) {
        c.Fill(Ellipse({18, 18}, 11, 10), P(Rgb(0xFFE040), 1.3f));
        c.Fill(Ellipse({22, 18}, 5, 3.5f, 0.5f), P(Rgb(0xF0C020), 1.0f));
        // The beak overlaps the body, whose left edge is at x = 7, and points left to x = 0.5.
        c.Fill(Polygon({{6, 15}, {0.5f, 17}, {6, 19.5f}}), P(Rgb(0xFF8020), 1.0f));
        Eye(c, {11, 14}, 2.6f);
        // The legs begin at y = 28, exactly the bottom of the body ellipse (18 + 10), so they join
        // it without a gap.
        c.Fill(Capsule({15, 28}, {14, 31}, 1), P(Rgb(0xFF8020), 0.8f));
        c.Fill(Capsule({21, 28}, {21, 31}, 1), P(Rgb(0xFF8020), 0.8f));
        c.Fill(Ellipse({20, 7}, 3, 2, 0.6f), P(Rgb(0xFFE040), 1.0f));
    });
    Pt.Add("gfx/enemy/pumpkin.tga", [](Canvas& c) {
        // Union takes two shapes, hence the nesting for three lobes. Merging them gives one outer
        // edge, from x = 2 to x = 30.
        c.Fill(Union(Ellipse({10, 18}, 8, 11), Union(Ellipse({22, 18}, 8, 11), Ellipse({16, 18}, 8, 12))), P(Rgb(0xF08A20), 1.3f));
        c.Fill(Capsule({16, 7}, {18, 3}, 1.6f), P(Rgb(0x50802A), 1.0f));
        c.FillFlat(Polygon({{7, 14}, {12, 12}, {11, 17}}), Rgb(0xFFE060));
        c.FillFlat(Polygon({{18, 12}, {23, 14}, {19, 17}}), Rgb(0xFFE060));
        // The fourth point, at y = 23 between two at y = 25, notches the lower edge of the mouth.
        c.FillFlat(Polygon({{8, 21}, {24, 21}, {21, 25}, {16, 23}, {11, 25}}), Rgb(0xFFE060));
    });
    Pt.Add("gfx/enemy/apple.tga", [](Canvas& c) { Apple(c, Rgb(0xE82838)); });
    Pt.Add("gfx/enemy/apple_b.tga", [](Canvas& c) { Apple(c, Rgb(0x3868E8)); });
    Pt.Add("gfx/enemy/ball.tga", [](Canvas& c) {
        // VectorBall in 96,0-192,96: a spiked sphere, spinning.
        Vec p{144, 48};
        std::vector<Vec> spikes;
        // Sixteen points at 22.5 degree steps alternate between radius 44 and 32, which makes
        // eight spikes. Point 0 is a tip at (188,48); point 1 is a valley at about (174,60). The
        // tips stay within the 48 pixels available on each side of p.
        for (int i = 0; i < 16; ++i) {
            float a = i * kPi / 8;
            float r = i % 2 ? 32.0f : 44.0f;
            spikes.push_back(p + Vec{std::cos(a) * r, std::sin(a) * r});
        }
        c.Fill(Polygon(spikes), P(Rgb(0x707C98), 1.8f));
        // This radius equals that of the valleys, so the sphere covers the star's interior and
        // leaves the spikes standing on its edge.
        c.Fill(Circle(p, 32), P(Rgb(0x5A6ACF), 1.8f));
        // The ellipse is as wide as the sphere, so its ends meet the edge and it reads as a band
        // around the ball.
        c.Outline(Ellipse(p, 32, 10), Rgb(0xC0D0FF, 0.8f), 2);
        Eye(c, p + Vec{-6, -4}, 9, Rgb(0xD02040));
        // SealBoll in 0,96-86,171, centre (43,37) of the cell: a seal on a ball.
        Vec b{43, 96 + 52.0f};
        c.Fill(Circle(b, 20), P(Rgb(0xF04060), 1.6f));
        c.Outline(Ring(b, 12, 0.1f), Rgb(0xFFFFFF), 4);
        // The seal's belly reaches y = 138 and the ball starts at y = 128. Painting the seal
        // second lets it rest on the ball by that overlap of 10.
        Vec s{43, 96 + 28.0f};
        c.Fill(Ellipse(s, 26, 14), P(Rgb(0x8AA8C8), 1.6f));
        c.Fill(Circle(s + Vec{-22, -6}, 11), P(Rgb(0x9AB8D8), 1.6f));
        Eye(c, s + Vec{-26, -9}, 3.2f);
        c.FillFlat(Circle(s + Vec{-32, -4}, 2.2f), pal::ink);
        c.Fill(Ellipse(s + Vec{24, 6}, 8, 4, 0.5f), P(Rgb(0x8AA8C8), 1.4f));
    });
    // The four sheets have identical geometry. The first colour is the robe, from which the hat is
    // derived, and the second is the hair.
    Pt.Add("gfx/enemy/WitchBlue.tga", [](Canvas& c) { WitchSheet(c, Rgb(0x3850C8), Rgb(0x202040)); });
    Pt.Add("gfx/enemy/WitchWhite.tga", [](Canvas& c) { WitchSheet(c, Rgb(0xE8E8F4), Rgb(0xC0A080)); });
    Pt.Add("gfx/enemy/WitchRed.tga", [](Canvas& c) { WitchSheet(c, Rgb(0xD02838), Rgb(0xF8D070)); });
    Pt.Add("gfx/enemy/WitchBlack.tga", [](Canvas& c) { WitchSheet(c, Rgb(0x30283A), Rgb(0xA02040)); });

    // The Doll of stage 1 and the parts it breaks into.
    Pt.Add("gfx/stage1/doll.tga", [](Canvas& c) {
        // The legs start at y = 130, above the hem, and are painted before the dress so that it
        // hides their upper ends.
        c.Fill(Capsule({33, 130}, {31, 166}, 5), P(Rgb(0xFFE8E0)));
        c.Fill(Capsule({49, 130}, {52, 166}, 5), P(Rgb(0xFFE8E0)));
        c.Fill(Polygon({{24, 64}, {58, 64}, {76, 136}, {6, 136}}), P(Rgb(0x8A3070)));
        // The hem band ends 2 pixels below the dress and covers its lower edge.
        c.Fill(Polygon({{10, 128}, {72, 128}, {76, 138}, {6, 138}}), P(Rgb(0xFFF0F8)));
        c.Fill(Capsule({24, 72}, {10, 110}, 5), P(Rgb(0x8A3070)));
        c.Fill(Capsule({58, 72}, {72, 110}, 5), P(Rgb(0x8A3070)));
        // Outlining a capsule of radius 0.1 is the way these pictures draw a plain line. This one
        // ends at y = 22, under the red box that DollFace paints afterwards, so its end is hidden.
        c.Outline(Capsule({41, 2}, {41, 22}, 0.1f), Rgb(0xD0D0E0), 1);
        DollFace(c, {41, 44}, 1.0f);
    });
    // The loose parts repeat the colours of the whole doll by value. Recolouring the dress or skin
    // in one place means changing the others too.
    Pt.Add("gfx/stage1/body.tga", [](Canvas& c) {
        c.Fill(Polygon({{20, 4}, {43, 4}, {58, 82}, {5, 82}}), P(Rgb(0x8A3070)));
        c.Fill(Polygon({{8, 70}, {55, 70}, {58, 84}, {5, 84}}), P(Rgb(0xFFF0F8)));
        c.Fill(Box({31.5f, 10}, 12, 4, 2), P(Rgb(0xFFF0F8)));
    });
    Pt.Add("gfx/stage1/head.tga", [](Canvas& c) { DollFace(c, {37, 31}, 1.2f); });
    Pt.Add("gfx/stage1/arm_l.tga", [](Canvas& c) {
        c.Fill(Capsule({24, 6}, {14, 40}, 7), P(Rgb(0x8A3070)));
        // The hand is painted over the end of the sleeve, which hides the rounded cap.
        c.Fill(Circle({13, 46}, 6), P(Rgb(0xFFE8E0)));
    });
    Pt.Add("gfx/stage1/arm_r.tga", [](Canvas& c) {
        c.Fill(Capsule({10, 6}, {18, 40}, 7), P(Rgb(0x8A3070)));
        c.Fill(Circle({19, 46}, 6), P(Rgb(0xFFE8E0)));
    });
    Pt.Add("gfx/stage1/leg_l.tga", [](Canvas& c) {
        c.Fill(Capsule({12, 6}, {11, 56}, 6), P(Rgb(0xFFE8E0)));
        c.Fill(Ellipse({10, 62}, 8, 5), P(Rgb(0x402030)));
    });
    Pt.Add("gfx/stage1/leg_r.tga", [](Canvas& c) {
        c.Fill(Capsule({13, 6}, {14, 58}, 6), P(Rgb(0xFFE8E0)));
        c.Fill(Ellipse({14, 64}, 9, 5), P(Rgb(0x402030)));
    });

    Pt.Add("gfx/stage2/drako.tga", [](Canvas& c) {
        Paint scale{Rgb(0x4AA860), pal::ink, 2.0f, 0.6f, 0.3f};
        Paint wing{Rgb(0x2E7A50), pal::ink, 2.0f, 0.4f, 0.1f};
        // Both wings go first so that body, neck and head overlap their roots.
        c.Fill(Polygon({{110, 100}, {150, 10}, {200, 30}, {180, 80}, {196, 120}, {140, 130}}), wing);
        c.Fill(Polygon({{100, 110}, {60, 20}, {30, 60}, {70, 130}}), wing);
        // The thick end of the tail starts inside the area of the body ellipse, which is filled
        // next and covers the joint.
        c.Fill(Tapered({140, 150}, {196, 220}, 22, 4), scale);
        c.Fill(Ellipse({112, 140}, 46, 38, 0.2f), scale);
        c.Fill(Ellipse({112, 156}, 30, 20, 0.2f), P(Rgb(0xE8D890)));
        c.Fill(Tapered({90, 120}, {50, 80}, 16, 12), scale);
        // The head covers the thin end of the neck at (50,80), so the two read as one piece.
        c.Fill(Ellipse({36, 76}, 30, 18, -0.2f), scale);
        c.Fill(Polygon({{40, 62}, {56, 40}, {60, 62}}), P(Rgb(0xE8D890)));
        Eye(c, {28, 70}, 5, Rgb(0xD02020));
        c.FillFlat(Capsule({8, 86}, {30, 88}, 1.5f), pal::ink);
        c.Fill(Capsule({96, 172}, {90, 206}, 8), scale);
        c.Fill(Capsule({130, 172}, {136, 206}, 8), scale);
    });

    // The serpent of stage 3 faces left.
    Paint serp{Rgb(0x3A8AA8), pal::ink, 2.0f, 0.6f, 0.35f};
    // The shared paint is captured by value, so the function does not depend on the local serp
    // still existing when it runs.
    Pt.Add("gfx/serpent/body.tga", [serp](Canvas& c) {
        c.Fill(Circle({32, 32}, 28), serp);
        // The arcs sit at y = 22, 32 and 42 with half widths 17, 22 and 17. The narrower outer
        // ones follow the roundness of the segment.
        for (int i = 0; i < 3; ++i) c.Outline(Ellipse({32, 32.0f + (i - 1) * 10}, 22 - std::abs(i - 1) * 5.0f, 4), Rgb(0x7ADAE8, 0.8f), 2);
        c.Fill(Ellipse({32, 46}, 18, 8), P(Rgb(0xE8E0B0)));
    });
    Pt.Add("gfx/serpent/fin.tga", [](Canvas& c) {
        c.Fill(Polygon({{8, 120}, {30, 40}, {70, 4}, {118, 10}, {80, 50}, {60, 100}, {40, 138}}), {Rgb(0xD05070), pal::ink, 2.0f, 0.5f, 0.2f});
        // The rays start 6 pixels apart and end 16 apart, so they fan out toward the edge of the
        // fin.
        for (int i = 0; i < 4; ++i) c.Outline(Capsule({20.0f + i * 6, 120}, {60.0f + i * 16, 16.0f + i * 6}, 0.1f), Rgb(0x8A2040), 2);
    });
    Pt.Add("gfx/serpent/head.tga", [serp](Canvas& c) {
        c.Fill(Polygon({{4, 70}, {30, 40}, {80, 22}, {140, 30}, {154, 70}, {130, 108}, {60, 104}, {10, 90}}), serp);
        c.Fill(Polygon({{90, 26}, {120, 2}, {130, 30}}), P(Rgb(0xD05070)));
        c.Fill(Polygon({{110, 30}, {150, 14}, {148, 44}}), P(Rgb(0xD05070)));
        Eye(c, {52, 54}, 9, Rgb(0xE8C020));
        // The fangs overlap the lower edge of the head and point down; those in the jaw picture
        // point up to meet them.
        c.Fill(Polygon({{14, 86}, {20, 100}, {26, 88}}), P(pal::white, 1.2f));
        c.Fill(Polygon({{40, 96}, {46, 110}, {52, 98}}), P(pal::white, 1.2f));
    });
    Pt.Add("gfx/serpent/jaw.tga", [serp](Canvas& c) {
        c.Fill(Polygon({{2, 12}, {50, 2}, {60, 14}, {44, 46}, {10, 30}}), serp);
        c.Fill(Polygon({{10, 12}, {14, 2}, {18, 12}}), P(pal::white, 1.0f));
        c.Fill(Polygon({{26, 9}, {30, 0}, {34, 9}}), P(pal::white, 1.0f));
    });
    Pt.Add("gfx/serpent/tail.tga", [serp](Canvas& c) {
        c.Fill(Tapered({16, 55}, {92, 52}, 26, 8), serp);
        // The fluke starts at x = 84, before the tail's thin end at x = 92, and so covers it.
        c.Fill(Polygon({{84, 52}, {126, 8}, {112, 52}, {126, 98}}), P(Rgb(0xD05070)));
    });

    // The Valkyrie of stage 4: wings, legs and body drawn over each other around (128,128).
    Pt.Add("gfx/stage4/wing.tga", [](Canvas& c) {
        for (int i = 0; i < 5; ++i) {
            // The five feathers share a root. Subtracting a quarter turn makes zero point up, so
            // with the added 0.6 they lean from -0.3 to 0.98 radians, left to right. Their lengths
            // fall from 110 to 78 in steps of 8.
            float a = -0.9f + i * 0.32f;
            c.Fill(Tapered({128, 120}, Vec{128, 120} + Vec{std::cos(a - kPi / 2 + 0.6f), std::sin(a - kPi / 2 + 0.6f)} * (110 - i * 8.0f), 18, 6),
                   {Rgb(0xF4F4FF), Rgb(0x4A4A7A), 2.0f, 0.5f, 0.2f});
        }
    });
    Pt.Add("gfx/stage4/leg0.tga", [](Canvas& c) {
        Paint armour{Rgb(0xC8D0E8), pal::ink, 2.0f, 0.6f, 0.4f};
        // The legs begin at y = 150 while the body picture reaches down to y = 170, so they stay
        // joined when the body is laid on top at the same origin.
        c.Fill(Capsule({120, 150}, {112, 210}, 11), armour);
        c.Fill(Capsule({140, 150}, {150, 208}, 11), armour);
        c.Fill(Ellipse({106, 218}, 16, 8), P(Rgb(0x6A6A9A)));
        c.Fill(Ellipse({150, 216}, 16, 8), P(Rgb(0x6A6A9A)));
    });
    Pt.Add("gfx/stage4/body0.tga", [](Canvas& c) {
        Paint armour{Rgb(0xC8D0E8), pal::ink, 2.0f, 0.6f, 0.4f};
        c.Fill(Polygon({{100, 110}, {156, 110}, {170, 170}, {90, 170}}), P(Rgb(0x3A5AB0), 2.0f));
        c.Fill(Ellipse({128, 96}, 26, 30), armour);
        c.Fill(Tapered({110, 90}, {60, 120}, 9, 7), armour);
        // The shaft follows the arm, so it crosses in front of the hand at (60,120).
        c.Fill(Capsule({56, 40}, {66, 200}, 3), P(Rgb(0xE8E8F0)));
        c.Fill(Polygon({{50, 40}, {61, 12}, {72, 40}}), P(Rgb(0xFFF0A0)));
        c.Fill(Circle({124, 54}, 20), P(pal::skin));
        c.Fill(Polygon({{130, 40}, {160, 60}, {166, 110}, {140, 80}}), P(Rgb(0xF4D060)));
        // The helmet is painted after the hair and face, covering the top of both.
        c.Fill(Ellipse({128, 38}, 22, 11), armour);
        c.Fill(Polygon({{138, 34}, {170, 14}, {150, 40}}), P(pal::white));
        c.FillFlat(Ellipse({114, 54}, 2, 3), Rgb(0x3050C0));
    });

    Pt.Add("gfx/stage5/yayoi.tga", [](Canvas& c) {
        // A sorceress in a long gown, facing left, a staff raised.
        Paint gown{Rgb(0x6A2A8A), pal::ink, 2.0f, 0.5f, 0.25f};
        c.Fill(Polygon({{74, 80}, {114, 80}, {160, 250}, {30, 250}}), gown);
        c.Fill(Polygon({{40, 220}, {150, 220}, {160, 250}, {30, 250}}), P(pal::gold));
        // The long hair goes behind the face; the fringe is a separate shape painted after it, and
        // the crown then covers the fringe's upper edge.
        c.Fill(Polygon({{96, 30}, {140, 60}, {150, 180}, {120, 120}}), P(Rgb(0x2A1840)));
        c.Fill(Circle({92, 56}, 22), P(pal::skin));
        c.Fill(Polygon({{70, 40}, {100, 26}, {118, 44}, {100, 40}, {80, 54}}), P(Rgb(0x2A1840)));
        c.FillFlat(Ellipse({80, 56}, 2.2f, 3.5f), Rgb(0xC02060));
        c.Fill(Polygon({{72, 34}, {80, 18}, {88, 30}, {96, 14}, {104, 30}, {112, 20}, {110, 38}}), P(pal::gold));
        c.Fill(Capsule({78, 100}, {40, 70}, 6), gown);
        // The staff passes over the end of the raised arm near (35,70), which makes the hand
        // appear to hold it.
        c.Fill(Capsule({36, 20}, {32, 200}, 3.5f), P(Rgb(0x8A5A30)));
        c.Glow({36, 20}, 22, WithAlpha(Rgb(0xFF80E0), 0.8f));
        c.Fill(Circle({36, 20}, 8), P(Rgb(0xFFC0F0)));
    });
    // The loop variable is captured by value, so each of the two functions keeps its own pose, 0
    // for boss0 and 1 for boss1.
    for (int pose = 0; pose < 2; ++pose)
        Pt.Add("gfx/stage5/boss" + std::to_string(pose) + ".tga", [pose](Canvas& c) {
            // Enfini: a small winged figure in white and crimson; the pose spreads her arms.
            Paint robe{Rgb(0xF4F0FF), pal::ink, 1.8f, 0.5f, 0.3f};
            c.Fill(Polygon({{60, 70}, {30, 30}, {10, 80}}), P(Rgb(0xFFE0E8)));
            c.Fill(Polygon({{60, 70}, {90, 30}, {110, 80}}), P(Rgb(0xFFE0E8)));
            c.Fill(Polygon({{46, 70}, {74, 70}, {96, 164}, {24, 164}}), robe);
            c.Fill(Polygon({{30, 140}, {90, 140}, {96, 164}, {24, 164}}), P(Rgb(0xC02040)));
            c.Fill(Circle({60, 48}, 16), P(pal::skin));
            // The inner points at y = 40 cut the hair open over the face, while the sides hang
            // down to y = 70.
            c.Fill(Polygon({{42, 44}, {60, 28}, {78, 44}, {76, 70}, {66, 40}, {52, 40}, {44, 70}}), P(Rgb(0xE8E8F0)));
            c.FillFlat(Ellipse({53, 50}, 1.8f, 2.6f), Rgb(0xC02040));
            c.FillFlat(Ellipse({66, 50}, 1.8f, 2.6f), Rgb(0xC02040));
            c.Outline(Ellipse({60, 26}, 14, 4), pal::gold, 2.5f);
            // The poses differ in the arms and glows alone. Both start at the same shoulders and
            // mirror about x = 60: 40 and 80 lowered, 12 and 108 spread.
            if (pose == 0) {
                c.Fill(Capsule({48, 80}, {40, 120}, 5), robe);
                c.Fill(Capsule({72, 80}, {80, 120}, 5), robe);
            } else {
                c.Fill(Capsule({48, 80}, {12, 60}, 5), robe);
                c.Fill(Capsule({72, 80}, {108, 60}, 5), robe);
                c.Glow({10, 58}, 12, WithAlpha(Rgb(0xFF6080), 0.9f));
                c.Glow({110, 58}, 12, WithAlpha(Rgb(0xFF6080), 0.9f));
            }
        });
}

}  // namespace assetgen
