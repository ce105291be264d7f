#pragma once
// The summon of card 2: an insect that hovers behind the heroine, drifting toward a point 100 px
// left of her but never past x 80, and throws a fan of nine arrows every 15 frames while she holds
// Shot. Its arrows live in its own shot list and go with it.
#include "player/SummonBase.hpp"

#include <cstdint>

class Image;

class Insect : public SummonBase {
public:
    // At (50, her centre's y), or the field's middle height without a heroine.
    Insect();

    void Draw() override;
    void FoldDigest(Digest& digest) const override;
    // Drifts, bobs and lets the fan's cooldown fall by 2.
    void Act() override;
    // Nine arrows 0.1 radians apart, straight ahead in the middle, when the cooldown is over.
    void Fire() override;

    float baseX = 50.0f;
    float baseY = 240.0f;
    float bobAngle = 0.0f;
    std::int32_t fireCooldown = 0;
    Image* bodyImage = nullptr;   // "Insect"
    Image* partsImage = nullptr;  // "InsectParts"
};
