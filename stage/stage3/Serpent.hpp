#pragma once
// Stage 3's boss: a sea serpent, a head followed by 41 body segments and a tail, with a fin on its
// back. Each segment retraces the path of the one ahead of it through a short history of
// positions, so the body snakes after the head. Only the head's hit points matter: the segments
// pass every hit on to it, reduced. The head swims by a script of commands: it weaves in from the
// lower right, then moves to random points and chases the heroine, firing bullets and needles.
#include "core/Random.hpp"
#include "enemy/EnemyBase.hpp"
#include "lib/Image.hpp"
#include "stage/CommandQueue.hpp"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class SerpentBase : public EnemyBase {
public:
    SerpentBase();

    // No part of the serpent counts among the stage's enemies.
    bool IsEnemy() const override { return false; }
    // The history step alone.
    void Act() override;
    // Segments and fin: a slow fall until the death delay, then the burst and the end.
    void DeathSequence() override;

    // The last thing of every Act: the current position becomes entry 0, the oldest goes.
    void StepHistory();

    static constexpr int kHistory = 81;

    SerpentBase* leader = nullptr;  // the segment ahead; none for the head and the fin
    float angle = 0.0f;             // drawing rotation, radians
    std::deque<float> historyX;     // newest first
    std::deque<float> historyY;
    std::int32_t deathDelay = 0;    // frames of falling before the burst
};

// A body segment or the tail: it follows its leader and passes hits on to the head.
class BodyBase : public SerpentBase {
public:
    // The place three updates back of its leader, turned to face away from it.
    void Act() override;
    // The head takes n / 10 + 1 while it has hit points; the segment loses nothing.
    void Damage(std::int32_t amount) override;
    // The head takes n / 13 while it has hit points; the segment shows the hit and takes nothing.
    std::int32_t DamageByShot(std::int32_t amount, float shotX, float shotY) override;
};

class Body : public BodyBase {
public:
    Body(SerpentBase& leader, float scale);

    void Draw() override;

    float spacing = 18.0f;  // from the leader, at construction only
    float scale;
};

class Tail : public BodyBase {
public:
    explicit Tail(SerpentBase& leader);

    void Draw() override;

    Image image;
};

// The fin on the third body segment: it points away from the way its anchor moved. It never
// touches the heroine.
class Fin : public SerpentBase {
public:
    explicit Fin(SerpentBase& anchor);

    void Act() override;
    void Draw() override;
    void CheckPlayerContact() override {}

    float finAngle = 0.0f;
    float distance = 0.0f;
    SerpentBase* anchor;
};

class Serpent : public SerpentBase {
public:
    // The head with its body, tail and fin, parked below the lower right corner.
    Serpent();
    // Segments that never entered the world go with the head.
    ~Serpent() override;

    // Hands the segments and the fin to the world list, every second one into the enemy registry.
    void OnStart() override;
    void Act() override;
    void Draw() override;
    // The boss death sequence: 120 frames of burning fall, then the burst and the stage clear.
    void DeathSequence() override;

    // One frame of swimming toward (targetX, targetY): a turn of at most 0.075 rad, then 3 px on.
    // The new heading (the head's angle points backwards: angle - pi).
    float SteerToward(float targetX, float targetY);
    // The commands of one cycle, each random point drawn y first.
    void Refill(CommandQueue& queue);

    float jawAngle = 0.0f;
    float jawTarget = 0.0f;
    std::vector<SerpentBase*> segments;  // head to tail: 41 bodies, then the tail
    CommandQueue commandQueue;
    SeededRandom random{12345678};
    Fin* fin = nullptr;
    Image head;
    Image jaw;

protected:
    // 40000 points, the end of the fight, 30 large coins, and every segment and the fin fall.
    void Die() override;

private:
    // The segments and the fin until the world list takes them.
    std::vector<std::unique_ptr<SerpentBase>> unplaced_;
};

// The serpent's head while it exists; null otherwise.
extern Serpent* CurrentSerpent;
