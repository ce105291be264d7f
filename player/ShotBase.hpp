#pragma once
// Everything the heroines and their summons hurt enemies with. A shot finds its victims in the
// world list's enemy registry and hands out `damage` per hit. Shots stand still in a time stop.
#include "lib/DxGraphics.hpp"
#include "lib/Rect.hpp"
#include "object/ObjectBase.hpp"

#include <cstdint>

class EnemyBase;
class Image;

// The flash of a hit at (hitX, hitY), a spark thrown forward from (hitX, sparkY) at
// (a draw % forwardSpan + forwardFrom) / 60 px per frame, and the hit sound panned at soundX: two
// draws of the shared random source, the spark's rise first.
void HitFlash(float hitX, float hitY, float sparkY, float soundX, std::int32_t forwardSpan, std::int32_t forwardFrom);

class ShotBase : public ObjectBase {
public:
    explicit ShotBase(std::int32_t damage);

    std::int32_t damage;

protected:
    // The straight shots' frame: fly on, hurt the first enemy the box of 96 x 16 px scaled by
    // `size` meets and die with that hit, or die once past x 700.
    void UpdateStraight(float& x, float& y, float vx, float vy, float size);
    // The straight shots' picture: one cell of the blast image, scaled and tilted.
    static void DrawStraight(const RECT& source, float x, float y, float size, float tilt);

    // The two corners of a beam's band at a point: either side of it, across `heading`.
    struct BandEnds {
        QuadPoint left;
        QuadPoint right;
    };
    static BandEnds BandAt(float x, float y, float heading, float halfWidth);
    // One quad of a beam from `from` to `to`, the picture's cell stretched along it, additive.
    static void DrawBand(const BandEnds& from, const BandEnds& to, Image* image, const RECT& cell);
    // The first registered enemy whose hit test takes the box; null when none does.
    static EnemyBase* FirstHit(const RECT& box);
    // A hit: the damage, the flash at (hitX, hitY), a spark from (hitX, sparkY) and the hit sound
    // panned at soundX.
    void Strike(EnemyBase& enemy, float hitX, float hitY, float sparkY, float soundX) const;
};
