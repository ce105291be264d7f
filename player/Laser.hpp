#pragma once
// The laser fish's beam: a chain of points that fly out along their headings and stop at the
// first enemy they reach. Only every second point hurts, never the first.
#include "player/ShotBase.hpp"
#include "player/TrailRing.hpp"

#include <cstdint>

struct LaserPoint {
    float x;
    float y;
    float heading;       // radians
    std::int32_t age;    // frames
    std::int32_t damage;
    float width;
    bool hits;           // the point can deal damage
};

class Laser : public ShotBase {
public:
    Laser(float x, float y, float heading, std::int32_t damage);

    void Update() override;
    void Draw() override;
    void FoldDigest(Digest& digest) const override;

    // A new point at the front; every second one hurts.
    void AddPoint(float x, float y, float heading);

    TrailRing<LaserPoint> points;  // the newest at the front
    float width = 0.7f;
    std::int32_t toggle = 0;
};
