#pragma once
// One fish of the fish swarm: it swims to its target point 12 px a frame, flaps through three
// pictures, swells in as it fades in and swells on as it fades out. The swarm updates, draws and
// fires it; only a fish pushed out of a full swarm lives on in the world list for its fade-out.
#include "player/SummonBase.hpp"

#include <boost/weak_ptr.hpp>

#include <cstdint>

class Image;
class Laser;

class FishFly : public SummonBase {
public:
    // The three pictures registered as `keyPrefix` 0 to 2 ("FishFlyS" or "FishFlyL"). A new fish
    // stands at (320, 240) and swims for it.
    explicit FishFly(const char* keyPrefix = "FishFlyS");

    void Draw() override;
    void FoldDigest(Digest& digest) const override;
    void Act() override;
    void FadeIn() override;
    void FadeOut() override;

    Image* frames[3] = {nullptr, nullptr, nullptr};
    float scale = 0.0f;
    std::int32_t fireCooldown = 0;  // falls by 2 a frame
    bool firedThisFrame = false;    // Fire ran since the last Act
    std::int32_t animCounter = 0;   // 0 to 29, ten frames a picture
    boost::weak_ptr<Laser> beam;    // the beam a laser fish feeds
    float targetX = 320.0f;
    float targetY = 240.0f;
};
