/*
 * Runs an enemy's frame and carries it from damage to its end. The damage paths meet in
 * LoseHitPoints, which goes through DieOnce to the virtual Die; the death sequence itself starts
 * with the next Update that finds the enemy dying. From then on Act and the contact test no longer
 * run. The effects take their numbers from the shared generator, so changing the number or order
 * of draws changes what later callers get.
 */
#include "enemy/EnemyBase.hpp"

#include "core/Random.hpp"
#include "enemy/WorldAccess.hpp"
#include "object/Broken.hpp"
#include "object/ConvexPolygon.hpp"
#include "object/EffectBakufu.hpp"
#include "object/EffectHit.hpp"
#include "object/Explosion.hpp"
#include "object/Spark.hpp"
#include "player/PlayerBase.hpp"

#include <cmath>

namespace {

// The hit tests place the rectangle at the position rounded half to even (100.5 -> 100).
RECT PlacedAtRounded(const RECT& r, float x, float y) {
    // nearbyint follows the current rounding mode, half to even by default, so 101.5 gives 102.
    const auto px = static_cast<std::int32_t>(std::nearbyint(x));
    const auto py = static_cast<std::int32_t>(std::nearbyint(y));
    return RECT{r.left + px, r.top + py, r.right + px, r.bottom + py};
}

// The contact test places both rectangles at their positions truncated toward zero.
RECT PlacedAtTruncated(const RECT& r, float x, float y) {
    // 100.7 gives 100 here but 101 in the hit tests, so the two can differ by a pixel.
    const auto px = static_cast<std::int32_t>(x);
    const auto py = static_cast<std::int32_t>(y);
    return RECT{r.left + px, r.top + py, r.right + px, r.bottom + py};
}

// Rectangles that only touch do not overlap.
bool Overlap(const RECT& a, const RECT& b) {
    // A right edge at 10 against a left edge at 10 fails, since 10 < 10 is false.
    return a.top < b.bottom && a.left < b.right && b.top < a.bottom && b.left < a.right;
}

} // namespace

EnemyBase::EnemyBase() { debrisCount = 10; }

EnemyBase::~EnemyBase() {
    // Covers an enemy deleted without having died, so that the registry keeps no pointer to it.
    if (theGame && theGame->world) theGame->world->RemoveEnemy(this);
}

void EnemyBase::Update() {
    // This runs before Act and stops at 0: a cool-down of 3 lets damage through again after three
    // updates.
    damageCooldown = damageCooldown - 1 > 0 ? damageCooldown - 1 : 0;
    if (dying) {
        DeathSequence();
        return;
    }
    Act();
    CheckPlayerContact();
}

bool EnemyBase::HitTestRect(const RECT& r) {
    // A dying enemy is still in the world, but hits pass through it.
    if (hp <= 0) return false;
    return Overlap(PlacedAtRounded(hitRect, x, y), r);
}

bool EnemyBase::HitTestPolygon(const ConvexPolygon& polygon) {
    if (hp <= 0) return false;
    const RECT placed = PlacedAtRounded(hitRect, x, y);
    const Rectangle rect{static_cast<float>(placed.left), static_cast<float>(placed.top),
                         static_cast<float>(placed.right), static_cast<float>(placed.bottom)};
    return RectHitsPolygon(rect, &polygon);
}

void EnemyBase::Damage(std::int32_t amount) { LoseHitPoints(amount); }

bool EnemyBase::DamageWithCooldown(std::int32_t amount, std::int32_t frames) {
    // Only this path reads or starts the cool-down; Damage and DamageByShot ignore it.
    if (damageCooldown > 0) return false;
    damageCooldown = frames;
    LoseHitPoints(amount);
    return true;
}

std::int32_t EnemyBase::DamageByShot(std::int32_t amount, float shotX, float shotY) {
    // One shot takes one shield point whatever its amount, and the early return skips flash, sound
    // and sparks.
    if (shield > 0) {
        shield -= 1;
        return 0;
    }
    const float cx = x + static_cast<float>(centerOffsetX);
    const float cy = y + static_cast<float>(centerOffsetY);
    const float a = std::atan2(shotY - cy, shotX - cx);
    // Where the line toward the shot meets the ellipse inscribed in the hit rectangle.
    const float fx = cx + std::cos(a) * static_cast<float>(hitRect.right - hitRect.left) * 0.5f;
    // For a 44 px square the flash sits 22 px from the centre, however deep the shot already is.
    const float fy = cy + std::sin(a) * static_cast<float>(hitRect.bottom - hitRect.top) * 0.5f;
    AddToWorld(new EffectHit(fx, fy));
    PlayShared(&CommonResources::hitSe, fx);
    static constexpr std::int32_t kSparks[3] = {1, 5, 8};
    // EffectLevel indexes the table directly, so it must stay within 0 to 2.
    const std::int32_t sparks = kSparks[EffectLevel()];
    const float flash[2] = {fx, fy};
    for (std::int32_t i = 0; i < sparks; ++i) {
        // Each draw has its own statement because C++ does not fix the order in which function
        // arguments are evaluated.
        const int jitterDraw = GameRandom::Next();
        const float j = static_cast<float>(jitterDraw % 20 - 10) * 0.01f;
        const int speedDraw = GameRandom::Next();
        const float s = static_cast<float>(speedDraw % 100) * 0.016666668f + 1.6f;
        AddToWorld(new Spark(flash[0], flash[1], std::cos(a + j) * s, std::sin(a + j) * s));
    }
    return LoseHitPoints(amount) ? 2 : 1;
}

