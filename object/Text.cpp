/*
 * Turns characters into cells of the two shared font images and draws them as proportional text,
 * single large characters, fixed-pitch text or a ring. The public string and character functions
 * are thin wrappers that pick a style for DrawProportional or DrawLarge. Each drawing path looks
 * the font up anew and draws nothing while the game or its resources are absent.
 */
#include "object/Text.hpp"

#include "lib/CommonResources.hpp"
#include "object/GameServices.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/Image.hpp"

#include <cmath>

namespace {

// The character code when the byte has a cell in the fonts, otherwise -1.
int Code(char c) {
    // Plain char may be signed: without the cast a byte such as 0xE9 could turn negative, pass the
    // test below and index the font tables out of range.
    const int code = static_cast<unsigned char>(c);
    return code < 128 ? code : -1;
}

Image* SmallFont() { return theGame && theGame->resources ? &theGame->resources->font16 : nullptr; }
Image* LargeFont() { return theGame && theGame->resources ? &theGame->resources->font : nullptr; }

void DrawProportional(int x, int y, const char* text, float alpha, bool second) {
    if (!text || !*text) return;
    Image* font = SmallFont();
    if (!font) return;
    int advance = 0;
    for (const char* p = text; *p; ++p) {
        const int c = Code(*p);
        if (c < 0) continue;
        // The cell and scale are set on the shared font image itself and stay there after the
        // call, so both scales are set again for each character.
        font->SetRect(SmallFontCell(c, second));
        // Half the character's width and half the 16-pixel cell turn the top-left point into a
        // centre.
        const float cx = static_cast<float>(x + advance + FontCharWidth[c] / 2);
        const float cy = static_cast<float>(y + 8 + FontCharBaseline[c]);
        font->scaleX = 1.0f;
        font->scaleY = 1.0f;
        font->Draw(cx, cy, alpha, 0.0f, 1);
        advance += FontCharWidth[c];
    }
}

void DrawLarge(int x, int y, float alpha, float scale, char ch, bool second) {
    const int c = Code(ch);
    Image* font = LargeFont();
    DxGraphics* graphics = DxGraphics::Instance();
    if (c < 0 || !font || !graphics) return;
    const RECT cell = LargeFontCell(c, second);
    graphics->DrawImage(x, y, font, &cell, alpha, scale, 0.0f, 1);
}

} // namespace

// For 'A' (65), column 1 and row 4 give {16, 64, 32, 80}; the second style adds 8 rows, so top and
// bottom become 192 and 208.
RECT SmallFontCell(int c, bool second) {
    const int column = c % 16;
    const int row = c / 16 + (second ? 8 : 0);
    return RECT{column * 16, row * 16, column * 16 + 16, row * 16 + 16};
}

// Two pixels are trimmed from every side of the cell: 'A' gives {34, 130, 62, 158}.
RECT LargeFontCell(int c, bool second) {
    const int column = c % 16;
    const int row = c / 16 + (second ? 8 : 0);
    return RECT{column * 32 + 2, row * 32 + 2, column * 32 + 30, row * 32 + 30};
}

void DrawString(int x, int y, const char* text, float alpha) { DrawProportional(x, y, text, alpha, false); }

void DrawStringAlt(int x, int y, const char* text, float alpha) { DrawProportional(x, y, text, alpha, true); }

void DrawFontChar(int x, int y, float alpha, float scale, char c) { DrawLarge(x, y, alpha, scale, c, false); }

void DrawFontCharAlt(int x, int y, float alpha, float scale, char c) { DrawLarge(x, y, alpha, scale, c, true); }

void DrawStringFixed(float x, float y, const char* text, int z, float angleY) {
    if (!text || !*text) return;
    Image* font = SmallFont();
    DxGraphics* graphics = DxGraphics::Instance();
    if (!font || !graphics) return;
    int place = 0; // a byte without a cell takes no place
    for (const char* p = text; *p; ++p) {
        const int c = Code(*p);
        if (c < 0) continue;
        const RECT cell = SmallFontCell(c, false);
        // Centres lie 12 pixels apart, starting 8 pixels in: x + 8, x + 20, x + 32.
        const float px = x + static_cast<float>(12 * place) + 8.0f;
        const float py = y + 8.0f;
        graphics->DrawImage3D(px, py, z, 1.0f, 1.0f, 0.0f, angleY, 0.0f, font, &cell, 1);
        ++place;
    }
}

void DrawCharRing(int x, int y, const char* glyphs, float roll, float rotation, int selected, int letters,
                  bool active, float scale) {
    constexpr float kPi = 3.14159265f;
    Image* font = SmallFont();
    DxGraphics* graphics = DxGraphics::Instance();
    if (!glyphs || !font || !graphics) return;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // The alphabets hold 40 characters; a shorter text ends the ring early rather than reading past it.
    for (int i = 0; i < 40 && glyphs[i]; ++i) {
        // Forty steps of pi/20 make one full turn. With rotation 0, character 10 gets -pi/2, which
        // the next line moves to 3pi/2.
        float a = rotation - static_cast<float>(i) * kPi / 20.0f;
        if (a <= 0.0f) a += 2.0f * kPi;
        // The cosine maps to an alpha of 1.0 at angle 0 and 0.1 half a turn away.
        float glyphAlpha = (std::cos(a) + 1.0f) * 0.45f + 0.1f;
        float glyphScale = 2.0f;
        if (active) {
            if (i == selected) glyphScale = 2.5f;
            // With three letters entered, all but the last two of the 40 places are dimmed.
            if (letters == 3 && i <= 37) glyphAlpha = glyphAlpha * 0.5f;
        } else {
            glyphAlpha = glyphAlpha * 0.6f;
        }
        glyphScale = glyphScale * scale;
        const int c = Code(glyphs[i]);
        // The angle comes from i, so a skipped byte leaves a gap here instead of closing up as in
        // DrawStringFixed.
        if (c < 0) continue;
        const RECT cell = SmallFontCell(c, false);
        graphics->DrawImage3D(fx, fy, -100, glyphAlpha, glyphScale, roll, a, 0.0f, font, &cell, 1);
    }
}
