#pragma once
// The third heroine's card ring: holding Sub alone charges (energy streams in, five cards turn on
// a ring round her and the selection moves on after 15 frames, then every 60); letting go pays
// the selected card and calls its creature; holding Shot makes the current creature attack. It
// also loads, once, every picture the summons find by key. The creatures are world objects; it
// only keeps the current one, weakly.
#include "lib/Image.hpp"
#include "object/ViewObject.hpp"

#include <boost/weak_ptr.hpp>

#include <cstdint>
#include <deque>

class PlayerQueenty;
class SummonBase;

class SummonManager : public ViewObject {
public:
    static constexpr std::int32_t kCards = 5;
    static constexpr std::int32_t kSummonImages = 16;  // the table's twelve rows, the fish rows three each

    // The five cards, then the summons' pictures under their keys.
    explicit SummonManager(PlayerQueenty* owner);
    ~SummonManager() override;

    // The ring eases toward the selected card.
    void Update() override;
    // The ring of cards while a charge runs.
    void Draw() override;
    void FoldDigest(Digest& digest) const override;

    // One frame of charging: a particle (two draws of the shared random source, angle then
    // distance) and the selection's count.
    void Charge();
    // Ends a charge: pays for the selected card and calls its creature. Nothing without a charge.
    void Release();
    // The current creature's attack of this frame.
    virtual void FireSummon();
    // The heroine's trails, newest first, for the current swarm's fish.
    void PlaceFishOnTrail(const std::deque<std::int16_t>& trailX, const std::deque<std::int16_t>& trailY);

    Image cards[kCards];  // by card: shot, laser, insect, ancient, golem
    bool charging = false;
    std::int32_t selectedCard = 0;  // kept from one charge to the next
    float ringAngle = 3.1415927f;
    std::int32_t cardTimer = 15;    // frames until the selection moves on
    PlayerQueenty* owner;
    boost::weak_ptr<SummonBase> currentSummon;
    Image summonImages[kSummonImages];

private:
    // The current creature leaves and `next` takes its place; nothing is current without one.
    void Replace(SummonBase* next);
};
