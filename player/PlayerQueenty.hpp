#pragma once
// The third heroine. She has no option and no rapid mode: Sub alone charges her summon cards and
// letting go of it calls the selected creature, which fights beside her while she holds Shot.
// She keeps a trail of her recent positions along which her fish swarm flies; Sub and Shot held
// together freeze the trail's shape, so the swarm keeps its formation round her. Her bomb stops
// time.
#include "lib/Image.hpp"
#include "player/PlayerBase.hpp"

#include <boost/weak_ptr.hpp>

#include <cstdint>
#include <deque>

class RedTimer;
class SummonManager;

class PlayerQueenty : public PlayerBase {
public:
    static constexpr std::size_t kTrailLength = 81;

    // Her pictures, the time stop's "Red" and "Clock", and her card ring in the world list. Works
    // without a stage (the character select's preview).
    PlayerQueenty();
    ~PlayerQueenty() override;

    // The trail follows her, then the base step.
    void Update() override;
    void Draw() override;
    void FoldDigest(Digest& digest) const override;
    // Option items give her their score and nothing else.
    void AddOption() override {}
    void Control() override;
    void UpdateEntry() override { EntryStep(); }
    // Two straight blasts by the shot level.
    void FireMainShot() override;

    // Her time stop is running: a timer killed on its last tick counts as gone.
    bool TimeStopRunning() const;

    SummonManager* summonManager = nullptr;  // owned by the world list, valid while her stage lives
    bool formationHeld = false;              // Sub and Shot both held this frame
    std::deque<std::int16_t> trailX;         // her centre's recent places, newest first
    std::deque<std::int16_t> trailY;
    boost::weak_ptr<RedTimer> redTimer;
    Image redImage;                          // "Red"
    Image clockImage;                        // "Clock"

private:
    // Whether the trail changed this frame.
    bool FollowTrail();
};
