/*
 * Turns strings into coverage masks with FreeType and paints them with a shadow, an outline and a
 * vertical colour gradient. DrawTextBox renders again and again with smaller settings until the
 * ink fits its box, then hands the mask to Stamp. The FreeType library and its faces are shared by
 * the whole process, so rendering runs under one lock, while stamping needs only the finished
 * mask. A font that cannot be opened ends the process; a character that cannot be loaded is
 * skipped.
 */
#include "tools/assetgen/Text.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace assetgen {

namespace {

// Covers the lazy loading and also the size, transform and glyph slot of a face, which each
// rendering changes. It must be held until the last glyph is copied.
std::mutex gFontMutex;

// Call with gFontMutex held. Opens a face on first use and keeps it for later calls.
FT_Face LoadFace(Face face) {
    static FT_Library library = nullptr;
    static FT_Face faces[3] = {nullptr, nullptr, nullptr};
    if (!library && FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "assetgen: FreeType could not start\n");
        std::exit(1);
    }
    int i = static_cast<int>(face);
    if (!faces[i]) {
        // Indexed by the enum value, so the order must match Face.
        const char* paths[3] = {NIVORA_FONT_SANS, NIVORA_FONT_SANS_BOLD, NIVORA_FONT_SERIF_BOLD};
        if (FT_New_Face(library, paths[i], 0, &faces[i]) != 0) {
            std::fprintf(stderr, "assetgen: cannot open the font %s\n", paths[i]);
            std::exit(1);
        }
    }
    return faces[i];
}

}  // namespace

// The bounds are inclusive, so the ink is x1 - x0 + 1 pixels wide. The threshold drops the
// faintest antialiasing: 5/255 is ignored, 6/255 counts. The box starts inside out so that the
// first inked pixel sets all four sides.
void Mask::Ink(int& x0, int& y0, int& x1, int& y1) const {
    x0 = width;
    y0 = height;
    x1 = -1;
    y1 = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (cover[static_cast<size_t>(y) * width + x] > 0.02f) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) x0 = y0 = x1 = y1 = 0;
}

Mask RenderText(Face face, const std::string& text, float pixelSize, float xScale) {
    std::lock_guard<std::mutex> lock(gFontMutex);
    FT_Face f = LoadFace(face);
    // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is a pixel: 20 pixels become
    // 1280.
    FT_Set_Char_Size(f, 0, static_cast<FT_F26Dot6>(pixelSize * 64.0f), 72, 72);
    // Matrix entries are 16.16 fixed point, where 0x10000 is 1.0. The transform stays on the
    // shared face until it is reset after the loop.
    FT_Matrix m{static_cast<FT_Fixed>(xScale * 65536.0f), 0, 0, 0x10000};
    FT_Set_Transform(f, &m, nullptr);
    struct Glyph {
        int left, top, w, h;
        float pen;
        std::vector<float> cover;
    };
    std::vector<Glyph> glyphs;
    float pen = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // Each byte is used as one character code; unsigned keeps bytes above 127 from turning
    // negative.
    for (unsigned char ch : text) {
        if (FT_Load_Char(f, ch, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) continue;
        FT_GlyphSlot g = f->glyph;
        // The next FT_Load_Char overwrites the glyph slot, so the bitmap has to be copied.
        Glyph gl{g->bitmap_left, g->bitmap_top, static_cast<int>(g->bitmap.width), static_cast<int>(g->bitmap.rows), pen, {}};
        gl.cover.resize(static_cast<size_t>(gl.w) * gl.h);
        for (int y = 0; y < gl.h; ++y)
            for (int x = 0; x < gl.w; ++x)
                gl.cover[static_cast<size_t>(y) * gl.w + x] = g->bitmap.buffer[y * g->bitmap.pitch + x] / 255.0f;
        // Only the drawing position is rounded down; pen keeps its fraction, so errors don't add
        // up. Advances of 10.4 place glyphs at 0, 10, 20 and 31.
        int px = static_cast<int>(std::floor(pen));
        minX = std::min(minX, px + gl.left);
        maxX = std::max(maxX, px + gl.left + gl.w);
        // bitmap_top counts upwards from the baseline while mask rows count downwards, hence the
        // minus sign.
        minY = std::min(minY, -gl.top);
        maxY = std::max(maxY, -gl.top + gl.h);
        pen += static_cast<float>(g->advance.x) / 64.0f;
        glyphs.push_back(std::move(gl));
    }
    FT_Set_Transform(f, nullptr, nullptr);
    Mask mask;
    // Lets trailing spaces, which have no ink, still widen the mask.
    maxX = std::max(maxX, static_cast<int>(std::ceil(pen)));
    mask.width = maxX - minX;
    mask.height = std::max(1, maxY - minY);
    mask.originX = -minX;
    mask.originY = -minY;
    mask.advance = pen;
    mask.cover.assign(static_cast<size_t>(mask.width) * mask.height, 0.0f);
    for (const Glyph& gl : glyphs) {
        int ox = static_cast<int>(std::floor(gl.pen)) + gl.left + mask.originX;
        int oy = mask.originY - gl.top;
        for (int y = 0; y < gl.h; ++y)
            for (int x = 0; x < gl.w; ++x) {
                int mx = ox + x, my = oy + y;
                if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height) continue;
                float& d = mask.cover[static_cast<size_t>(my) * mask.width + mx];
                d = std::min(1.0f, d + gl.cover[static_cast<size_t>(y) * gl.w + x]);
            }
    }
    return mask;
}

