#pragma once
// One heroine's portrait on the character select's ring: where it stands, how bright and how
// big. The ring's front is at the bottom, where the portrait is largest and opaque.
#include <cstdint>

class Image;

struct CharaPortrait {
    // Position, alpha and scale for the portrait's angle on the ring.
    void Place(float angle);
    // At its place, truncated to whole pixels, with its scale on both axes.
    void Draw() const;
    // The drawing order: the portraits further back (smaller y) first.
    static bool DepthLess(const CharaPortrait& a, const CharaPortrait& b) { return a.y < b.y; }

    Image* portrait = nullptr;  // the screen's
    float x = 0.0f;
    float y = 0.0f;
    float alpha = 0.0f;  // 0.3 at the back to 1 in front
    float scale = 0.0f;  // 0.65 at the back to 1 in front
};
