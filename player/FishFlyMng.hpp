#pragma once
// The fish swarm of cards 0 and 1: up to four fish, oldest first, that follow points of the
// heroine's trail and circle her at 90 px once she has kept shooting for two seconds without Sub.
// The fish are the swarm's own, not objects of the world list: it updates, draws and fires them.
#include "player/FishFly.hpp"
#include "player/SummonBase.hpp"

#include <boost/ptr_container/ptr_list.hpp>

#include <cstdint>
#include <deque>

class FishFlyMng : public SummonBase {
public:
    static constexpr std::size_t kMaxFish = 4;

    FishFlyMng();
    ~FishFlyMng() override;

    // The orbit, every fish's update, then the swarm's own fades.
    void Update() override;
    void Draw() override;
    void FoldDigest(Digest& digest) const override;
    // Every fish leaves with the swarm.
    void Leave() override;
    void Fire() override;

    // A FishShot (card 0) or a FishLaser (any other card) joins at the back; with four fish
    // already, the oldest leaves first and fades out in the world list.
    void AddFish(std::int32_t card);
    // The fish at list place k flies for trail point 20 (k + 1): points 20, 40, 60 and 80 of
    // the heroine's trails, newest first.
    void PlaceOnTrail(const std::deque<std::int16_t>& trailX, const std::deque<std::int16_t>& trailY);

    std::int32_t orbitFrames = 0;  // Shot held without Sub, in a row
    boost::ptr_list<FishFly> fish;
    float orbitAngle = 0.0f;
    float orbitSpeed = 0.11f;
};
