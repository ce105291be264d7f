#pragma once
// The first heroine's homing laser: launched backward, it swings round toward its locked enemy,
// strikes it once within 30 px and fades as its trail catches up with the head. Two sub-steps a
// frame; it keeps its target only through a weak reference.
#include "player/ShotBase.hpp"
#include "player/TrailRing.hpp"

#include <boost/weak_ptr.hpp>

#include <cstdint>

class EnemyBase;
class Image;

struct TrailPoint {
    float x;
    float y;
    float heading;
};

class HLaser : public ShotBase {
public:
    HLaser(const boost::weak_ptr<EnemyBase>& target, float x, float y, float heading, std::int32_t damage);

    void Update() override;
    void Draw() override;
    void FoldDigest(Digest& digest) const override;

    TrailRing<TrailPoint> trail;   // element 0 is the head; its length is fixed at launch
    boost::weak_ptr<EnemyBase> target;
    float vx;                      // px per second
    float vy;
    bool homing = true;
    float timer = 0.0f;            // seconds, counted by the sub-steps
    bool hit = false;
    float width = 1.0f;
    Image* image;                  // "Laser"

private:
    // One sub-step; false once the laser has ended itself.
    bool SubStep(const EnemyBase* aim);
};
