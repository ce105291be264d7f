#pragma once
// Everything on the field that the heroine fights: the stage enemies, the enemy bullets, the
// bosses with their parts and weapons. The base fixes the frame of every enemy - act and touch
// the heroine while alive, take damage by three paths, leave the enemy registry when the hit
// points run out, then play a death sequence and end. Every kind supplies its own Act.
#include "core/Digest.hpp"
#include "lib/Rect.hpp"
#include "object/ViewObject.hpp"

#include <cstdint>

struct ConvexPolygon;

class EnemyBase : public ViewObject {
public:
    // ViewObject's defaults, the values below and ten debris pieces.
    EnemyBase();
    // Leaves the registry (nothing when it left already or there is no world any more).
    ~EnemyBase() override;

    // Counts the damage cool-down down, then either the death sequence or Act and the contact test.
    void Update() override;
    bool IsEnemy() const override { return true; }
    // Two runs whose enemies took different damage differ.
    void FoldDigest(Digest& digest) const override { digest.Fold(hp); }

    // The stage calls it on its parked boss when the boss enters; nothing at the base.
    virtual void OnStart() {}
    // The kind's movement and attacks for one frame.
    virtual void Act() = 0;
    // True when the enemy has hit points and its hit rectangle, placed at its rounded position,
    // touches the polygon.
    virtual bool HitTestPolygon(const ConvexPolygon& polygon);
    // True when the enemy has hit points and its hit rectangle, placed at its rounded position,
    // overlaps `r` (strictly: rectangles that only touch do not).
    virtual bool HitTestRect(const RECT& r);
    // Plain damage: at 0 hit points or below, hp is 0 and the enemy dies.
    virtual void Damage(std::int32_t amount);
    // Refused (false, nothing changes) while the cool-down runs; else the cool-down starts at
    // `frames` and the damage is dealt.
    virtual bool DamageWithCooldown(std::int32_t amount, std::int32_t frames);
    // A hit with flash, sound and sparks. 0: the shield took it; 1: hit and survived;
    // 2: hit and the hit points ran out.
    virtual std::int32_t DamageByShot(std::int32_t amount, float shotX, float shotY);
    // The heroine misses when her hit rectangle overlaps the enemy's.
    virtual void CheckPlayerContact();
    // Every frame while dying: the explosion, sparks and debris, then Kill.
    virtual void DeathSequence();
    // The way in to Die for everyone (hit points run out, a boss taking its parts down): only
    // the first call reaches Die, so nothing pays twice.
    void DieOnce();

    // The burst that ends a death: the bomb sound, the explosion at `explosionScale`, the flare of
    // `flareSize`, the sparks and the debris. No Kill: the base death sequence and the bosses' own
    // end with it.
    void DeathBurst(float explosionScale, std::int32_t flareSize);
    // One frame of a big enemy's burning fall, and the same with a slower fall for the bosses.
    void BurnAndFall();
    void BurnAndFallSlow();

    // From the enemy's centre to the current heroine's centre; 0 when there is no heroine.
    float DistanceToPlayer() const;
    float AngleToPlayer() const;

    float vx = 0.0f;  // px/frame for most kinds; the px/s kinds say so
    float vy = 0.0f;
    RECT hitRect{};   // relative to (x, y)
    std::int32_t hp = 1;
    std::int32_t shield = 0;          // while above 0 a DamageByShot only takes one off it
    std::int32_t damageCooldown = 0;  // frames during which DamageWithCooldown is refused
    bool dying = false;               // set by the first DieOnce
    std::int32_t deathFrame = 0;      // frames of a death sequence that lasts several
    std::int32_t burnFrame = 0;       // frames of the burning fall

protected:
    // Enters the dying state and leaves the registry; reached through DieOnce only. An override
    // pays its reward and ends with EnemyBase::Die.
    virtual void Die();

private:
    struct Offset {
        float dx, dy;
    };
    // hp -= amount; at 0 or below hp is 0 and the enemy dies (true).
    bool LoseHitPoints(std::int32_t amount);
    void Burn(float fall);
    Offset ToPlayer() const;
};
