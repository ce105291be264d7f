#include "object/GameServices.hpp"
#include "object/Text.hpp"
#include "tests/support/BankFixture.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Where a proportional glyph landed: the centre of its 16×16 cell, and the cell in the font.
struct Glyph {
    float x, y;
    int column, row;
};

class TextTest : public BankFixture {
protected:
    std::vector<Glyph> Glyphs() const {
        std::vector<Glyph> out;
        for (const platform::RecordedStrip& s : device->strips) {
            const platform::GpuVertex& v = s.vertices[0];
            EXPECT_FLOAT_EQ(s.vertices[3].x - v.x, 16.0f);  // drawn whole, at scale 1
            EXPECT_FLOAT_EQ(s.vertices[3].y - v.y, 16.0f);
            out.push_back({v.x + 8.5f, v.y + 8.5f, static_cast<int>(std::lround(v.u * 256.0f)) / 16,
                           static_cast<int>(std::lround(v.v * 256.0f)) / 16});
        }
        return out;
    }

    // The strip of a direct DrawImage3D of the small font, for comparison.
    platform::RecordedStrip Reference3D(float x, float y, int z, float alpha, float scale, float roll, float angleY,
                                        int c) {
        const std::size_t before = device->strips.size();
        const RECT cell = SmallFontCell(c, false);
        graphics->DrawImage3D(x, y, z, alpha, scale, roll, angleY, 0.0f, &app->resources->font16, &cell, 1);
        const platform::RecordedStrip strip = device->strips.at(before);
        device->strips.resize(before);
        return strip;
    }

    static void ExpectSameStrip(const platform::RecordedStrip& a, const platform::RecordedStrip& b, int index) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(a.vertices[k].x, b.vertices[k].x) << "glyph " << index << " vertex " << k;
            EXPECT_FLOAT_EQ(a.vertices[k].y, b.vertices[k].y) << "glyph " << index << " vertex " << k;
            EXPECT_FLOAT_EQ(a.vertices[k].u, b.vertices[k].u) << "glyph " << index << " vertex " << k;
            EXPECT_FLOAT_EQ(a.vertices[k].v, b.vertices[k].v) << "glyph " << index << " vertex " << k;
            EXPECT_EQ(a.vertices[k].color, b.vertices[k].color) << "glyph " << index << " vertex " << k;
        }
    }
};

TEST(FontTables, WidthsAndBaselinesOfTheProportionalFont) {
    const struct {
        char c;
        int width, baseline;
    } table[] = {{'\0', 0, 0}, {'\x1f', 0, 0}, {' ', 16, 0}, {'0', 16, 0}, {'@', 16, 0}, {'A', 14, 0},
                 {'F', 12, 0}, {'I', 8, 0},   {'Q', 16, 1},  {'Z', 14, 0}, {'[', 16, 0}, {'`', 16, 0},
                 {'a', 10, 2}, {'f', 10, -1}, {'g', 10, 4},  {'i', 6, 0},  {'l', 6, 0},  {'m', 16, 2},
                 {'y', 12, 5}, {'z', 10, 2},  {'{', 16, 0},  {'\x7f', 16, 0}};
    for (const auto& row : table) {
        EXPECT_EQ(FontCharWidth[static_cast<int>(row.c)], row.width) << "code " << static_cast<int>(row.c);
        EXPECT_EQ(FontCharBaseline[static_cast<int>(row.c)], row.baseline) << "code " << static_cast<int>(row.c);
    }
}