bool EnemyBase::LoseHitPoints(std::int32_t amount) {
    // With hp 5 and amount 8, hp falls to -3 and is then set to 0. Damage to an enemy already at 0
    // also returns true, but DieOnce then does nothing.
    hp -= amount;
    if (hp > 0) return false;
    hp = 0;
    DieOnce();
    return true;
}

void EnemyBase::CheckPlayerContact() {
    PlayerBase* heroine = currentPlayer;
    if (heroine == nullptr || hp <= 0) return;
    const RECT hers = PlacedAtTruncated(heroine->hitRect, heroine->x, heroine->y);
    // Miss itself ignores the touch while she enters, falls or is invincible.
    if (Overlap(hers, PlacedAtTruncated(hitRect, x, y))) heroine->Miss();
}

void EnemyBase::DieOnce() {
    // Several hits can land in one frame; this test lets the first one alone reach Die and its
    // reward.
    if (dying) return;
    Die();
    dying = true;
}

void EnemyBase::Die() {
    dying = true;
    // Only the registry entry goes. The object itself lives on so that Update can play the death
    // sequence, until Kill.
    if (theGame && theGame->world) theGame->world->RemoveEnemy(this);
}

void EnemyBase::DeathSequence() {
    // A 32 by 32 enemy gets explosion scale 32 * 0.025 = 0.8 and flare size 64.
    DeathBurst(static_cast<float>(width + height) * 0.5f * 0.025f, width + height);
    Kill();
}

void EnemyBase::DeathBurst(float explosionScale, std::int32_t flareSize) {
    PlayShared(&CommonResources::bomb1Se, x);
    const float pos[2] = {x, y};
    const float velocity[2] = {vx, vy};
    AddToWorld(new Explosion(pos, velocity, explosionScale));
    AddToWorld(new EffectBakufu(x, y, flareSize));
    static constexpr std::int32_t kSparks[3] = {4, 8, 12};
    const std::int32_t level = EffectLevel();
    for (std::int32_t i = 0; i < kSparks[level]; ++i) {
        const int speedDraw = GameRandom::Next();
        const float speed = static_cast<float>(speedDraw % 50 + 50) * 0.01f;
        const int angleDraw = GameRandom::Next();
        // The angles cover half a circle (0 to 3.13 rad); the debris below uses the full one.
        const float angle = static_cast<float>(angleDraw % 314) * 0.01f;
        AddToWorld(new Spark(pos, angle, speed));
    }
    const std::int32_t n = debrisCount;
    // Level 0 throws no debris and level 2 half as much again, truncated: 10 gives 15, 3 gives 4.
    const std::int32_t pieces[3] = {0, n, static_cast<std::int32_t>(1.5 * n)};
    for (std::int32_t i = 0; i < pieces[level]; ++i) {
        const int angleDraw = GameRandom::Next();
        const float angle = static_cast<float>(angleDraw % 628) * 0.01f;
        const int speedDraw = GameRandom::Next();
        const float speed = static_cast<float>(speedDraw % 200) * 0.01f;
        AddToWorld(new Broken(pos, std::cos(angle) * speed, std::sin(angle) * speed - 1.0f));
    }
}

void EnemyBase::BurnAndFall() { Burn(0.05f); }

void EnemyBase::BurnAndFallSlow() { Burn(0.01f); }

void EnemyBase::Burn(float fall) {
    // The enemy keeps the velocity it died with; 20 frames at 0.05 add 1 px a frame downward.
    vy += fall;
    x += vx;
    y += vy;
    // The first draw goes into the spark's y, the second into its x: they trail against the motion.
    const int r1Draw = GameRandom::Next();
    const int r1 = r1Draw % 100 - 50;
    const int r2Draw = GameRandom::Next();
    const int r2 = r2Draw % 100 - 50;
    AddToWorld(new Spark(x, y, static_cast<float>(r2) * 0.016666668f - vx * 1.2f,
                         static_cast<float>(r1) * 0.016666668f - vy * 1.2f));
    burnFrame += 1;
    // The count rises first, so the first explosion comes on the fourth burning frame.
    if (burnFrame % 4 != 0) return;
    PlayShared(&CommonResources::bomb2Se, x);
    const int dxDraw = GameRandom::Next();
    // A width of 64 spreads the explosions from -32 to 31 px. Width and height must not be 0, as
    // they divide here.
    const float px = x + static_cast<float>(dxDraw % width - width / 2);
    const int dyDraw = GameRandom::Next();
    const float py = y + static_cast<float>(dyDraw % height - height / 2);
    const int scaleDraw = GameRandom::Next();
    const float pos[2] = {px, py};
    const float velocity[2] = {vx, vy};
    AddToWorld(new Explosion(pos, velocity, static_cast<float>(scaleDraw % 64) / 64.0f));
}

float EnemyBase::DistanceToPlayer() const {
    const Offset d = ToPlayer();
    return std::sqrt(d.dx * d.dx + d.dy * d.dy);
}

float EnemyBase::AngleToPlayer() const {
    const Offset d = ToPlayer();
    // A zero offset gives angle 0, so without a heroine aimed shots go to the right.
    return std::atan2(d.dy, d.dx);
}

EnemyBase::Offset EnemyBase::ToPlayer() const {
    // Without a heroine she counts as standing at the enemy's centre.
    if (currentPlayer == nullptr) return Offset{0.0f, 0.0f};
    return Offset{(currentPlayer->x + static_cast<float>(currentPlayer->centerOffsetX)) -
                      (x + static_cast<float>(centerOffsetX)),
                  (currentPlayer->y + static_cast<float>(currentPlayer->centerOffsetY)) -
                      (y + static_cast<float>(centerOffsetY))};
}
