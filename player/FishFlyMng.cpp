/*
 * Owns the fish and gives them their targets, while each fish does its own swimming and shooting.
 * Targets come from the trail through PlaceOnTrail or, after a long hold of Shot, from the orbit
 * in Update. Update sets the orbit targets before it updates the fish, so they swim for this
 * frame's points.
 */
#include "player/FishFlyMng.hpp"

#include "core/Digest.hpp"
#include "lib/myInput.hpp"
#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "player/FishLaser.hpp"
#include "player/FishShot.hpp"
#include "player/PlayerBase.hpp"

#include <cmath>

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kQuarterTurn = 1.5707964f;
constexpr float kOrbitRadius = 90.0f;
constexpr std::int32_t kOrbitAfter = 120;  // frames of Shot before the orbit starts

}  // namespace

FishFlyMng::FishFlyMng() = default;

FishFlyMng::~FishFlyMng() = default;

void FishFlyMng::AddFish(std::int32_t card) {
    if (fish.size() >= kMaxFish) {
        // Ownership passes from the list to auto_type, then to a bare pointer, which goes to the
        // world or is deleted here. Leave comes first, so the fish enters the world already
        // fading. The others move up one place, and so to a nearer trail point.
        boost::ptr_list<FishFly>::auto_type oldest = fish.release(fish.begin());
        oldest->Leave();
        FishFly* leaving = oldest.release();
        if (theGame && theGame->world) {
            theGame->world->Add(leaving);
        } else {
            delete leaving;
        }
    }
    if (card == 0) {
        fish.push_back(new FishShot);
    } else {
        fish.push_back(new FishLaser);
    }
}

void FishFlyMng::PlaceOnTrail(const std::deque<std::int16_t>& trailX, const std::deque<std::int16_t>& trailY) {
    std::size_t point = 20;
    for (FishFly& one : fish) {
        // While the trail is too short for a place, that fish keeps its old target.
        if (point < trailX.size() && point < trailY.size()) {
            one.targetX = static_cast<float>(trailX[point]);
            one.targetY = static_cast<float>(trailY[point]);
        }
        point += 20;
    }
}

void FishFlyMng::Update() {
    const PlayerBase* heroine = currentPlayer;
    const std::uint8_t input = heroine ? heroine->input : 0;
    const bool shotOnly = (input & input_bits::Shot) != 0 && (input & input_bits::Sub) == 0;
    // One frame without Shot, or with Sub, starts the count again, but orbitAngle is kept, so the
    // next orbit goes on from there.
    orbitFrames = shotOnly ? orbitFrames + 1 : 0;

    if (orbitFrames > kOrbitAfter && heroine) {
        // At 0.11 rad a frame a target moves about 9.9 px along the circle, below the 12 px a fish
        // can swim, so the fish keep up.
        orbitAngle = std::fmod(orbitAngle + orbitSpeed, kTwoPi);
        const float cx = heroine->x + static_cast<float>(heroine->centerOffsetX);
        const float cy = heroine->y + static_cast<float>(heroine->centerOffsetY);
        std::int32_t k = 0;
        for (FishFly& one : fish) {
            // Places are always a quarter turn apart: two fish sit side by side at 0 and 90
            // degrees, not opposite each other.
            const float a = static_cast<float>(k) * kQuarterTurn + orbitAngle;
            one.targetX = cx + kOrbitRadius * std::cos(a);
            one.targetY = cy + kOrbitRadius * std::sin(a);
            ++k;
        }
    }

    for (FishFly& one : fish) one.Update();
    SummonBase::Update();
}

void FishFlyMng::Draw() {
    for (FishFly& one : fish) one.Draw();
}

void FishFlyMng::Leave() {
    for (FishFly& one : fish) one.Leave();
    SummonBase::Leave();
}

void FishFlyMng::Fire() {
    for (FishFly& one : fish) one.Fire();
}

void FishFlyMng::FoldDigest(Digest& digest) const {
    SummonBase::FoldDigest(digest);
    digest.Fold(orbitFrames);
    digest.Fold(orbitAngle);
    digest.Fold(static_cast<std::uint64_t>(fish.size()));
    for (const FishFly& one : fish) {
        digest.Fold(one.x);
        digest.Fold(one.y);
        one.FoldDigest(digest);
    }
}
