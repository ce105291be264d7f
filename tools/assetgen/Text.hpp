#pragma once
// Text from the DejaVu faces through FreeType: coverage masks and styled stamping onto a canvas.
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.hpp"

namespace assetgen {

enum class Face { Sans, SansBold, SerifBold };

// A coverage mask with the pen origin (left end of the baseline) at (originX, originY).
struct Mask {
    int width = 0, height = 0;
    int originX = 0, originY = 0;
    float advance = 0;
    std::vector<float> cover;
    float At(int x, int y) const {
        return (x < 0 || y < 0 || x >= width || y >= height) ? 0.0f : cover[static_cast<size_t>(y) * width + x];
    }
    // The tight box of the inked pixels (empty masks give zeros).
    void Ink(int& x0, int& y0, int& x1, int& y1) const;
};

// xScale squeezes or widens the glyphs horizontally.
Mask RenderText(Face face, const std::string& text, float pixelSize, float xScale = 1.0f);

struct TextStyle {
    Face face = Face::SansBold;
    Color top = Rgb(0xFFFFFF);
    Color bottom = Rgb(0xC8D8FF);
    Color outline = Rgb(0x1A1230);
    float outlineWidth = 1.5f;
    Color shadow = Rgb(0x000000, 0.0f);  // drop shadow (alpha 0 for none)
    int shadowOffset = 2;
};

// Draws the mask with its top-left at (x, y): shadow, outline, then the fill running from top to bottom colour.
void Stamp(Canvas& c, const Mask& m, int x, int y, const TextStyle& style);
// Fits the text into the box (largest size that fits, squeezing up to 70 % horizontally) and centres its ink there.
void DrawTextBox(Canvas& c, const std::string& text, float x, float y, float w, float h, const TextStyle& style);

}  // namespace assetgen
