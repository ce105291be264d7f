/*
 * Checks the text and picture objects through the strips that a recording device collects, and
 * through their alpha values. The text cells and the sprite are drawn directly and their vertices
 * compared with worked-out positions. The blinking text moves its alpha on with each draw, so
 * there the number of draws is the clock.
 */
#include "object/BlinkString.hpp"
#include "object/Sprite.hpp"
#include "object/StringCell.hpp"
#include "tests/support/BankFixture.hpp"

#include <vector>

namespace {

using TextCellTest = BankFixture;

TEST_F(TextCellTest, StringCellDrawsItsCopyAtItsTruncatedPosition) {
    std::string text = "Ai";
    StringCell cell(100, 50, text.c_str(), 0.5f);
    text = "zz";  // the cell keeps its own copy
    EXPECT_EQ(cell.priority, 0);
    EXPECT_EQ(cell.updateLevel, 100);
    // The fractions are cut off, so drawing starts at 100, 50. 'A' is 14 wide and centres on 107;
    // 'i' starts at 114, is 6 wide and centres on 117.
    cell.x = 100.9f;
    cell.y = 50.7f;
    cell.Update();  // does nothing
    cell.Draw();
    ASSERT_EQ(device->strips.size(), 2u);
    // A glyph's cell is 16 wide and shifted by half a pixel, so adding 8.5 to its left edge gives
    // the centre.
    EXPECT_FLOAT_EQ(device->strips[0].vertices[0].x + 8.5f, 107.0f);
    EXPECT_FLOAT_EQ(device->strips[0].vertices[0].y + 8.5f, 58.0f);
    EXPECT_FLOAT_EQ(device->strips[1].vertices[0].x + 8.5f, 117.0f);
    EXPECT_EQ(AlphaOf(device->strips[0]), 127);
}

TEST(BlendStringCell, StepsByATenthAndLandsExactlyOnItsTarget) {
    const struct {
        float from, target;
        std::vector<float> steps;
    } cases[] = {
        {0.25f, 1.0f, {0.35f, 0.45f, 0.55f, 0.65f, 0.75f, 0.85f, 0.95f, 1.0f, 1.0f}},
        {1.0f, 0.25f, {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.25f, 0.25f}},
        {0.5f, 0.5f, {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        BlendStringCell cell(0, 0, "MENU", c.from);
        // A new cell is its own target, so it holds still until a test gives it another one.
        EXPECT_EQ(cell.targetAlpha, c.from);
        EXPECT_EQ(cell.priority, 0);
        EXPECT_EQ(cell.updateLevel, 100);
        cell.targetAlpha = c.target;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            cell.Update();
            EXPECT_FLOAT_EQ(cell.alpha, c.steps[i]) << c.from << " to " << c.target << ", step " << i + 1;
        }
        // Compared without tolerance: from 0.95 a full step would overshoot to 1.05, so the last
        // step must take the target value itself.
        EXPECT_EQ(cell.alpha, c.target);  // exactly
    }
}

TEST_F(TextCellTest, BlinkStringTurnsOnTheFrameThatReachesOneAndOnTheFrameThatReachesZero) {
    BlinkString blink(10, 20, "PRESS START");
    EXPECT_EQ(blink.priority, 1000);
    EXPECT_EQ(blink.updateLevel, 255);
    // The object's own position stays at 0, though the text is drawn at 10, 20.
    EXPECT_EQ(blink.x, 0.0f);
    EXPECT_EQ(blink.y, 0.0f);

    // The first draw: about 0.0125, in the second style.
    blink.Draw();
    // One strip for each character of the text, the space included.
    ASSERT_EQ(device->strips.size(), 11u);
    EXPECT_EQ(AlphaOf(device->strips[0]), AlphaByte(0.75f * 0.01666f));
    EXPECT_FLOAT_EQ(device->strips[0].vertices[0].x + 8.5f, 10.0f + 12 / 2);  // 'P' is 12 wide
    EXPECT_FLOAT_EQ(device->strips[0].vertices[0].y + 8.5f, 20.0f + 8);
    EXPECT_FLOAT_EQ(device->strips[0].vertices[0].v * 256.0f, 16.0f * ('P' / 16 + 8));

    // Starts at 1 because the draw above already counted as a frame.
    int frame = 1;
    // Clears the strips first, so that strip 0 belongs to the draw just made.
    auto drawnAlpha = [&] {
        device->strips.clear();
        blink.Draw();
        ++frame;
        return AlphaOf(device->strips.at(0));
    };
    // The limit of 500 frames in the loops keeps a blink that never turns from hanging the test.
    int alpha = 0;
    while (blink.speed > 0.0f && frame < 500) alpha = drawnAlpha();
    EXPECT_EQ(alpha, 255);  // the turning frame is drawn at exactly 1
    EXPECT_EQ(blink.alpha, 1.0f);
    // Each frame adds about 0.0125, so going from 0 to 1 takes about 80 draws; the tolerance of
    // one allows for rounding.
    EXPECT_NEAR(frame, 80, 1);
    const int turnUp = frame;
    EXPECT_LT(drawnAlpha(), 255);
    while (blink.speed < 0.0f && frame < 500) alpha = drawnAlpha();
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(blink.alpha, 0.0f);
    EXPECT_NEAR(frame - turnUp, 80, 1);
    EXPECT_GT(drawnAlpha(), 0);
}

TEST_F(TextCellTest, SpriteSetsItsRectangleOnceAndSharesThePicture) {
    Image& picture = app->resources->item;
    // Two 32 by 32 cells, one above the other in the same picture, so the top edge tells which is
    // in use.
    const RECT base{0, 0, 32, 32}, glow{0, 32, 32, 64};
    Sprite first(100.0f, 100.0f, &picture, &base, 1.0f, 2.0f, 0.0f, 1);
    EXPECT_EQ(picture.rect.top, 0);
    EXPECT_EQ(picture.centerX, 16);
    // Building this sprite changes the rectangle on the shared picture, which also affects the
    // first sprite.
    Sprite second(200.0f, 100.0f, &picture, &glow, 0.5f, 1.0f, 0.0f, 2);
    first.Draw();  // with the rectangle the picture holds now: the second sprite's
    ASSERT_EQ(device->strips.size(), 1u);
    const platform::RecordedStrip& s = device->strips[0];
    EXPECT_FLOAT_EQ(s.vertices[0].v * 96.0f, 32.0f);
    EXPECT_FLOAT_EQ(s.vertices[0].x, 100.0f - 32.0f - 0.5f);  // scale 2 about the centre
    EXPECT_FLOAT_EQ(s.vertices[3].x, 100.0f + 32.0f - 0.5f);
    // The scale is stored on the shared picture and is still there after the draw.
    EXPECT_EQ(picture.scaleX, 2.0f);
    EXPECT_EQ(picture.scaleY, 2.0f);
    EXPECT_EQ(s.destination, platform::BlendFactor::InvSrcAlpha);
    second.Draw();
    EXPECT_EQ(device->strips.back().destination, platform::BlendFactor::One);  // additive
    EXPECT_EQ(AlphaOf(device->strips.back()), 127);

    // A sprite without a picture can be built and drawn, and the strip count stays at 2.
    Sprite none(0.0f, 0.0f, nullptr, &base, 1.0f, 1.0f, 0.0f, 1);
    none.Draw();
    EXPECT_EQ(device->strips.size(), 2u);
}

} // namespace
