/*
 * Paints anti-aliased shapes into a float RGBA picture and hands it out as 8-bit pixels. A shape
 * function returns a distance function with a bounding box in local units; a fill maps that box
 * through the current placement to a pixel range, maps each pixel centre back to local units and
 * turns the distance there into coverage for Blend. The placement must therefore be set before a
 * shape is drawn, while pixel calls such as Draw and VerticalGradient ignore it. Colours are
 * stored unpremultiplied. The noise functions stand apart and depend on nothing but their
 * arguments.
 */
#include "tools/assetgen/Canvas.hpp"

#include <algorithm>

namespace assetgen {

Shape Circle(Vec c, float r) {
    return {[c, r](Vec p) { return Length(p - c) - r; }, c.x - r, c.y - r, c.x + r, c.y + r};
}

Shape Ellipse(Vec c, float rx, float ry, float angle) {
    // The larger radius on both axes keeps the box valid at any angle.
    float m = std::max(rx, ry);
    return {[c, rx, ry, angle](Vec p) {
                Vec q = Rotate(p - c, -angle);
                // k is 1 on the edge, so q / k is the edge point on the same ray. With rx 4, ry 2
                // and q (6, 0), k is 1.5, the radius 4 and the distance 2.
                float k = Length({q.x / rx, q.y / ry});
                // Scaled by the local radius: close enough to a true distance for the edge and outline.
                float r = k > 0 ? Length({q.x / k, q.y / k}) : std::min(rx, ry);
                return (k - 1.0f) * r;
            },
            c.x - m, c.y - m, c.x + m, c.y + m};
}

Shape Box(Vec c, float hw, float hh, float round, float angle) {
    float m = Length({hw, hh});
    return {[c, hw, hh, round, angle](Vec p) {
                Vec q = Rotate(p - c, -angle);
                // The box is shrunk by round here and grown back by the final subtraction. At the
                // centre of a box with half sizes 10 and 5 and round 2, dx is -8 and dy -3, which
                // gives -3 - 2 = -5.
                float dx = std::fabs(q.x) - (hw - round), dy = std::fabs(q.y) - (hh - round);
                float out = Length({std::max(dx, 0.0f), std::max(dy, 0.0f)});
                return out + std::min(std::max(dx, dy), 0.0f) - round;
            },
            c.x - m, c.y - m, c.x + m, c.y + m};
}

Shape Capsule(Vec a, Vec b, float r) { return Tapered(a, b, r, r); }

Shape Tapered(Vec a, Vec b, float ra, float rb) {
    float m = std::max(ra, rb);
    return {[a, b, ra, rb](Vec p) {
                Vec pa = p - a, ba = b - a;
                float len2 = Dot(ba, ba);
                // Equal end points would divide by zero; h = 0 leaves a circle of radius ra.
                float h = len2 > 0 ? Clamp01(Dot(pa, ba) / len2) : 0.0f;
                return Length(pa - ba * h) - (ra + (rb - ra) * h);
            },
            std::min(a.x, b.x) - m, std::min(a.y, b.y) - m, std::max(a.x, b.x) + m, std::max(a.y, b.y) + m};
}

// Needs at least one point, since v[0] is read unconditionally. The nearest edge gives the
// distance, and the sign flips at each edge crossing, so the winding direction does not matter.
Shape Polygon(std::vector<Vec> v) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec p : v) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {[v](Vec p) {
                float d = Dot(p - v[0], p - v[0]);
                float s = 1.0f;
                for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                    Vec e = v[j] - v[i], w = p - v[i];
                    float h = Clamp01(Dot(w, e) / std::max(Dot(e, e), 1e-9f));
                    Vec b = w - e * h;
                    d = std::min(d, Dot(b, b));
                    // The y test is half-open, so a ray through a vertex is not miscounted by the
                    // two edges that share it.
                    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
                }
                return s * std::sqrt(d);
            },
            x0, y0, x1, y1};
}

