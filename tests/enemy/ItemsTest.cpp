/*
 * Checks how items fly, when the heroine collects them, what they pay and how they are drawn.
 * Collecting happens in an item's own Update, which the tests reach either directly or through a
 * whole world frame. The payment shows in the shared status, so the tests set its levels first and
 * read the change afterwards.
 */
#include "enemy/ItemBom.hpp"
#include "enemy/ItemOption.hpp"
#include "enemy/ItemPower.hpp"
#include "object/EffectCircle.hpp"
#include "tests/support/EnemyFixture.hpp"

#include <cmath>

namespace {

class ItemsTest : public EnemyFixture {
protected:
    // An item standing still at (x, y), in the world list.
    template <class T>
    T& Still(float x, float y) {
        // An angle of 0 means a flight of 2 pixels a frame to the right with no vertical part, so
        // clearing vx is enough to stop it. The world owns the item; the reference is good only as
        // long as the list holds it.
        auto* item = new T(x, y, 0.0f);
        item->vx = 0.0f;
        World().Add(item);
        return *item;
    }
};

TEST_F(ItemsTest, AnItemIsCollectedWithinThirtyTwoPixelsOfHerCentre) {
    PlaceHeroine(300.0f, 240.0f);
    // This item is 300 - 269 = 31 pixels away and is taken. The other is exactly 32 away and is
    // not, so the limit itself is outside.
    ItemBom& near = Still<ItemBom>(269.0f, 240.0f);
    ItemBom& far = Still<ItemBom>(300.0f, 272.0f);
    Status().bombs = 2;
    Frames(1);
    EXPECT_TRUE(near.dead);
    EXPECT_FALSE(far.dead);
    EXPECT_EQ(Status().bombs, 3);
    EXPECT_EQ(Status().score, 1000u);
}

TEST_F(ItemsTest, EachItemPaysAThousandAndDoesItsOwnPartUpToItsCap) {
    PlaceHeroine(300.0f, 240.0f);
    // Both values start at their caps, so the items must leave them alone and still pay 3 * 1000.
    // No world frame runs here, which leaves the circle as it was spawned.
    Status().shotLevel = 3;
    Status().bombs = 5;
    Still<ItemPower>(300.0f, 240.0f).Update();
    Still<ItemBom>(300.0f, 240.0f).Update();
    Still<ItemOption>(300.0f, 240.0f).Update();
    EXPECT_EQ(Status().shotLevel, 3);
    EXPECT_EQ(Status().bombs, 5);
    EXPECT_EQ(Status().score, 3000u);
    const EffectCircle* circle = FirstListed<EffectCircle>();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->x, 300.0f);
    EXPECT_EQ(circle->y, 240.0f);
    EXPECT_EQ(circle->alpha, 0.5f);
    EXPECT_EQ(circle->scale, 1.0f);

    // Below the cap the level does rise. The ItemPower collected above is still in the list, and a
    // level of 2 rather than 3 shows that it does not pay again.
    Status().shotLevel = 1;
    Still<ItemPower>(300.0f, 240.0f);
    Frames(1);
    EXPECT_EQ(Status().shotLevel, 2);
}

TEST_F(ItemsTest, NothingIsCollectedWhileSheFallsOrEnters) {
    PlaceHeroine(300.0f, 240.0f);
    // The same item lies on her throughout, so the last frame proves that only her state held it
    // back.
    ItemPower& item = Still<ItemPower>(300.0f, 240.0f);
    heroine.falling = true;
    Frames(1);
    heroine.falling = false;
    heroine.entering = true;
    Frames(1);
    EXPECT_FALSE(item.dead);
    heroine.entering = false;
    Frames(1);
    EXPECT_TRUE(item.dead);
}

TEST_F(ItemsTest, TheOptionItemGivesHerTheOption) {
    PlaceHeroine(300.0f, 240.0f);
    ASSERT_FALSE(heroine.HasOption());
    Still<ItemOption>(300.0f, 240.0f).Update();
    EXPECT_TRUE(heroine.HasOption());
    EXPECT_EQ(Status().score, 1000u);
}

