// The OpenGL backend drawn for real (under a virtual display in CI) and read back.
#include "core/Settings.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/Image.hpp"
#include "platform/display/SdlDisplay.hpp"
#include "platform/gpu/OpenGLDevice.hpp"
#include "platform/system/MessageBox.hpp"
#include "tests/support/ImageFiles.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

struct Rgb {
    int r, g, b;
};

// Gives each test a window, a device and a DxGraphics of its own, and reads drawn pixels back
// through gl_. The pictures live in images_ until TearDown, so a test can hold plain references to
// them.
class OpenGLDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip leaves SetUp here, and the test body does not run. TearDown still does, with
        // every pointer empty, so it must not assume that anything was created.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
        settingsPath_.emplace(dir.Write("nivora.ini", "[Graphics]\nFullScreen=0\n"));
        display_ = std::make_unique<platform::SdlDisplay>();
        gl_ = display_->OpenGL();
        ASSERT_NE(gl_, nullptr);
        graphics_ = std::make_unique<DxGraphics>();
        ASSERT_TRUE(graphics_->Init(*display_));
    }

    void TearDown() override {
        // The reverse of the order in SetUp: the pictures with their textures go first, then the
        // graphics object, then the display it was initialised with, and the settings path last.
        images_.clear();
        graphics_.reset();
        display_.reset();
        settingsPath_.reset();
    }

    Image& Picture(const std::string& name, int width, int height, const std::vector<std::uint8_t>& rgba,
                   bool mipChain = false) {
        testimage::Write(name, testimage::Tga32(width, height, rgba));
        // Each Image sits behind a unique_ptr, so the returned reference stays good when a later
        // call makes the vector grow.
        images_.push_back(std::make_unique<Image>());
        images_.back()->Load(name, mipChain);
        EXPECT_NE(images_.back()->Texture(), 0u) << name;
        return *images_.back();
    }

    Rgb Pixel(const std::vector<std::uint8_t>& frame, int x, int y) const {
        // The frame is 640 pixels wide with four bytes a pixel and the top row first. Pixel (5,
        // 300) starts at (300 * 640 + 5) * 4 = 768020; its fourth byte, the alpha, is not
        // compared.
        const std::size_t at = (static_cast<std::size_t>(y) * 640u + static_cast<std::size_t>(x)) * 4u;
        return {frame[at], frame[at + 1], frame[at + 2]};
    }

    testsupport::TempDir dir;
    // Answers a message box with the request's own fallback, so a failing start cannot leave the
    // test waiting for a click.
    platform::MessageBoxScope boxes_{[](const platform::BoxRequest& box) { return box.fallback; }};
    std::optional<SettingsPathScope> settingsPath_;
    std::unique_ptr<platform::SdlDisplay> display_; // outlives the graphics object
    platform::OpenGLDevice* gl_ = nullptr;
    std::unique_ptr<DxGraphics> graphics_;
    std::vector<std::unique_ptr<Image>> images_;
};

void ExpectNear(Rgb got, Rgb want, int tolerance, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

} // namespace

