/*
 * Lays out the manifest pictures in rows on one sheet and returns it as a PNG. A first pass over
 * the table assigns each entry a slot, because the sheet height must be known before the canvas is
 * created. A second pass paints checkerboard, picture, rectangles and label into those slots. Both
 * passes and the argument share the manifest order, so pictures must hold at least kPictureCount
 * elements.
 */
#include "tools/assetgen/ContactSheet.hpp"

#include <algorithm>

#include "tools/assetgen/Canvas.hpp"
#include "tools/assetgen/Manifest.hpp"
#include "tools/assetgen/Text.hpp"

namespace assetgen {

Bytes MakeContactSheet(const std::vector<std::vector<uint8_t>>& pictures) {
    const int sheetWidth = 2400, gap = 10, label = 14;
    struct Slot {
        int x, y;
        float k;
    };
    std::vector<Slot> slots;
    int x = gap, y = gap, rowHeight = 0;
    for (const PictureEntry& e : kPictures) {
        // Pictures over 400 pixels on either side are halved: 640x480 takes 320x240 plus the label
        // strip.
        float k = std::max(e.width, e.height) > 400 ? 0.5f : 1.0f;
        // At least 120 wide, which leaves room for the name under small pictures.
        int w = std::max(static_cast<int>(e.width * k), 120), h = static_cast<int>(e.height * k) + label;
        if (x + w + gap > sheetWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        slots.push_back({x, y, k});
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
    }
    int sheetHeight = y + rowHeight + gap;
    Canvas sheet(sheetWidth, sheetHeight);
    sheet.Clear(Rgb(0x303038));
    const Color rectColors[4] = {Rgb(0x00FF66), Rgb(0xFF3366), Rgb(0x33CCFF), Rgb(0xFFCC00)};
    TextStyle labelStyle;
    labelStyle.face = Face::Sans;
    labelStyle.top = labelStyle.bottom = Rgb(0xE0E0E0);
    labelStyle.outlineWidth = 0;
    for (int i = 0; i < kPictureCount; ++i) {
        const PictureEntry& e = kPictures[i];
        const Slot& s = slots[static_cast<size_t>(i)];
        int w = static_cast<int>(e.width * s.k), h = static_cast<int>(e.height * s.k);
        for (int yy = 0; yy < h; ++yy)
            for (int xx = 0; xx < w; ++xx)
                sheet.Set(s.x + xx, s.y + yy, ((xx / 8 + yy / 8) % 2) ? Rgb(0x8A8A94) : Rgb(0x6A6A74));
        Canvas pic(e.width, e.height);
        const auto& rgba = pictures[static_cast<size_t>(i)];
        // A buffer of the wrong size is not read; its slot then shows only the checkerboard,
        // rectangles and name.
        if (rgba.size() == static_cast<size_t>(e.width) * e.height * 4)
            for (int yy = 0; yy < e.height; ++yy)
                for (int xx = 0; xx < e.width; ++xx) {
                    const uint8_t* p = &rgba[(static_cast<size_t>(yy) * e.width + xx) * 4];
                    pic.Set(xx, yy, Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
                }
        if (s.k == 1.0f) sheet.Draw(pic, s.x, s.y);
        else sheet.DrawScaled(pic, s.x, s.y, s.k);
        int n = 0;
        for (const Rect& r : ParseRects(e.rects)) {
            Color c = rectColors[n++ % 4];
            int l = s.x + static_cast<int>(r.left * s.k), t = s.y + static_cast<int>(r.top * s.k);
            // Right and bottom are exclusive, so the last covered pixel is one less.
            int rr = s.x + static_cast<int>(r.right * s.k) - 1, b = s.y + static_cast<int>(r.bottom * s.k) - 1;
            for (int xx = l; xx <= rr; ++xx) {
                sheet.Blend(xx, t, c, 0.8f);
                sheet.Blend(xx, b, c, 0.8f);
            }
            for (int yy = t; yy <= b; ++yy) {
                sheet.Blend(l, yy, c, 0.8f);
                sheet.Blend(rr, yy, c, 0.8f);
            }
        }
        // Drops the leading "gfx/", which the table's picture paths share.
        std::string name = std::string(e.path).substr(4);
        Mask m = RenderText(Face::Sans, name, 11);
        Stamp(sheet, m, s.x, s.y + h + 1, labelStyle);
    }
    return EncodePng(sheet.ToRgba8(), sheetWidth, sheetHeight);
}

}  // namespace assetgen