TEST_F(TextTest, ProportionalGlyphsSitWhereTheWidthAndBaselineTablesSay) {
    const struct {
        const char* text;
        bool second;
        std::vector<Glyph> glyphs;
    } cases[] = {
        {"Ai", false, {{107, 58, 1, 4}, {117, 58, 9, 6}}},
        {"gy", false, {{105, 62, 7, 6}, {116, 63, 9, 7}}},
        {"Ai", true, {{107, 58, 1, 12}, {117, 58, 9, 14}}},
        // A control character draws its (empty) cell where it stands and does not move on.
        {"A\x01i", false, {{107, 58, 1, 4}, {114, 58, 1, 0}, {117, 58, 9, 6}}},
        // A byte above 127 has no cell: nothing drawn, nothing advanced.
        {"A\xC8i", false, {{107, 58, 1, 4}, {117, 58, 9, 6}}},
        {"\xFF", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        device->strips.clear();
        (c.second ? DrawStringAlt : DrawString)(100, 50, c.text, 1.0f);
        const std::vector<Glyph> got = Glyphs();
        ASSERT_EQ(got.size(), c.glyphs.size()) << c.text;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].x, c.glyphs[i].x) << c.text << " glyph " << i;
            EXPECT_FLOAT_EQ(got[i].y, c.glyphs[i].y) << c.text << " glyph " << i;
            EXPECT_EQ(got[i].column, c.glyphs[i].column) << c.text << " glyph " << i;
            EXPECT_EQ(got[i].row, c.glyphs[i].row) << c.text << " glyph " << i;
        }
    }
    DrawString(0, 0, nullptr, 1.0f);
    EXPECT_TRUE(Glyphs().empty());
}

TEST_F(TextTest, ProportionalTextResetsTheFontScaleAndDrawsWithAlphaBlending) {
    app->resources->font16.scaleX = 3.0f;
    app->resources->font16.scaleY = 0.5f;
    DrawString(0, 0, "A", 0.5f);
    ASSERT_EQ(device->strips.size(), 1u);
    EXPECT_FLOAT_EQ(device->strips[0].vertices[3].x - device->strips[0].vertices[0].x, 16.0f);
    EXPECT_EQ(AlphaOf(device->strips[0]), 127);
    EXPECT_EQ(device->strips[0].source, platform::BlendFactor::SrcAlpha);
    EXPECT_EQ(device->strips[0].destination, platform::BlendFactor::InvSrcAlpha);
}

TEST_F(TextTest, LargeCharactersDrawTheInner28By28OfTheirCell) {
    const struct {
        bool second;
        char c;
        float scale;
        int left, top;
    } cases[] = {{false, 'A', 1.0f, 34, 130}, {true, 'A', 1.0f, 34, 386}, {false, '0', 2.5f, 2, 98}};
    for (const auto& c : cases) {
        device->strips.clear();
        (c.second ? DrawFontCharAlt : DrawFontChar)(320, 240, 1.0f, c.scale, c.c);
        ASSERT_EQ(device->strips.size(), 1u);
        const platform::RecordedStrip& s = device->strips[0];
        EXPECT_FLOAT_EQ(s.vertices[0].u * 512.0f, static_cast<float>(c.left));
        EXPECT_FLOAT_EQ(s.vertices[0].v * 512.0f, static_cast<float>(c.top));
        EXPECT_FLOAT_EQ(s.vertices[3].u * 512.0f, static_cast<float>(c.left + 28));
        EXPECT_FLOAT_EQ(s.vertices[3].v * 512.0f, static_cast<float>(c.top + 28));
        // Centred on the point: 14 pixels each way, times the scale.
        EXPECT_FLOAT_EQ(s.vertices[0].x, 320.0f - 14.0f * c.scale - 0.5f);
        EXPECT_FLOAT_EQ(s.vertices[3].y, 240.0f + 14.0f * c.scale - 0.5f);
        EXPECT_EQ(s.texture, app->resources->font.Texture());
    }
    device->strips.clear();
    DrawFontChar(320, 240, 1.0f, 1.0f, '\x80');
    DrawFontCharAlt(320, 240, 1.0f, 1.0f, '\xFF');
    EXPECT_TRUE(device->strips.empty());
}

TEST_F(TextTest, FixedPitchTextStepsTwelvePixelsWhateverTheCharacter) {
    DrawStringFixed(460.0f, 455.0f, "Ii\xE9W", 10, 0.3f);
    ASSERT_EQ(device->strips.size(), 3u);  // the byte above 127 takes no place
    const char drawn[] = {'I', 'i', 'W'};
    const std::vector<platform::RecordedStrip> got = device->strips;
    for (int i = 0; i < 3; ++i) {
        ExpectSameStrip(got[i], Reference3D(460.0f + 12.0f * i + 8.0f, 463.0f, 10, 1.0f, 1.0f, 0.0f, 0.3f, drawn[i]), i);
    }
    device->strips.clear();
    DrawStringFixed(0.0f, 0.0f, "", 10, 0.0f);
    EXPECT_TRUE(device->strips.empty());
}