// Draws one translucent picture over one opaque ground in all five modes and compares each result
// with the blend equation worked out on the CPU. The three colour channels differ in both
// pictures, so swapped channels or weights show up as wrong numbers.
TEST_F(OpenGLDeviceTest, BlendModesMixOverKnownColours) {
    const Rgb back{200, 100, 50};
    const Rgb paint{40, 80, 240};
    const int alpha = 128;
    Image& ground = Picture("ground.tga", 16, 16, testimage::Solid(16, 16, 200, 100, 50));
    Image& glass = Picture("glass.tga", 8, 8, testimage::Solid(8, 8, 40, 80, 240, alpha));

    graphics_->BeginScene();
    const QuadPoint screen[4] = {{0.0f, 0.0f}, {640.0f, 0.0f}, {640.0f, 480.0f}, {0.0f, 480.0f}};
    graphics_->DrawQuad(screen, 1.0f, &ground, nullptr, 1);
    const RECT whole{0, 0, 8, 8};
    for (int mode = 0; mode <= 4; ++mode) {
        // 40×40 pixels of the translucent picture, centred at (40 + 60·mode, 40).
        graphics_->DrawImage(40 + 60 * mode, 40, &glass, &whole, 1.0f, 5.0f, 0.0f, mode);
    }
    graphics_->EndScene();
    // Read after EndScene, when the scene is complete, and before Present, since OpenGL does not
    // promise the back buffer's contents after a swap.
    const std::vector<std::uint8_t> frame = gl_->ReadFrame();
    graphics_->Present();

    const double a = alpha / 255.0;
    // Source times its weight plus ground times its weight, capped at 255 and rounded. With a =
    // 0.502, red in mode 0 is 40 * 0.502 + 200 * 0.498 = 119.7, so 120; blue in mode 4 is 240 +
    // 24.9, which the cap holds at 255.
    auto mix = [](double s, double sw, double d, double dw) { return static_cast<int>(std::min(255.0, s * sw + d * dw) + 0.5); };
    // Modes 0 and 1 are both the ordinary alpha blend. Mode 2 adds the weighted source to the full
    // ground, mode 3 only darkens the ground by 1 - a, and mode 4 adds the source unweighted to
    // the darkened ground.
    const Rgb expected[5] = {
        {mix(paint.r, a, back.r, 1 - a), mix(paint.g, a, back.g, 1 - a), mix(paint.b, a, back.b, 1 - a)},
        {mix(paint.r, a, back.r, 1 - a), mix(paint.g, a, back.g, 1 - a), mix(paint.b, a, back.b, 1 - a)},
        {mix(paint.r, a, back.r, 1), mix(paint.g, a, back.g, 1), mix(paint.b, a, back.b, 1)},
        {mix(0, 0, back.r, 1 - a), mix(0, 0, back.g, 1 - a), mix(0, 0, back.b, 1 - a)},
        {mix(paint.r, 1, back.r, 1 - a), mix(paint.g, 1, back.g, 1 - a), mix(paint.b, 1, back.b, 1 - a)},
    };
    for (int mode = 0; mode <= 4; ++mode) {
        // A tolerance of 2 leaves room for the GPU rounding differently from the sum above.
        ExpectNear(Pixel(frame, 40 + 60 * mode, 40), expected[mode], 2, "blend mode " + std::to_string(mode));
    }
    ExpectNear(Pixel(frame, 5, 300), back, 1, "untouched background");
    // The blended square ends exactly at its edges: 20 … 59 for mode 0.
    ExpectNear(Pixel(frame, 19, 40), back, 1, "left of the square");
    ExpectNear(Pixel(frame, 20, 40), expected[0], 2, "first column of the square");
    ExpectNear(Pixel(frame, 59, 40), expected[0], 2, "last column of the square");
    ExpectNear(Pixel(frame, 60, 40), back, 1, "right of the square");
}

TEST_F(OpenGLDeviceTest, AOneToOneDrawIsTexelExactAndWrapsAndMirrors) {
    // A 4×4 picture with a colour of its own in every texel.
    std::vector<std::uint8_t> cells;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Red tells the column (10, 70, 130, 190) and green the row (20, 90, 160, 230), so a
            // shifted or flipped texel cannot pass for its neighbour.
            cells.insert(cells.end(), {static_cast<std::uint8_t>(10 + 60 * x), static_cast<std::uint8_t>(20 + 70 * y),
                                       static_cast<std::uint8_t>(x * 16 + y * 4), 255});
        }
    }
    Image& image = Picture("cells.tga", 4, 4, cells);
    auto texel = [&](int x, int y) {
        const std::size_t at = static_cast<std::size_t>((y * 4 + x) * 4);
        return Rgb{cells[at], cells[at + 1], cells[at + 2]};
    };

    graphics_->BeginScene();
    graphics_->DrawImage(102, 52, &image, nullptr, 1.0f, 1.0f, 0.0f, 1);       // pixels 100…103, 50…53
    const RECT left{-4, 0, 0, 4};                                              // wrap: the same texels again
    graphics_->DrawImage(202, 52, &image, &left, 1.0f, 1.0f, 0.0f, 1);
    // The corners start at the top right, so the picture's left edge lands on x = 304 and texel x
    // is found at pixel 303 - x. This also reverses the winding, and the quad would vanish if back
    // faces were culled.
    const QuadPoint mirrored[4] = {{304.0f, 50.0f}, {300.0f, 50.0f}, {300.0f, 54.0f}, {304.0f, 54.0f}};
    graphics_->DrawQuad(mirrored, 1.0f, &image, nullptr, 1);                  // right for left, no culling
    graphics_->EndScene();
    const std::vector<std::uint8_t> frame = gl_->ReadFrame();

    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const std::string at = " texel " + std::to_string(x) + "," + std::to_string(y);
            // No tolerance here: at 1:1 each pixel centre must fall on a texel centre. A shift of
            // half a texel would blend neighbours and change the colours.
            ExpectNear(Pixel(frame, 100 + x, 50 + y), texel(x, y), 0, "1:1" + at);
            ExpectNear(Pixel(frame, 200 + x, 50 + y), texel(x, y), 0, "wrapped" + at);
            ExpectNear(Pixel(frame, 303 - x, 50 + y), texel(x, y), 0, "mirrored" + at);
        }
    }
    ExpectNear(Pixel(frame, 99, 50), {0, 0, 0}, 0, "left of the picture is cleared black");
    ExpectNear(Pixel(frame, 104, 53), {0, 0, 0}, 0, "right of the picture is cleared black");
    ExpectNear(Pixel(frame, 100, 54), {0, 0, 0}, 0, "below the picture is cleared black");
}