Shape Ring(Vec c, float r, float half) {
    return {[c, r, half](Vec p) { return std::fabs(Length(p - c) - r) - half; }, c.x - r - half, c.y - r - half,
            c.x + r + half, c.y + r + half};
}

Shape Union(Shape a, Shape b) {
    Shape s{nullptr, std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    s.dist = [da = a.dist, db = b.dist](Vec p) { return std::min(da(p), db(p)); };
    return s;
}

Shape Subtract(Shape a, Shape b) {
    // Cutting cannot enlarge a, so its box still holds.
    Shape s{nullptr, a.x0, a.y0, a.x1, a.y1};
    s.dist = [da = a.dist, db = b.dist](Vec p) { return std::max(da(p), -db(p)); };
    return s;
}

Shape Intersect(Shape a, Shape b) {
    Shape s{nullptr, std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    s.dist = [da = a.dist, db = b.dist](Vec p) { return std::max(da(p), db(p)); };
    return s;
}

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, Color{0, 0, 0, 0}) {}

Color Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
    return px_[static_cast<size_t>(y) * w_ + x];
}

void Canvas::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<size_t>(y) * w_ + x] = c;
}

void Canvas::Clear(Color c) { std::fill(px_.begin(), px_.end(), c); }

void Canvas::Blend(int x, int y, Color c, float cov) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float a = Clamp01(c.a * cov);
    if (a <= 0) return;
    Color& d = px_[static_cast<size_t>(y) * w_ + x];
    // Colours are weighted by alpha and divided by the result alpha. Red at 0.5 over opaque blue
    // gives 0.5 red and 0.5 blue; over an empty pixel it stays pure red with alpha 0.5.
    float oa = a + d.a * (1 - a);
    if (oa <= 0) {
        d = {0, 0, 0, 0};
        return;
    }
    d.r = (c.r * a + d.r * d.a * (1 - a)) / oa;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / oa;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / oa;
    d.a = oa;
}

Vec Canvas::ToLocal(float px, float py) const {
    // Undoes the steps of Bounds in reverse order, the mirror last because it is applied first
    // there. The scale must not be 0.
    Vec q = Rotate(Vec{px, py} - place_.origin, -place_.angle) * (1.0f / place_.scale);
    if (place_.mirror) q.x = -q.x;
    return q;
}

// Gives an inclusive pixel range, grown by grow pixels and clipped to the canvas. All four corners
// are mapped because a rotated box can have its extremes at any of them. A shape wholly outside
// yields an empty range, so the caller's loops do not run.
void Canvas::Bounds(const Shape& s, float grow, int& x0, int& y0, int& x1, int& y1) const {
    float bx0 = 1e9f, by0 = 1e9f, bx1 = -1e9f, by1 = -1e9f;
    Vec corners[4] = {{s.x0, s.y0}, {s.x1, s.y0}, {s.x0, s.y1}, {s.x1, s.y1}};
    for (Vec c : corners) {
        Vec q = c;
        if (place_.mirror) q.x = -q.x;
        Vec p = place_.origin + Rotate(q * place_.scale, place_.angle);
        bx0 = std::min(bx0, p.x);
        by0 = std::min(by0, p.y);
        bx1 = std::max(bx1, p.x);
        by1 = std::max(by1, p.y);
    }
    x0 = std::max(0, static_cast<int>(std::floor(bx0 - grow)));
    y0 = std::max(0, static_cast<int>(std::floor(by0 - grow)));
    x1 = std::min(w_ - 1, static_cast<int>(std::ceil(bx1 + grow)));
    y1 = std::min(h_ - 1, static_cast<int>(std::ceil(by1 + grow)));
}

void Canvas::FillWith(const Shape& s, const std::function<Color(Vec, float)>& paint) {
    int x0, y0, x1, y1;
    Bounds(s, 3, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Vec q = ToLocal(x + 0.5f, y + 0.5f);
            float d = s.dist(q) * place_.scale;
            // The distance is in pixels by now, so the edge fades over one pixel: -0.5 gives full
            // coverage, 0 half and 0.5 none.
            float cov = Clamp01(0.5f - d);
            if (cov <= 0) continue;
            Blend(x, y, paint(q, d), cov);
        }
}

