#pragma once
// A small painter for the stand-in pictures: shapes given as signed distance functions, filled
// with soft shading and an outline, glows, gradients and noise, all in float RGBA.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

constexpr float kPi = 3.14159265358979f;

struct Vec {
    float x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float s) { return {a.x * s, a.y * s}; }
inline float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec a) { return std::sqrt(Dot(a, a)); }
inline Vec Rotate(Vec a, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};
inline Color Rgb(int hex, float a = 1.0f) {
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
}
inline Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color Scale(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
inline Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Smooth(float e0, float e1, float v) {
    float t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// A shape in local coordinates: a distance function (negative inside) and a bounding box.
struct Shape {
    std::function<float(Vec)> dist;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

Shape Circle(Vec c, float r);
Shape Ellipse(Vec c, float rx, float ry, float angle = 0);
Shape Box(Vec c, float hw, float hh, float round = 0, float angle = 0);
Shape Capsule(Vec a, Vec b, float r);
Shape Tapered(Vec a, Vec b, float ra, float rb);  // a capsule whose radius runs from ra to rb
Shape Polygon(std::vector<Vec> points);
Shape Ring(Vec c, float r, float half);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);

struct Paint {
    Color fill;
    Color outline = Color{0.10f, 0.07f, 0.14f, 1};
    float outlineWidth = 1.5f;  // in pixels; 0 for none
    float shade = 0.45f;        // strength of the soft light from the upper left
    float gloss = 0.25f;        // a small highlight
};

// Affine placement of local coordinates in the picture: p = origin + R(angle) * (s * q), with an optional mirror.
struct Place {
    Vec origin{0, 0};
    float scale = 1;
    float angle = 0;
    bool mirror = false;
};

class Canvas {
public:
    Canvas(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }
    Color Get(int x, int y) const;
    void Set(int x, int y, Color c);
    void Clear(Color c);
    // Source-over blend with coverage cov.
    void Blend(int x, int y, Color c, float cov);

    void SetPlace(const Place& p) { place_ = p; }
    const Place& GetPlace() const { return place_; }

    void Fill(const Shape& s, const Paint& p);
    void FillFlat(const Shape& s, Color c);  // no outline, no shading
    // A shape filled through a colour function of the local point and its distance.
    void FillWith(const Shape& s, const std::function<Color(Vec, float)>& paint);
    void Outline(const Shape& s, Color c, float width);
    // A soft radial glow, alpha falling from a at the centre to 0 at radius r.
    void Glow(Vec c, float r, Color col, float power = 2.0f);
    void VerticalGradient(int y0, int y1, Color top, Color bottom);
    // Every pixel through a function of its position (for skies, noise textures and the like).
    void Each(const std::function<Color(int, int, Color)>& f);
    // Copies another canvas in at (x, y) with source-over.
    void Draw(const Canvas& src, int x, int y, float alpha = 1.0f);
    // Copies src scaled by k (box filtered when shrinking) into this canvas at (x, y).
    void DrawScaled(const Canvas& src, int x, int y, float k);

    std::vector<uint8_t> ToRgba8() const;

private:
    Vec ToLocal(float px, float py) const;
    void Bounds(const Shape& s, float grow, int& x0, int& y0, int& x1, int& y1) const;
    int w_, h_;
    std::vector<Color> px_;
    Place place_;
};

// A deterministic random source for the generator (the same numbers on every machine).
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float Uniform() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float a, float b) { return a + (b - a) * Uniform(); }
    int Int(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

private:
    uint64_t s_;
};

// Smooth value noise in [0,1], periodic with the given period (in lattice cells) so textures tile.
float Noise(float x, float y, int periodX, int periodY, uint32_t seed);
float Fractal(float x, float y, int periodX, int periodY, uint32_t seed, int octaves);

}  // namespace assetgen
