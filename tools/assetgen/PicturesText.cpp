// Fonts, logos, headings and digits: all rendered from the DejaVu faces.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "object/FontTables.hpp"
#include "tools/assetgen/Pictures.hpp"
#include "tools/assetgen/Text.hpp"

namespace assetgen {

// The proportional font's advance and downward shift of each character: the game's own tables.
int FontAdvance(int c) { return (c >= 0 && c < 128) ? FontCharWidth[c] : 0; }
// Codes outside 0 to 127 give 0 instead of reading past the table.
int FontShift(int c) { return (c >= 0 && c < 128) ? FontCharBaseline[c] : 0; }

namespace {

// A base style that callers copy and adjust, as the digit painters do with its colours and outline
// width.
TextStyle StyleA() {
    TextStyle s;
    s.top = Rgb(0xFFFFFF);
    s.bottom = Rgb(0xC8D4FF);
    s.outline = Rgb(0x1A1230);
    s.outlineWidth = 1.0f;
    return s;
}

TextStyle StyleB() {
    TextStyle s;
    s.top = Rgb(0xFFF4A0);
    s.bottom = Rgb(0xFF9A30);
    s.outline = Rgb(0x3A1008);
    s.outlineWidth = 1.0f;
    return s;
}

// One glyph of the proportional font: centred over its advance, its baseline raised by its shift so
// the text drawing, which lowers it again, puts every glyph on one line.
void Glyph16(Canvas& c, int ch, int cellX, int cellY, const TextStyle& st) {
    // Control codes, the space and DEL leave their cells empty.
    if (ch <= 0x20 || ch >= 0x7F) return;
    int adv = FontAdvance(ch);
    float size = 12.5f;
    Mask m = RenderText(Face::SansBold, std::string(1, static_cast<char>(ch)), size);
    int x0, y0, x1, y1;
    m.Ink(x0, y0, x1, y1);
    int inkW = x1 - x0 + 1;
    // Leaves a pixel on both sides of the advance for the 1-pixel outline, but keeps at least 3
    // pixels for the ink.
    int room = std::max(3, adv - 2);
    if (inkW > room) {
        // Renders again with only the width squeezed: ink 10 wide with room for 8 is scaled by
        // 0.8. The ink must then be measured anew, because the placement below uses x0 and the
        // width.
        m = RenderText(Face::SansBold, std::string(1, static_cast<char>(ch)), size, static_cast<float>(room) / inkW);
        m.Ink(x0, y0, x1, y1);
        inkW = x1 - x0 + 1;
    }
    // The advance is centred on column 8 of the cell and the ink within the advance. An advance of
    // 9 starts at column 4, and ink 7 wide then starts at column 5.
    int spanLeft = 8 - adv / 2;
    int left = spanLeft + (adv - inkW) / 2;
    int baseline = 12 - FontShift(ch);
    // The mask's ink starts at x0, not at 0, so x0 is taken off to put the ink itself on the
    // wanted column.
    int px = cellX + left - x0;
    int py = cellY + baseline - m.originY;
    // Keep the glyph inside its own cell.
    int top = py + y0, bottom = py + y1;
    // Holds the ink to rows 1 to 15 of the cell. Only one correction is made, and the top has
    // priority.
    if (top < cellY + 1) py += cellY + 1 - top;
    else if (bottom > cellY + 15) py -= bottom - (cellY + 15);
    // Stamping on a separate 16 by 16 canvas cuts off any outline that would spill into a
    // neighbouring glyph, so the position is made relative to the cell.
    Canvas cell(16, 16);
    Stamp(cell, m, px - cellX, py - cellY, st);
    c.Draw(cell, cellX, cellY);
}

void Glyph32(Canvas& c, int ch, int cellX, int cellY, const TextStyle& st) {
    if (ch <= 0x20 || ch >= 0x7F) return;
    Canvas cell(32, 32);
    // The box leaves a 3-pixel margin around the glyph for the outline. Unlike the small font,
    // this one does not consult the advance table.
    DrawTextBox(cell, std::string(1, static_cast<char>(ch)), 3, 3, 26, 26, st);
    c.Draw(cell, cellX, cellY);
}

// A logo: the words with a gradient, a dark outline and a soft shadow, fitted into the box.
void Logo(Canvas& c, const std::string& text, float x, float y, float w, float h, Color top, Color bottom,
          Face face = Face::SerifBold, float outline = 3.0f) {
    TextStyle st;
    st.face = face;
    st.top = top;
    st.bottom = bottom;
    st.outline = Rgb(0x1A0F2A);
    st.outlineWidth = outline;
    st.shadow = Rgb(0x000000, 0.45f);
    st.shadowOffset = 3;
    DrawTextBox(c, text, x, y, w, h, st);
}

}  // namespace

void AddTextPictures(Painters& P) {
    P.Add("gfx/font16.dds", [](Canvas& c) {
        TextStyle a = StyleA(), b = StyleB();
        // Sixteen glyphs to a row, with the second style eight rows lower: 'A', code 65, lands at
        // (16, 64) and again at (16, 192).
        for (int ch = 0; ch < 128; ++ch) {
            Glyph16(c, ch, (ch % 16) * 16, (ch / 16) * 16, a);
            Glyph16(c, ch, (ch % 16) * 16, (ch / 16 + 8) * 16, b);
        }
    });
    P.Add("gfx/font.tga", [](Canvas& c) {
        TextStyle a = StyleA(), b = StyleB();
        // These cells are twice as large, so the outline is widened too.
        a.outlineWidth = b.outlineWidth = 1.8f;
        for (int ch = 0; ch < 128; ++ch) {
            Glyph32(c, ch, (ch % 16) * 32, (ch / 16) * 32, a);
            Glyph32(c, ch, (ch % 16) * 32, (ch / 16 + 8) * 32, b);
        }
    });
    P.Add("gfx/number.tga", [](Canvas& c) {
        TextStyle st = StyleA();
        st.bottom = Rgb(0xFFD870);
        // A digit's cell starts at its value times 13, with no gap between cells: 7 starts at
        // column 91.
        for (int d = 0; d < 10; ++d) DrawTextBox(c, std::string(1, static_cast<char>('0' + d)), d * 13, 0, 13, 16, st);
    });
    P.Add("gfx/frame/ManaGaugeNum.tga", [](Canvas& c) {
        TextStyle st = StyleA();
        st.top = Rgb(0xE0FFFF);
        st.bottom = Rgb(0x60C8FF);
        st.outlineWidth = 1.6f;
        // Cells are 24 wide, with the digit in a 16-pixel box that leaves 4 pixels free on both
        // sides.
        for (int d = 0; d < 10; ++d) DrawTextBox(c, std::string(1, static_cast<char>('0' + d)), d * 24 + 4, 2, 16, 20, st);
    });
    P.Add("gfx/stage.tga", [](Canvas& c) {
        TextStyle st = StyleB();
        st.outlineWidth = 1.6f;
        // Only 0 to 5 are drawn. The digits take rows 0 to 27, the rule below them rows 29 and 30,
        // and the word starts at row 32.
        for (int d = 0; d < 6; ++d) DrawTextBox(c, std::string(1, static_cast<char>('0' + d)), d * 24, 0, 24, 28, st);
        for (int x = 0; x < 155; ++x)
            for (int y = 29; y < 31; ++y) c.Set(x, y, WithAlpha(Mix(Rgb(0xFFF4A0), Rgb(0xFF9A30), x / 154.0f), 1.0f));
        const char* word = "STAGE";
        // The letters are fitted one by one into 24-pixel cells like those of the digits, instead
        // of being set as one word.
        for (int k = 0; k < 5; ++k) DrawTextBox(c, std::string(1, word[k]), k * 24, 32, 24, 32, st);
    });
    P.Add("gfx/mess.tga", [](Canvas& c) {
        Logo(c, "STAGE CLEAR", 0, 96, 173, 32, Rgb(0xFFFFE0), Rgb(0xFFB040), Face::SansBold, 2.0f);
    });
    P.Add("gfx/ranking.tga", [](Canvas& c) {
        Logo(c, "RANKING", 0, 0, 183, 28, Rgb(0xFFFFFF), Rgb(0xA0C0FF), Face::SansBold, 2.0f);
    });
    P.Add("gfx/select/GameLevel.tga", [](Canvas& c) {
        Logo(c, "GAME LEVEL", 0, 0, 355, 54, Rgb(0xFFFFFF), Rgb(0xFFB0D8), Face::SansBold, 2.5f);
    });
    P.Add("gfx/select/PlayerSelect.tga", [](Canvas& c) {
        Logo(c, "PLAYER SELECT", 0, 0, 447, 54, Rgb(0xFFFFFF), Rgb(0xB0E0FF), Face::SansBold, 2.5f);
    });
    P.Add("gfx/logo/nivorashot.tga", [](Canvas& c) {
        Logo(c, "NIVORASHOT", 4, 2, 492, 75, Rgb(0xFFF0FA), Rgb(0xE8507A));
    });
    P.Add("gfx/logo/nivorashot_div.tga", [](Canvas& c) {
        const char* word = "NIVORASHOT";
        // One letter per 64-pixel cell with a 4-pixel margin, so the fourth letter's box starts at
        // column 196. The loop count must match the length of the word.
        for (int i = 0; i < 10; ++i)
            Logo(c, std::string(1, word[i]), i * 64 + 4, 4, 56, 56, Rgb(0xFFF0FA), Rgb(0xE8507A));
    });
    P.Add("gfx/logo/brevalic.tga", [](Canvas& c) {
        // The sub-logo, drawn over the title logo: clear where the title stands (its middle
        // rows), the subtitle in the band below it, left of the version number.
        Logo(c, "Brevalic Night", 96, 100, 230, 34, Rgb(0xFFF6C0), Rgb(0xF6A030));
    });
    P.Add("gfx/logo/presents.tga", [](Canvas& c) {
        Logo(c, "presents", 4, 2, 200, 48, Rgb(0xFFFFFF), Rgb(0xD0D0E0), Face::Sans, 1.5f);
    });
    P.Add("gfx/logo/tolvenmark.tga", [](Canvas& c) {
        // The emblem's disc ends at column 123, clear of the text, which starts at 140.
        c.Fill(Circle({67, 67}, 56), {Rgb(0x3FB8E8), Rgb(0x10304A), 3.0f, 0.6f, 0.4f});
        c.Fill(Polygon({{67, 25}, {104, 90}, {30, 90}}), {Rgb(0xFFFFFF), Rgb(0x10304A), 2.5f, 0.3f, 0});
        Logo(c, "TOLVEN WORKS", 140, 24, 480, 86, Rgb(0xFFFFFF), Rgb(0xA8E0FF), Face::SansBold, 2.5f);
    });
    P.Add("gfx/logo/gameover.tga", [](Canvas& c) {
        Logo(c, "GAME OVER", 8, 8, 496, 112, Rgb(0xFFE0E0), Rgb(0xB01830));
    });
    P.Add("gfx/demo2_label.tga", [](Canvas& c) {
        c.Each([](int x, int y, Color) {
            // Full strength on row 54 and nothing at rows 0 and 108; the sides fade over 80
            // pixels.
            float e = Clamp01(1.0f - std::fabs(y - 54) / 54.0f);
            float side = Clamp01(std::min(x, 639 - x) / 80.0f);
            // The square root widens the solid middle of the band: a strength of 0.25 still gives
            // half the opacity.
            return WithAlpha(Mix(Rgb(0x201040), Rgb(0x5A3080), e), std::pow(e, 0.5f) * side * 0.9f);
        });
        // The text box covers rows 20 to 87, centred on the band, and is drawn after it so the
        // letters stay on top.
        Logo(c, "To the Moonlit Sea", 40, 20, 560, 68, Rgb(0xFFFFFF), Rgb(0xC0D8FF));
    });
}

}  // namespace assetgen
