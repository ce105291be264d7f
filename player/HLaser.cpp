/*
 * Moves a curving shot whose trail of points is its body. Update locks the target once, runs two
 * sub-steps that shift the trail and advance the head, then tests the head for a strike. A strike
 * freezes the head until the tail has run into it; without one, the timer ends the shot.
 */
#include "player/HLaser.hpp"

#include "core/Digest.hpp"
#include "enemy/EnemyBase.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/Pictures.hpp"
#include "object/EffectHit.hpp"
#include "object/Spark.hpp"
#include "player/LaserLight.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t kTrailLength[3] = {32, 64, 128};

// The living target: it still exists and has hit points left.
boost::shared_ptr<EnemyBase> Living(const boost::weak_ptr<EnemyBase>& target) {
    boost::shared_ptr<EnemyBase> enemy = target.lock();
    if (enemy && enemy->hp > 0) return enemy;
    return {};
}

}  // namespace

HLaser::HLaser(const boost::weak_ptr<EnemyBase>& target, float x, float y, float heading, std::int32_t damage)
    : ShotBase(damage),
      trail(kTrailLength[EffectLevel()], TrailPoint{x, y, heading}),
      target(target),
      vx(std::cos(heading) * 500.0f),
      vy(std::sin(heading) * 500.0f),
      image(FindPicture("Laser")) {}

bool HLaser::SubStep(const EnemyBase* aim) {
    // The trail shifts back by one; the head keeps its place.
    trail.shift_back();
    TrailPoint& head = trail[0];
    if (homing) {
        // aim is not null here, since Update clears homing when no living enemy is left. Adding 3
        // pi before fmod keeps its argument positive: desired 3 and heading -3 differ by 6, which
        // wraps to -0.28, the short way round.
        const float desired = std::atan2(aim->y - head.y, aim->x - head.x);
        const float turn =
            std::clamp(std::fmod(desired - head.heading + 9.424778f, 6.2831855f) - 3.1415927f, -2.5f, 2.5f);
        const float a = head.heading + turn;
        // The 0.96 drag alone would let the speed settle near 45 / 0.04 = 1125, so the clamp sets
        // the limit: 500 per axis, about 25 px a sub-step.
        vx = std::clamp(std::cos(a) * 45.0f + vx * 0.96f, -500.0f, 500.0f);
        vy = std::clamp(std::sin(a) * 45.0f + vy * 0.96f, -500.0f, 500.0f);
        head.x += vx * 0.04998f;
        head.y += vy * 0.04998f;
        head.heading = std::atan2(head.y - trail[1].y, head.x - trail[1].x);
        timer += 0.01666f;
        if (timer > 5.0f) homing = false;
    } else if (!hit) {
        head.x += vx * 0.04998f;
        head.y += vy * 0.04998f;
        timer += 0.01666f;
        // The timer runs on from the homing phase: a target lost at 2 s leaves one more second of
        // straight flight, one lost after 3 s ends the shot on the next sub-step.
        if (timer > 3.0f) {
            Kill();
            return false;
        }
    }
    return true;
}

void HLaser::Update() {
    const boost::shared_ptr<EnemyBase> enemy = Living(target);
    if (!enemy) homing = false;
    for (int step = 0; step < 2; ++step) {
        if (!SubStep(enemy.get())) return;
    }
    TrailPoint& head = trail[0];
    if (homing && enemy && enemy->hp > 0) {
        const float dx = enemy->x - head.x;
        const float dy = enemy->y - head.y;
        if (std::sqrt(dx * dx + dy * dy) < 30.0f) {
            enemy->Damage(damage);
            AddToWorld(new EffectHit(head.x, head.y));
            const float pos[2] = {head.x, head.y};
            AddToWorld(new Spark(pos, head.heading, 1.6f));
            PlayShared(&CommonResources::bomb1Se, head.x);
            AddToWorld(new LaserLight(head.x, head.y));
            homing = false;
            hit = true;
        }
    }
    // The shifts copy the resting head down the trail, so the last point ends up with exactly its
    // x; 32 points need 31 shifts, or 16 updates.
    if (hit && trail.back().x == head.x) Kill();
}

void HLaser::Draw() {
    if (image == nullptr) return;
    const auto n = static_cast<std::int32_t>(trail.size());
    const float halfWidth = width * 8.0f;
    BandEnds from = BandAt(trail[0].x, trail[0].y, trail[0].heading, halfWidth);
    for (std::int32_t i = 0; i + 1 < n; ++i) {
        const TrailPoint& next = trail[static_cast<std::size_t>(i + 1)];
        const BandEnds to = BandAt(next.x, next.y, trail[static_cast<std::size_t>(i)].heading, halfWidth);
        DrawBand(from, to, image, RECT{i * 256 / n, 0, (i + 1) * 256 / n - 1, 32});
        from = to;
    }
}

void HLaser::FoldDigest(Digest& digest) const {
    digest.Fold(trail.front().x);
    digest.Fold(trail.front().y);
    digest.Fold(timer);
    digest.Fold(hit);
}
