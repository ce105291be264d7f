#pragma once
// The tests' stand-in enemy kind. It stands where it is put unless the test gives it a script for
// its Act, pays what the test's reward pays before the base death sequence, counts its Acts and
// notes where the stage placed it. Three shapes: the small kinds' body (32 × 32, hit rectangle
// ±11 about its position), a 32 × 32 box about a given centre (the heroine's targets), and, for
// the enemy factory, a kind of a given width that the event maps' cells spawn.
#include "core/IntFactory.hpp"
#include "enemy/EnemyBase.hpp"

#include <cstdint>
#include <functional>
#include <utility>

namespace testsupport {

// Where the stand-ins were placed by the stage, and how often.
struct Placements {
    int calls = 0;
    float x = 0.0f, y = 0.0f;
};
inline Placements placements;

class StandInEnemy : public EnemyBase {
public:
    using Script = std::function<void(StandInEnemy&)>;

    explicit StandInEnemy(Script script = {}, Script reward = {})
        : script_(std::move(script)), reward_(std::move(reward)) {
        width = 32;
        height = 32;
        hitRect = RECT{-11, -11, 11, 11};
    }
    // Its centre at (cx, cy), its box and hit rectangle the 32 × 32 square about it.
    StandInEnemy(float cx, float cy, std::int32_t hitPoints) {
        width = 32;
        height = 32;
        centerOffsetX = 16;
        centerOffsetY = 16;
        hitRect = RECT{0, 0, 32, 32};
        x = cx - 16.0f;
        y = cy - 16.0f;
        hp = hitPoints;
    }
    // For the enemy factory: `Width` px wide, 10 hit points, no hit rectangle.
    template <int Width>
    static ObjectBase* OfWidth() {
        auto* enemy = new StandInEnemy;
        enemy->width = Width;
        enemy->height = 16;
        enemy->hitRect = RECT{};
        enemy->hp = 10;
        return enemy;
    }

    void SetPosition(float newX, float newY) override {
        ++placements.calls;
        placements.x = newX;
        placements.y = newY;
        EnemyBase::SetPosition(newX, newY);
    }
    void Act() override {
        acts += 1;
        if (script_) script_(*this);
    }
    void DeathSequence() override {
        if (reward_) reward_(*this);
        EnemyBase::DeathSequence();
    }

    int acts = 0;

private:
    Script script_;
    Script reward_;
};

}  // namespace testsupport