// A picture with a mip chain drawn an eighth of its size shows the mean of its texels: 16×16 with
// every fourth column white is grey 64 there, where sampling the picture itself would mix one
// white and one black column, 128.
TEST_F(OpenGLDeviceTest, AMinifiedPictureShowsItsMipChain) {
    std::vector<std::uint8_t> stripes;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Each of the 2×2 pixels drawn stands for 8×8 texels, and two of those eight columns
            // are white: 255 * 2 / 8 = 63.75.
            const std::uint8_t v = x % 4 == 0 ? 255 : 0;
            stripes.insert(stripes.end(), {v, v, v, 255});
        }
    }
    Image& image = Picture("stripes.tga", 16, 16, stripes, true);

    graphics_->BeginScene();
    graphics_->DrawImage(101, 201, &image, nullptr, 1.0f, 0.125f, 0.0f, 1);  // pixels 100…101, 200…201
    graphics_->EndScene();
    const std::vector<std::uint8_t> frame = gl_->ReadFrame();

    for (int y = 200; y <= 201; ++y) {
        for (int x = 100; x <= 101; ++x) ExpectNear(Pixel(frame, x, y), {64, 64, 64}, 3, "minified");
    }
}

// Consecutive quads are gathered until the texture or the blend mode changes. The 200 pictures
// form three runs: a in mode 1, b in mode 1 and b in mode 2.
TEST_F(OpenGLDeviceTest, QuadsSharingTextureAndBlendGoOutInOneDrawCall) {
    Image& a = Picture("a.tga", 4, 4, testimage::Solid(4, 4, 255, 0, 0));
    Image& b = Picture("b.tga", 4, 4, testimage::Solid(4, 4, 0, 255, 0));
    graphics_->BeginScene();
    // Taken after BeginScene, so calls made before the first picture do not count. The difference
    // is taken after EndScene, when the last run has gone out too.
    const std::uint64_t before = gl_->DrawCalls();
    for (int i = 0; i < 100; ++i) graphics_->DrawImage(10 + i, 10, &a, nullptr, 1.0f, 1.0f, 0.0f, 1);
    for (int i = 0; i < 50; ++i) graphics_->DrawImage(10 + i, 30, &b, nullptr, 1.0f, 1.0f, 0.0f, 1);
    for (int i = 0; i < 50; ++i) graphics_->DrawImage(10 + i, 50, &b, nullptr, 1.0f, 1.0f, 0.0f, 2);
    graphics_->EndScene();
    EXPECT_EQ(gl_->DrawCalls() - before, 3u);
    const std::vector<std::uint8_t> frame = gl_->ReadFrame();
    // The pictures of a row are 4 pixels wide and 1 pixel apart, so they overlap; pixel 50 lies
    // well inside the first row, which spans 8 to 110.
    ExpectNear(Pixel(frame, 50, 10), {255, 0, 0}, 0, "first batch");
    ExpectNear(Pixel(frame, 30, 30), {0, 255, 0}, 0, "second batch");
    graphics_->Present();
}
