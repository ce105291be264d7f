/*
 * Checks the vertices, colours and blend factors that the drawing calls hand to the recording
 * device. A call turns a rectangle of the picture into a strip of four vertices: corners are
 * placed about a centre, scaled and turned, moved to the target position and shifted by half a
 * pixel up and left, while texture coordinates are fractions of the picture's size. Alpha ends up
 * in the top byte of the vertex colour. The tile offset is static and carries over from one
 * DrawTiled call to the next, so the fixture zeroes it before each test.
 */
#include "tests/lib/GraphicsFixture.hpp"

#include <cmath>
#include <limits>
#include <type_traits>

using platform::GpuVertex;

// The registry keeps pointers to images: they may be neither copied nor moved.
static_assert(!std::is_copy_constructible_v<Image> && !std::is_copy_assignable_v<Image>);
static_assert(!std::is_move_constructible_v<Image> && !std::is_move_assignable_v<Image>);

namespace {

struct Expected {
    float x, y, u, v;
};

// Corners are listed in strip order: top left, top right, bottom left, bottom right. A depth of 0
// and a reciprocal w of 1 mark vertices already in screen coordinates, which the device does not
// transform further.
void ExpectStrip(const platform::RecordedStrip& strip, const Expected (&corners)[4], std::uint32_t color = 0xFFFFFFFFu) {
    for (int i = 0; i < 4; ++i) {
        const GpuVertex& v = strip.vertices[i];
        EXPECT_FLOAT_EQ(v.x, corners[i].x) << "vertex " << i;
        EXPECT_FLOAT_EQ(v.y, corners[i].y) << "vertex " << i;
        EXPECT_FLOAT_EQ(v.u, corners[i].u) << "vertex " << i;
        EXPECT_FLOAT_EQ(v.v, corners[i].v) << "vertex " << i;
        EXPECT_EQ(v.z, 0.0f);
        EXPECT_EQ(v.rhw, 1.0f);
        EXPECT_EQ(v.color, color) << "vertex " << i;
    }
}

} // namespace

class DrawTest : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        MakeReady();
        // The scene is opened here because DrawImage reports a trace when it is called outside
        // one.
        graphics->BeginScene();
    }
};

TEST(AlphaByte, IsTheLowByteOfTheTruncatedProductAndDefinedForAnyFloat) {
    const float inf = std::numeric_limits<float>::infinity();
    // Inside the integer range the product is truncated and cut to 8 bits: 1.5 gives 382.5, then
    // 382, then 382 − 256 = 126; −0.5 gives −127, whose low byte is 129. Converting a larger float
    // to an integer is undefined in C++, so those inputs need a fixed answer: 255 for huge
    // positive values, and 0 for huge negative ones and for NaN.
    const struct {
        float alpha;
        int byte;
    } table[] = {
        {1.0f, 255}, {0.5f, 127}, {0.0f, 0}, {1.5f, 126}, {2.0f, 254}, {0.002f, 0}, {-0.5f, 129},
        {std::nanf(""), 0}, {inf, 255}, {-inf, 0}, {1e30f, 255}, {-1e30f, 0},
    };
    for (const auto& row : table) EXPECT_EQ(AlphaByte(row.alpha), row.byte) << "alpha " << row.alpha;
}

TEST(ImageRect, SetRectPutsTheCentreInTheMiddleTruncated) {
    Image image;
    image.SetRect(0, 0, 103, 50);
    EXPECT_EQ(image.centerX, 51);
    EXPECT_EQ(image.centerY, 25);
    // Division truncates towards zero, so −3 / 2 is −1; a right shift would give −2.
    image.SetRect(RECT{0, 0, -3, -3});
    EXPECT_EQ(image.centerX, -1);
    EXPECT_EQ(image.centerY, -1);
    EXPECT_EQ(image.rect.right, -3);
}

