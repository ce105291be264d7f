#pragma once
// Text in the game's two bitmap fonts, both held by the shared bank: the proportional font of
// 16×16 cells ("gfx/font16.dds") and the large font of 32×32 cells ("gfx/font.tga"), each in two
// styles (rows 0 to 7, and rows 8 to 15 for the second style). Character c sits at column c mod 16
// and row c / 16 of its style. Only 7-bit characters have cells: any other byte draws nothing and
// moves nothing on.
#include "lib/Rect.hpp"
#include "object/FontTables.hpp"

#include <cstdint>

// The 16×16 cell of character c in the proportional font; `second` picks the second style.
RECT SmallFontCell(int c, bool second);
// The inner 28×28 of character c's 32×32 cell in the large font.
RECT LargeFontCell(int c, bool second);

// Proportional text with its top-left at (x, y).
void DrawString(int x, int y, const char* text, float alpha);
void DrawStringAlt(int x, int y, const char* text, float alpha);

// One large character centred at (x, y).
void DrawFontChar(int x, int y, float alpha, float scale, char c);
void DrawFontCharAlt(int x, int y, float alpha, float scale, char c);

// Proportional text at a fixed 12-pixel pitch, each character turned about its vertical axis by
// angleY at depth z.
void DrawStringFixed(float x, float y, const char* text, int z, float angleY);

// The name entry's dial: the 40 characters of `glyphs` on a ring about (x, y), turned by
// `rotation`, the whole ring tilted by `roll`.
void DrawCharRing(int x, int y, const char* glyphs, float roll, float rotation, int selected, int letters,
                  bool active, float scale);
