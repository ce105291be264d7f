// The menu widget: the move gate, wrapping, the click, the maid's jump and glide, the fades.
#include "screen/SelectManager.hpp"
#include "tests/screen/ScreenFixture.hpp"

#include <optional>

namespace {

// Works the menu widget directly, without a screen around it: Fill gives it lines, Updates lets
// its frames pass, and the tests read its public state, the click count and the recorded strips.
// The widget is held in an optional because it can be built only once the base SetUp has started
// the game. Fill ends with a call to Clicked, which brings the seen count up to date so that
// earlier clicks aren't taken for those of the move under test.
class SelectManagerTest : public ScreenFixture {
protected:
    // The maid's picture needs the graphics the fixture starts.
    void SetUp() override {
        ScreenFixture::SetUp();
        if (!IsSkipped()) menu.emplace();
    }

    // `count` lines at x 279, 25 pixels apart from y 300, line 0 selected.
    void Fill(int count) {
        for (int i = 0; i < count; ++i) menu->Add(new BlendStringCell(279, 300 + 25 * i, "LINE", 1.0f));
        menu->Select(0);
        Clicked();
    }
    void Updates(int n) {
        for (int i = 0; i < n; ++i) menu->Update();
    }

    std::optional<SelectManager> menu;
};

TEST_F(SelectManagerTest, MovesPassTheGateWrapAndClick) {
    enum Move { Prev, Next };
    const struct {
        const char* name;
        int lines, from, updates;
        Move move;
        int expected;
        bool click;
    } cases[] = {
        {"14 updates after the last move", 4, 0, 14, Next, 0, false},
        {"15 updates after the last move", 4, 0, 15, Next, 1, true},
        {"up from the first line", 4, 0, 15, Prev, 3, true},
        {"down from the last line", 4, 3, 15, Next, 0, true},
        {"up inside the menu", 4, 2, 40, Prev, 1, true},
        {"one line, down", 1, 0, 15, Next, 0, true},
        {"one line, up", 1, 0, 15, Prev, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        menu->items.clear();
        // One menu serves all the cases, so the lines and the gate's count are both put back
        // before each.
        menu->framesSinceMove = 0;
        Fill(c.lines);
        menu->Select(c.from);
        Updates(c.updates);
        c.move == Next ? menu->Next() : menu->Prev();
        EXPECT_EQ(menu->current, c.expected);
        // A refused move is silent, while a one-line menu clicks although its selection can't
        // change.
        EXPECT_EQ(Clicked(), c.click);
        // An accepted move restarts the gate, even when the selection stays where it was.
        EXPECT_EQ(menu->framesSinceMove, c.click ? 0 : c.updates);
    }
}

TEST_F(SelectManagerTest, SelectPlacesTheMaidExactlyAndARefreshGlidesAFifthAFrame) {
    Fill(4);
    menu->Select(2);
    EXPECT_FALSE(Clicked());
    // The maid stands 16 pixels left of the line and 5 below its y: 279 - 16 = 263, and 300 + 2 *
    // 25 + 5 = 355.
    EXPECT_EQ(menu->cursor.x, 263.0f);
    EXPECT_EQ(menu->cursor.y, 355.0f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(menu->items[i].alpha, i == 2 ? 1.0f : 0.24f);
        EXPECT_EQ(menu->items[i].targetAlpha, menu->items[i].alpha);
    }
    Updates(3);
    EXPECT_EQ(menu->cursor.y, 355.0f);  // no glide after a Select

    // Setting the index by hand leaves the maid where she is, so Refresh has a distance to glide
    // over.
    menu->current = 0;
    menu->Refresh();
    EXPECT_TRUE(Clicked());
    float y = 355.0f;
    for (int frame = 1; frame <= 3; ++frame) {
        menu->Update();
        // The same float steps as the widget's allow an exact comparison: 355 goes to 345, 337 and
        // then 330.6.
        y += (305.0f - y) * 0.2f;
        EXPECT_EQ(menu->cursor.y, y) << "frame " << frame;
    }
    EXPECT_EQ(menu->cursor.x, 263.0f);
    EXPECT_NE(menu->cursor.y, 305.0f);  // never quite there

    // The 32×32 maid is drawn centred on her position, over the lines.
    device->strips.clear();
    menu->Draw();
    ASSERT_FALSE(device->strips.empty());
    const platform::RecordedStrip& maid = device->strips.back();
    EXPECT_EQ(maid.texture, menu->cursor.image.Texture());
    EXPECT_FLOAT_EQ(maid.vertices[0].x, 263.0f - 16.0f - 0.5f);
    EXPECT_FLOAT_EQ(maid.vertices[3].x, 263.0f + 16.0f - 0.5f);
}

TEST_F(SelectManagerTest, TheLinesFadeToTheirAlphasInEightFrames) {
    Fill(4);
    Updates(15);
    menu->Next();
    Updates(7);
    EXPECT_GT(menu->items[0].alpha, 0.24f);
    EXPECT_LT(menu->items[1].alpha, 1.0f);
    // The eighth update lands on the exact alphas, so no rounding is left over from the fade.
    menu->Update();
    EXPECT_EQ(menu->items[0].alpha, 0.24f);
    EXPECT_EQ(menu->items[1].alpha, 1.0f);
    EXPECT_EQ(menu->items[2].alpha, 0.24f);
}

TEST_F(SelectManagerTest, AnEmptyMenuIgnoresEveryCall) {
    // The gate is open at 20, so it is the lack of lines that stops Prev and Next. The count also
    // stays at 20 through Update.
    menu->framesSinceMove = 20;
    menu->Select(0);
    menu->Prev();
    menu->Next();
    menu->Refresh();
    menu->Update();
    device->strips.clear();
    menu->Draw();
    EXPECT_EQ(menu->current, 0);
    EXPECT_EQ(menu->framesSinceMove, 20);
    EXPECT_FALSE(Clicked());
    EXPECT_TRUE(device->strips.empty());
}

} // namespace