TEST_F(DrawTest, ImageDrawPlacesTheRectangleAboutItsCentre) {
    Image image;
    image.Load(Picture("sheet.tga", 128, 64));
    image.SetRect(0, 0, 64, 32);
    // Must follow SetRect, which has just put the centre at (32, 16).
    image.SetCenter(0, 0);
    image.Draw(100.0f, 100.0f, 1.0f, 0.0f, 1);
    ASSERT_EQ(device->strips.size(), 1u);
    ExpectStrip(device->strips[0], {{99.5f, 99.5f, 0.0f, 0.0f},
                                    {163.5f, 99.5f, 0.5f, 0.0f},
                                    {99.5f, 131.5f, 0.0f, 0.5f},
                                    {163.5f, 131.5f, 0.5f, 0.5f}});
    EXPECT_EQ(device->strips[0].texture, image.Texture());

    // Scaled and turned a quarter clockwise about its centre.
    image.SetRect(64, 32, 128, 64);
    image.scaleX = 2.0f;
    image.scaleY = 0.5f;
    // SetRect has moved the centre back to the middle. The corner (−32, −16) is scaled first to
    // (−64, −8); with y pointing down, a quarter turn clockwise maps (x, y) to (−y, x), which
    // gives (8, −64). Turning before scaling would give a different point.
    image.Draw(10.0f, 20.0f, 0.5f, 1.5707964f, 2);
    const GpuVertex* v = device->strips[1].vertices;
    EXPECT_NEAR(v[0].x, 10.0f + 8.0f - 0.5f, 1e-4f);   // (-32, -16) → (8, -64)
    EXPECT_NEAR(v[0].y, 20.0f - 64.0f - 0.5f, 1e-4f);
    EXPECT_NEAR(v[3].x, 10.0f - 8.0f - 0.5f, 1e-4f);   // (32, 16) → (-8, 64)
    EXPECT_NEAR(v[3].y, 20.0f + 64.0f - 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(v[0].u, 0.5f);
    EXPECT_FLOAT_EQ(v[3].v, 1.0f);
    EXPECT_EQ(v[0].color, 0x7FFFFFFFu);
    EXPECT_EQ(device->strips[1].destination, platform::BlendFactor::One);
}

TEST_F(DrawTest, DrawImageOfTheWholeScreenCoversItExactly) {
    Image image;
    image.Load(Picture("back.tga", 640, 480));
    image.SetCenter(7, 9); // the image's own centre and scale do not count here
    image.scaleX = 3.0f;
    const RECT screen{0, 0, 640, 480};
    // Half of 640 × 480 on each side of (320, 240) gives 0 to 640 and 0 to 480, before the
    // half-pixel shift.
    graphics->DrawImage(320, 240, &image, &screen, 1.0f, 1.0f, 0.0f, 1);
    ASSERT_EQ(device->strips.size(), 1u);
    ExpectStrip(device->strips[0], {{-0.5f, -0.5f, 0.0f, 0.0f},
                                    {639.5f, -0.5f, 1.0f, 0.0f},
                                    {-0.5f, 479.5f, 0.0f, 1.0f},
                                    {639.5f, 479.5f, 1.0f, 1.0f}});
}

TEST_F(DrawTest, DrawImageWithoutRectangleDrawsTheWholePictureAtItsFileSize) {
    Image image;
    image.Load("Big", Picture("odd.tga", 300, 200), true);
    // At scale 2 the 300 × 200 picture covers 600 × 400 about (150, 100): x from −150 to 450 and y
    // from −100 to 300, less the half pixel.
    graphics->DrawImage(150, 100, &image, nullptr, 1.0f, 2.0f, 0.0f, 1);
    ExpectStrip(device->strips.at(0), {{-150.5f, -100.5f, 0.0f, 0.0f},
                                       {449.5f, -100.5f, 1.0f, 0.0f},
                                       {-150.5f, 299.5f, 0.0f, 1.0f},
                                       {449.5f, 299.5f, 1.0f, 1.0f}});
    // An odd rectangle: half sizes truncate, the extra pixel goes right and down.
    const RECT odd{10, 20, 15, 23};
    // The rectangle is 5 × 3, and its half sizes truncate to 2 and 1. So x runs from −2 to 3 and y
    // from −1 to 2, and the half pixel makes that −2.5 to 2.5 and −1.5 to 1.5.
    graphics->DrawImage(0, 0, &image, &odd, 1.0f, 1.0f, 0.0f, 1);
    ExpectStrip(device->strips.at(1), {{-2.5f, -1.5f, 10.0f / 300.0f, 0.1f},
                                       {2.5f, -1.5f, 0.05f, 0.1f},
                                       {-2.5f, 1.5f, 10.0f / 300.0f, 0.115f},
                                       {2.5f, 1.5f, 0.05f, 0.115f}});
}

TEST_F(DrawTest, DrawImage3DWithNoTurnStillTiltsAndLiftsByDepth) {
    Image image;
    image.Load(Picture("coin.tga", 32, 32));
    const RECT r{0, 0, 32, 32};
    graphics->DrawImage3D(100.0f, 100.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, &image, &r, 1);
    // The fixed tilt is 0.2 radians about the horizontal axis. It leaves x alone and shortens the
    // half height of 16 to 16·cos 0.2, about 15.68, even when no angle is passed.
    const float c = std::cos(0.2f), s = std::sin(0.2f);
    ExpectStrip(device->strips.at(0), {{83.5f, 100.0f - 16.0f * c - 0.5f, 0.0f, 0.0f},
                                       {115.5f, 100.0f - 16.0f * c - 0.5f, 1.0f, 0.0f},
                                       {83.5f, 100.0f + 16.0f * c - 0.5f, 0.0f, 1.0f},
                                       {115.5f, 100.0f + 16.0f * c - 0.5f, 1.0f, 1.0f}});
    // Depth 50 at scale 0.5: up by 50·sin 0.2 before the scale.
    graphics->DrawImage3D(100.0f, 100.0f, 50, 1.0f, 0.5f, 0.0f, 0.0f, 0.0f, &image, &r, 1);
    EXPECT_FLOAT_EQ(device->strips[1].vertices[0].y, 100.0f + (-16.0f * c - 50.0f * s) * 0.5f - 0.5f);
    EXPECT_FLOAT_EQ(device->strips[1].vertices[0].x, 100.0f - 8.0f - 0.5f);
    // A half turn about the vertical axis mirrors the picture left for right.
    graphics->DrawImage3D(100.0f, 100.0f, 0, 1.0f, 1.0f, 0.0f, 3.14159265f, 0.0f, &image, &r, 1);
    // The picture's top-left corner now lies on the right edge, so vertices 0 and 1 have changed
    // places.
    EXPECT_NEAR(device->strips[2].vertices[0].x, 115.5f, 1e-4f);
    EXPECT_NEAR(device->strips[2].vertices[1].x, 83.5f, 1e-4f);
}

TEST_F(DrawTest, DrawImage3DTurnsAboutTheVerticalAxisFirstThenTheViewAxisThenTilts) {
    Image image;
    image.Load(Picture("card.tga", 32, 32));
    const RECT r{0, 0, 32, 32};
    const float c = std::cos(0.2f), s = std::sin(0.2f);
    const float quarter = 1.5707964f, eighth = 0.7853982f;
    // Two opposite corners are enough to tell the order of the turns apart. For angleZ, (−16, −16)
    // turns to (16, −16), the tilt makes y −16·c, and scale 2 gives x = 100 + 32 − 0.5 = 131.5.
    // Tilting first would have put the cosine on x. The row with both angles shows that roll and
    // angleZ simply add up.
    const struct {
        const char* name;
        int z;
        float scale, roll, angleY, angleZ;
        float x0, y0, x3, y3; // top-left and bottom-right vertices
    } table[] = {
        // A quarter turn about the vertical axis brings a card at depth 40 round to the right;
        // its left edge now points away (depth 16), so the tilt lifts it.
        {"ring", 40, 1.0f, 0.0f, quarter, 0.0f, 139.5f, 100.0f - 16.0f * c - 16.0f * s - 0.5f, 139.5f,
         100.0f + 16.0f * c + 16.0f * s - 0.5f},
        // A quarter turn clockwise on the screen, tilted only afterwards, then scaled.
        {"angleZ", 0, 2.0f, 0.0f, 0.0f, quarter, 131.5f, 100.0f - 32.0f * c - 0.5f, 67.5f, 100.0f + 32.0f * c - 0.5f},
        {"roll", 0, 2.0f, quarter, 0.0f, 0.0f, 131.5f, 100.0f - 32.0f * c - 0.5f, 67.5f, 100.0f + 32.0f * c - 0.5f},
        {"both", 0, 2.0f, eighth, 0.0f, eighth, 131.5f, 100.0f - 32.0f * c - 0.5f, 67.5f, 100.0f + 32.0f * c - 0.5f},
    };
    for (const auto& row : table) {
        device->strips.clear();
        graphics->DrawImage3D(100.0f, 100.0f, row.z, 1.0f, row.scale, row.roll, row.angleY, row.angleZ, &image, &r, 1);
        ASSERT_EQ(device->strips.size(), 1u) << row.name;
        const GpuVertex* v = device->strips[0].vertices;
        EXPECT_NEAR(v[0].x, row.x0, 1e-3f) << row.name;
        EXPECT_NEAR(v[0].y, row.y0, 1e-3f) << row.name;
        EXPECT_NEAR(v[3].x, row.x3, 1e-3f) << row.name;
        EXPECT_NEAR(v[3].y, row.y3, 1e-3f) << row.name;
    }
}

TEST_F(DrawTest, DrawQuadRunsTheCornersRoundTheQuadrilateral) {
    Image image;
    image.Load(Picture("gauge.tga", 32, 256));
    // The corners go round the shape, but a strip needs the lower left before the lower right, so
    // the last two change places on the way to the device.
    const QuadPoint corners[4] = {{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}, {0.0f, 10.0f}};
    graphics->DrawQuad(corners, 1.0f, &image, nullptr, 1);
    ExpectStrip(device->strips.at(0), {{-0.5f, -0.5f, 0.0f, 0.0f},
                                       {9.5f, -0.5f, 1.0f, 0.0f},
                                       {-0.5f, 9.5f, 0.0f, 1.0f},
                                       {9.5f, 9.5f, 1.0f, 1.0f}});
    const RECT fill{16, 128, 32, 256};
    // The lower corners differ in height, 437 on the left and 438 on the right, so a mix-up of the
    // last two vertices would show.
    const QuadPoint skew[4] = {{611.0f, 300.0f}, {642.0f, 300.0f}, {642.0f, 438.0f}, {611.0f, 437.0f}};
    graphics->DrawQuad(skew, 0.5f, &image, &fill, 1);
    ExpectStrip(device->strips.at(1), {{610.5f, 299.5f, 0.5f, 0.5f},
                                       {641.5f, 299.5f, 1.0f, 0.5f},
                                       {610.5f, 436.5f, 0.5f, 1.0f},
                                       {641.5f, 437.5f, 1.0f, 1.0f}},
                0x7FFFFFFFu);
}

TEST_F(DrawTest, DrawTiledCoversTheScreenAndScrollsTheSharedOffset) {
    Image image;
    image.Load(Picture("kabe.tga", 256, 256));
    const RECT tile{0, 0, 256, 256};
    // Sets another mode first, to show that DrawTiled chooses its own blend.
    graphics->SetBlendMode(2);
    graphics->DrawTiled(0.0f, 0.5f, &image, &tile, 0.5f);
    // Three columns and two rows would cover 640 × 480 at offset 0. The offset can go down to
    // nearly −256, where three columns would end near x = 512, so one more of each is drawn.
    ASSERT_EQ(device->strips.size(), 12u); // 4 columns × 3 rows
    for (std::size_t n = 0; n < 12; ++n) {
        const int i = static_cast<int>(n % 4), j = static_cast<int>(n / 4);
        const platform::RecordedStrip& s = device->strips[n];
        EXPECT_FLOAT_EQ(s.vertices[0].x, static_cast<float>(i * 256) - 0.5f);
        EXPECT_FLOAT_EQ(s.vertices[0].y, static_cast<float>(j * 256) - 0.5f);
        EXPECT_EQ(s.vertices[0].color, 0x7FFFFFFFu);
        EXPECT_EQ(s.destination, platform::BlendFactor::InvSrcAlpha); // always blend 1
    }
    // The offset: 0.5 − 256, then up by 0.5 a call until it passes 0, and round again.
    EXPECT_FLOAT_EQ(DxGraphics::TileOffset().second, -255.5f);
    graphics->DrawTiled(0.0f, 0.5f, &image, &tile, 0.5f);
    EXPECT_FLOAT_EQ(DxGraphics::TileOffset().second, -255.0f);
    // Drawn from the new offset: trunc(128 − 255.5) = −127, so the first row starts at −255.5.
    EXPECT_FLOAT_EQ(device->strips[12].vertices[0].y, -127.0f - 128.0f - 0.5f);
    // From −255, 510 steps of 0.5 add exactly 255. An offset of 0 is not yet past the limit; only
    // the next step, to 0.5, wraps back to −255.5.
    for (int call = 0; call < 510; ++call) graphics->DrawTiled(0.0f, 0.5f, &image, &tile, 0.5f);
    EXPECT_FLOAT_EQ(DxGraphics::TileOffset().second, 0.0f);
    graphics->DrawTiled(0.0f, 0.5f, &image, &tile, 0.5f);
    EXPECT_FLOAT_EQ(DxGraphics::TileOffset().second, -255.5f);
    // Leftward steps wrap the other way.
    DxGraphics::SetTileOffset(-255.5f, 0.0f);
    // −255.5 − 1 is −256.5, beyond a whole tile, so 256 is added.
    graphics->DrawTiled(-1.0f, 0.0f, &image, &tile, 0.5f);
    EXPECT_FLOAT_EQ(DxGraphics::TileOffset().first, -0.5f);
}

TEST_F(DrawTest, AnEmptyTileDrawsNothingAndLeavesTheOffset) {
    Image image;
    image.Load(Picture("kabe.tga", 16, 16));
    // One empty side is enough: the width is 0 although the height is 15. No number of such tiles
    // would fill a row, so the call must stop before counting them.
    const RECT empty{5, 5, 5, 20};
    graphics->DrawTiled(1.0f, 1.0f, &image, &empty, 1.0f);
    EXPECT_TRUE(device->strips.empty());
    EXPECT_EQ(DxGraphics::TileOffset(), (std::pair<float, float>{0.0f, 0.0f}));
}

TEST_F(DrawTest, AnImageWithoutTextureDrawsNothing) {
    Image image;
    testimage::Write("broken.tga", {1, 2, 3});
    image.Load("broken.tga");
    // The failed load has left its own trace, which must not count against the drawing calls.
    traces.clear();
    const RECT r{0, 0, 8, 8};
    const QuadPoint corners[4] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    // Gives the image an area, so that the missing texture is the only reason nothing is drawn.
    image.SetRect(r);
    image.Draw(0.0f, 0.0f, 1.0f, 0.0f, 1);
    graphics->DrawImage(0, 0, &image, nullptr, 1.0f, 1.0f, 0.0f, 1);
    graphics->DrawImage3D(0.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, &image, &r, 1);
    graphics->DrawQuad(corners, 1.0f, &image, &r, 1);
    graphics->DrawTiled(0.0f, 0.0f, &image, &r, 1.0f);
    graphics->DrawImage(0, 0, nullptr, nullptr, 1.0f, 1.0f, 0.0f, 1);
    EXPECT_TRUE(device->strips.empty());
    EXPECT_TRUE(traces.empty()); // the load already said it
}

TEST_F(DrawTest, DrawingOutsideASceneIsReportedAndStillDrawn) {
    Image image;
    image.Load(Picture("bullet.tga", 16, 16));
    // Closes the scene that SetUp opened.
    graphics->EndScene();
    graphics->DrawImage(0, 0, &image, nullptr, 1.0f, 1.0f, 0.0f, 1);
    EXPECT_EQ(device->strips.size(), 1u);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("bullet.tga"), std::string::npos);
    // The image's own draw never asks about the scene.
    image.SetRect(0, 0, 16, 16);
    image.Draw(8.0f, 8.0f, 1.0f, 0.0f, 1);
    EXPECT_EQ(device->strips.size(), 2u);
    EXPECT_EQ(traces.size(), 1u);
}