void Stamp(Canvas& c, const Mask& m, int x, int y, const TextStyle& s) {
    int r = static_cast<int>(std::ceil(s.outlineWidth));
    int ink0x, ink0y, ink1x, ink1y;
    m.Ink(ink0x, ink0y, ink1x, ink1y);
    float span = std::max(1, ink1y - ink0y);
    // Takes the strongest coverage within a disc, weighted down at its rim. For outline width 1.5,
    // a neighbour at distance 1 counts fully, a diagonal one by about 0.59 and one at distance 2
    // not at all.
    auto dilated = [&](int mx, int my) {
        if (r <= 0) return 0.0f;
        float best = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                float dist = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                if (dist > s.outlineWidth + 0.5f) continue;
                float w = Clamp01(s.outlineWidth + 0.5f - dist);
                best = std::max(best, m.At(mx + dx, my + dy) * w);
            }
        return best;
    };
    // The shadow gets a full pass of its own first; in a shared loop, later shadow pixels would
    // cover outline and fill already drawn.
    for (int my = -r - s.shadowOffset; my < m.height + r + s.shadowOffset; ++my)
        for (int mx = -r - s.shadowOffset; mx < m.width + r + s.shadowOffset; ++mx) {
            if (s.shadow.a > 0) {
                float sh = std::max(m.At(mx - s.shadowOffset, my - s.shadowOffset),
                                    dilated(mx - s.shadowOffset, my - s.shadowOffset));
                if (sh > 0) c.Blend(x + mx, y + my, s.shadow, sh);
            }
        }
    for (int my = -r; my < m.height + r; ++my)
        for (int mx = -r; mx < m.width + r; ++mx) {
            float o = dilated(mx, my);
            if (o > 0) c.Blend(x + mx, y + my, s.outline, o);
            float f = m.At(mx, my);
            if (f > 0) {
                // The gradient spans the ink rather than the mask, so empty rows don't use up part
                // of it.
                float t = Clamp01((my - ink0y) / span);
                c.Blend(x + mx, y + my, Mix(s.top, s.bottom, t), f);
            }
        }
}

void DrawTextBox(Canvas& c, const std::string& text, float x, float y, float w, float h, const TextStyle& s) {
    float pad = s.outlineWidth + 1;
    float size = h;
    Mask m;
    float xs = 1.0f;
    for (int iter = 0; iter < 40; ++iter) {
        m = RenderText(s.face, text, size, xs);
        int x0, y0, x1, y1;
        m.Ink(x0, y0, x1, y1);
        float iw = x1 - x0 + 1 + 2 * pad, ih = y1 - y0 + 1 + 2 * pad;
        if (ih > h) {
            // Height is settled before width. The extra 2 % helps the next round land inside
            // despite pixel rounding.
            size *= h / ih * 0.98f;
            continue;
        }
        if (iw > w) {
            // Narrows the glyphs before shrinking them: w = 100 and iw = 120 give xs = 0.83. Once
            // xs is at or below 0.72, only the size is reduced.
            if (xs > 0.72f) {
                xs = std::max(0.7f, xs * w / iw);
                continue;
            }
            size *= w / iw * 0.98f;
            continue;
        }
        break;
    }
    int x0, y0, x1, y1;
    m.Ink(x0, y0, x1, y1);
    // Subtracting x0 turns the ink position into a mask position. In a box 100 wide at x = 0, ink
    // from column 3 to 62 gives 20 - 3 = 17, so the ink starts at 20.
    int px = static_cast<int>(std::lround(x + (w - (x1 - x0 + 1)) * 0.5f)) - x0;
    int py = static_cast<int>(std::lround(y + (h - (y1 - y0 + 1)) * 0.5f)) - y0;
    Stamp(c, m, px, py, s);
}

}  // namespace assetgen