TEST_F(ItemsTest, WithoutAHeroineNothingIsCollected) {
    currentPlayer = nullptr;
    ItemPower& item = Still<ItemPower>(100.0f, 240.0f);
    Frames(5);
    EXPECT_FALSE(item.dead);
    EXPECT_EQ(Status().score, 0u);
}

// For its first 1199 updates an item bounces off the edges; afterwards it flies off and is
// killed beyond the margin.
TEST_F(ItemsTest, ItBouncesForItsFirst1199UpdatesAndThenDriftsOff) {
    // One step leads to (645, 482), beyond both edges. The item is set back onto them at (640,
    // 480) and both speeds change sign.
    auto* item = new ItemPower(643.0f, 470.0f, 0.0f);
    World().Add(item);
    EXPECT_FLOAT_EQ(item->vx, 2.0f);
    item->vy = 12.0f;
    Frames(1);
    EXPECT_EQ(item->x, 640.0f);
    EXPECT_EQ(item->y, 480.0f);
    EXPECT_FLOAT_EQ(item->vx, -2.0f);
    EXPECT_FLOAT_EQ(item->vy, -12.0f);

    // Sets the age so that the next update is the 1199th, which takes 639 to 641 and back to 640.
    item->age = 1198;
    item->vx = 2.0f;
    item->vy = 0.0f;
    item->x = 639.0f;
    Frames(1);  // the 1199th update still bounces
    EXPECT_EQ(item->x, 640.0f);
    EXPECT_FLOAT_EQ(item->vx, -2.0f);

    // Past the bouncing age, 676 + 2 = 678 is neither set back nor turned round. The item survives
    // there and dies on the next step, at 680.
    item->vx = 2.0f;
    item->x = 676.0f;
    Frames(1);  // the 1200th does not
    EXPECT_EQ(item->x, 678.0f);
    EXPECT_FALSE(item->dead) << "its box still touches the margin";
    Frames(1);
    EXPECT_TRUE(item->dead);
}

// At 135 degrees the item flies left and down, about 1.41 pixels a frame on each axis.
TEST_F(ItemsTest, ItsAngleGivesItsFlightAtTwoPixelsAFrame) {
    ItemOption item(100.0f, 100.0f, 3.1415927f * 0.75f);
    EXPECT_FLOAT_EQ(item.vx, 2.0f * std::cos(3.1415927f * 0.75f));
    EXPECT_FLOAT_EQ(item.vy, 2.0f * std::sin(3.1415927f * 0.75f));
    EXPECT_EQ(item.width, 16);
    EXPECT_EQ(item.priority, 1000);
}

} // namespace

namespace {

class ItemDrawTest : public EnemyGameFixture {};

// The base layer, then the glow added at the blink's alpha; the bomb item its label last.
TEST_F(ItemDrawTest, AnItemDrawsItsLayersAtItsTruncatedPosition) {
    ItemPower power(100.9f, 50.9f, 0.0f);
    power.blinkAlpha.Set(0.5f);
    power.Draw();
    ItemBom bomb(100.9f, 50.9f, 0.0f);
    bomb.Draw();
    ASSERT_EQ(device->strips.size(), 5u);
    // The power item gives two strips, its glow at 0.5 * 255 cut to 127. The bomb item gives
    // three: its glow has not begun to blink and is still drawn, at alpha 0, before the label.
    const int alphas[] = {255, 127, 255, 0, 255};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(static_cast<int>(device->strips[i].vertices[0].color >> 24), alphas[i]) << i;
        EXPECT_EQ(device->strips[i].texture, app->resources->item.Texture());
    }
    // 100.9 is cut to 100; the corner lies 16 pixels to the left of it, less another half pixel.
    EXPECT_FLOAT_EQ(device->strips[0].vertices[0].x, 100.0f - 16.0f - 0.5f);
    EXPECT_EQ(device->strips[1].destination, platform::BlendFactor::One) << "the glow is added";
}

} // namespace
