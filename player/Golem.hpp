#pragma once
// The summon of card 4: a golem standing at the lower left, drawn behind the heroine. Each press
// of Shot makes it pay 10 mana and fire one beam along the bottom edge whose power grows with the
// mana left; the beam sets the ground alight from left to right. Particles gather at its mouth.
#include "player/SummonBase.hpp"

#include <boost/weak_ptr.hpp>

#include <cstdint>

class Golem : public SummonBase {
public:
    Golem();

    void Draw() override;
    void FoldDigest(Digest& digest) const override;
    // Bobs, gathers a particle, ends the press once she stops attacking, and cools down by 1.
    void Act() override;
    // One beam per press and at most one per 60 frames.
    void Fire() override;

    float bobAngle = 0.0f;
    float baseX = 55.0f;
    float baseY = 340.0f;
    float armX = 55.0f;
    float armY = 340.0f;
    std::int32_t fireCooldown = 0;
    bool firedSincePress = true;  // cleared only by an Act that sees her not attacking

private:
    // Its own entry of the world list, held weakly for its particles; found on its first Act.
    boost::weak_ptr<ObjectBase> self;
    bool selfSought = false;
};