void Canvas::Fill(const Shape& s, const Paint& p) {
    float cx = (s.x0 + s.x1) * 0.5f, cy = (s.y0 + s.y1) * 0.5f;
    // At least 1, so that a shape without extent does not divide by zero.
    float rad = std::max(1.0f, std::max(s.x1 - s.x0, s.y1 - s.y0) * 0.5f);
    float ow = p.outlineWidth;
    float sc = place_.scale;
    bool mirrored = place_.mirror;
    float ang = place_.angle;
    FillWith(s, [&](Vec q, float d) {
        // Light from the upper left of the picture, whatever the placement.
        Vec rel = Vec{q.x - cx, q.y - cy} * (1.0f / rad);
        if (mirrored) rel.x = -rel.x;
        // Mirror first, then rotation, as in Bounds, brings the offset into picture orientation
        // without the scale.
        rel = Rotate(rel, ang);
        float t = -(rel.x * 0.55f + rel.y * 0.83f);
        // 0 at the edge and 1 deep inside. With rad 20 and scale 1 the darker rim is 20 * 0.35 + 1
        // = 8 pixels wide.
        float depth = Clamp01(-d / (rad * sc * 0.35f + 1.0f));
        float k = 1.0f + p.shade * (0.55f * t - 0.35f * (1.0f - depth));
        Color c = Scale(p.fill, std::max(0.2f, k));
        float hl = Clamp01(1.0f - Length(rel - Vec{-0.35f, -0.45f}) * 2.6f) * p.gloss;
        c = Mix(c, Color{1, 1, 1, c.a}, hl);
        c.a = p.fill.a;
        if (ow > 0) {
            // The outline lies inside the edge, so it does not enlarge the shape. With width 1.5,
            // d = -1 gives 0 (all outline) and d = -2 gives 1 (all fill).
            float inner = Clamp01(0.5f - (d + ow));
            c = Mix(WithAlpha(p.outline, p.outline.a), c, inner);
        }
        return c;
    });
}

void Canvas::FillFlat(const Shape& s, Color c) {
    FillWith(s, [c](Vec, float) { return c; });
}

// Unlike the outline of Fill, this stroke is centred on the edge, half of it outside, which is why
// the bounds grow with the width.
void Canvas::Outline(const Shape& s, Color c, float width) {
    int x0, y0, x1, y1;
    Bounds(s, width + 3, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Vec q = ToLocal(x + 0.5f, y + 0.5f);
            float d = std::fabs(s.dist(q) * place_.scale) - width * 0.5f;
            float cov = Clamp01(0.5f - d);
            if (cov > 0) Blend(x, y, c, cov);
        }
}

void Canvas::Glow(Vec c, float r, Color col, float power) {
    Shape s = Circle(c, r);
    float sc = place_.scale;
    FillWith(s, [&](Vec q, float) {
        // With r 10 and power 2, a point 5 from the centre gets 0.5 squared, a quarter of the
        // alpha. r is in local units and must not be 0.
        float t = Clamp01(1.0f - Length(q - c) / r);
        (void)sc;
        return WithAlpha(col, col.a * std::pow(t, power));
    });
}

void Canvas::VerticalGradient(int y0, int y1, Color top, Color bottom) {
    for (int y = std::max(0, y0); y < std::min(h_, y1); ++y) {
        // y1 is exclusive, so the last row, y1 - 1, gets exactly the bottom colour. The ratio uses
        // the unclipped y0, so a gradient that starts above the canvas keeps its slope. A single
        // row would divide by zero and takes the top colour.
        float t = y1 > y0 + 1 ? static_cast<float>(y - y0) / static_cast<float>(y1 - y0 - 1) : 0.0f;
        Color c = Mix(top, bottom, t);
        for (int x = 0; x < w_; ++x) Blend(x, y, c, 1.0f);
    }
}

