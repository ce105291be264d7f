/*
 * The sweep moves before it lights, so flames stand from x 32 to 640; a power of zero lights none
 * but still sweeps.
 */
#include "player/DelaIgnition.hpp"

#include "core/Digest.hpp"
#include "enemy/WorldAccess.hpp"
#include "player/Flame.hpp"

DelaIgnition::DelaIgnition(std::int32_t power) : power(power) {}

void DelaIgnition::Update() {
    sweepX += 32.0f;
    for (std::int32_t rise = 0; rise < power; ++rise) AddToWorld(new Flame(sweepX, 480.0f, static_cast<float>(rise)));
    if (sweepX >= 640.0f) Kill();
}

void DelaIgnition::FoldDigest(Digest& digest) const { digest.Fold(sweepX); }