TEST_F(TextTest, CharRingBrightnessFollowsThePlaceOnTheRingAndTheLettersEntered) {
    const char* glyphs = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.<@";
    const struct {
        bool active;
        int selected, letters;
        int index;  // the glyph looked at
        int alpha;  // its vertex alpha byte
    } cases[] = {
        {true, 5, 0, 0, 255},    // at the front
        {true, 5, 0, 20, 25},    // at the back
        {false, 5, 0, 0, 153},   // the dial not in use is dimmed
        {false, 5, 0, 20, 15},
        {true, 5, 3, 0, 127},    // three letters: all but delete and end are dimmed
        {true, 5, 3, 37, 121},   // the last letter, near the front: dimmed
        {true, 5, 3, 38, 249},   // delete stays bright
        {true, 5, 2, 0, 255},
    };
    for (const auto& c : cases) {
        device->strips.clear();
        DrawCharRing(320, 240, glyphs, 0.1f, 0.0f, c.selected, c.letters, c.active, 1.0f);
        ASSERT_EQ(device->strips.size(), 40u);
        EXPECT_EQ(AlphaOf(device->strips[c.index]), c.alpha)
            << "glyph " << c.index << " active " << c.active << " letters " << c.letters;
    }

    // Each glyph is the small font's cell turned to its place, twice the scale, 2.5 times when selected.
    device->strips.clear();
    DrawCharRing(320, 240, glyphs, 0.1f, 1.0f, 5, 0, true, 1.2f);
    const std::vector<platform::RecordedStrip> got = device->strips;
    ASSERT_EQ(got.size(), 40u);
    const struct {
        int index;
        float angle, alpha, scale;
    } placed[] = {
        {0, 1.0f, 0.793136001f, 2.4000001f},
        {5, 0.214601815f, 0.989677548f, 3.0f},         // selected
        {31, 2.41371679f, 0.21403484f, 2.4000001f},    // below zero: a whole turn is added
    };
    for (const auto& p : placed) {
        ExpectSameStrip(got[p.index], Reference3D(320.0f, 240.0f, -100, p.alpha, p.scale, 0.1f, p.angle, glyphs[p.index]),
                        p.index);
    }

    // A short alphabet ends the ring early instead of reading past its end.
    device->strips.clear();
    DrawCharRing(320, 240, "ABC", 0.0f, 0.0f, 0, 0, true, 1.0f);
    EXPECT_EQ(device->strips.size(), 3u);
}

// Before the game or its bank exists (or after they are gone) the text functions draw nothing,
// even with a graphics object ready to draw.
class TextWithoutBank : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        MakeReady();
        graphics->BeginScene();
    }
    static void DrawEveryKind() {
        DrawString(0, 0, "A", 1.0f);
        DrawStringAlt(0, 0, "A", 1.0f);
        DrawFontChar(0, 0, 1.0f, 1.0f, 'A');
        DrawFontCharAlt(0, 0, 1.0f, 1.0f, 'A');
        DrawStringFixed(0.0f, 0.0f, "A", 0, 0.0f);
        DrawCharRing(0, 0, "ABC", 0.0f, 0.0f, 0, 0, true, 1.0f);
    }
};

TEST_F(TextWithoutBank, DrawsNothingWithoutAGame) {
    ASSERT_EQ(theGame, nullptr);
    DrawEveryKind();
    EXPECT_TRUE(device->strips.empty());
}

TEST_F(TextWithoutBank, DrawsNothingWhileTheGameHasNoBank) {
    GameServices game;
    ASSERT_EQ(game.resources, nullptr);
    DrawEveryKind();
    EXPECT_TRUE(device->strips.empty());
}

} // namespace