void Canvas::Each(const std::function<Color(int, int, Color)>& f) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            Color& d = px_[static_cast<size_t>(y) * w_ + x];
            // The result replaces the pixel without blending, and pixels earlier in row order have
            // already been changed.
            d = f(x, y, d);
        }
}

void Canvas::Draw(const Canvas& src, int x, int y, float alpha) {
    for (int sy = 0; sy < src.h_; ++sy)
        for (int sx = 0; sx < src.w_; ++sx) Blend(x + sx, y + sy, src.Get(sx, sy), alpha);
}

void Canvas::DrawScaled(const Canvas& src, int x, int y, float k) {
    int dw = std::max(1, static_cast<int>(src.w_ * k)), dh = std::max(1, static_cast<int>(src.h_ * k));
    for (int dy = 0; dy < dh; ++dy)
        for (int dx = 0; dx < dw; ++dx) {
            int sx0 = static_cast<int>(dx / k), sy0 = static_cast<int>(dy / k);
            // At k = 0.5, dx = 3 averages source columns 6 and 7. When enlarging, the maximum
            // keeps at least one source pixel, which gives nearest-pixel copies. k must be
            // positive.
            int sx1 = std::max(sx0 + 1, static_cast<int>((dx + 1) / k));
            int sy1 = std::max(sy0 + 1, static_cast<int>((dy + 1) / k));
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int sy = sy0; sy < sy1 && sy < src.h_; ++sy)
                for (int sx = sx0; sx < sx1 && sx < src.w_; ++sx) {
                    Color c = src.Get(sx, sy);
                    // Weighting by alpha keeps the colour of transparent pixels from bleeding into
                    // the edges.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                    ++n;
                }
            if (n == 0 || a <= 0) continue;
            Blend(x + dx, y + dy, Color{r / a, g / a, b / a, a / n}, 1.0f);
        }
}

std::vector<uint8_t> Canvas::ToRgba8() const {
    std::vector<uint8_t> out(px_.size() * 4);
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    for (size_t i = 0; i < px_.size(); ++i) {
        const Color& c = px_[i];
        uint8_t a = q(c.a);
        // Pixels whose alpha rounds to 0 lose their colour, so no invisible values reach the file.
        out[i * 4 + 0] = a ? q(c.r) : 0;
        out[i * 4 + 1] = a ? q(c.g) : 0;
        out[i * 4 + 2] = a ? q(c.b) : 0;
        out[i * 4 + 3] = a;
    }
    return out;
}

static float Hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    // Unsigned arithmetic wraps by definition, so negative cells and overflow give the same value
    // everywhere.
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float Noise(float x, float y, int px, int py, uint32_t seed) {
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    float fx = x - xi, fy = y - yi;
    // The second modulo handles negative cells: -1 with period 4 becomes 3. Cell 4 becomes 0,
    // which joins the right edge to the left. A period of 0 or less turns wrapping off.
    auto wrap = [](int v, int p) { return p > 0 ? ((v % p) + p) % p : v; };
    int x0 = wrap(xi, px), x1 = wrap(xi + 1, px), y0 = wrap(yi, py), y1 = wrap(yi + 1, py);
    float u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
    float a = Hash(x0, y0, seed), b = Hash(x1, y0, seed), c = Hash(x0, y1, seed), d = Hash(x1, y1, seed);
    return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}

// Needs at least one octave, or the final division is 0 / 0.
float Fractal(float x, float y, int px, int py, uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Noise(x, y, px, py, seed + static_cast<uint32_t>(i) * 101u);
        norm += amp;
        x *= 2;
        y *= 2;
        // The period doubles with the frequency, so each octave still repeats over the same
        // stretch of the original coordinates.
        px *= 2;
        py *= 2;
        amp *= 0.5f;
    }
    return sum / norm;
}

}  // namespace assetgen
