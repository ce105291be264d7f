#include "player/Laser.hpp"

#include "core/Digest.hpp"
#include "enemy/EnemyBase.hpp"
#include "enemy/WorldAccess.hpp"

#include <cmath>

namespace {

// A point lives through 50 of the beam's frames, so a beam fed one point a frame never holds more
// than 51: the ring starts at that length. Fed while its own frames stand still (the time stop),
// the ring grows.
constexpr std::size_t kBeamPoints = 51;

}  // namespace

Laser::Laser(float x, float y, float heading, std::int32_t damage) : ShotBase(damage) {
    points.reserve(kBeamPoints);
    AddPoint(x, y, heading);
}

void Laser::AddPoint(float x, float y, float heading) {
    toggle += 1;
    if (toggle > 1) toggle = 0;
    points.push_front(LaserPoint{x, y, heading, 0, damage, 0.7f, toggle == 0});
}

void Laser::Update() {
    // The points that stay close up toward the front as the pass goes: `kept` of them so far.
    const std::size_t count = points.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        LaserPoint& point = points[i];
        point.x += std::cos(point.heading) * 20.0f;
        point.y += std::sin(point.heading) * 20.0f;
        const RECT box{static_cast<std::int32_t>(std::nearbyint(point.x)),
                       static_cast<std::int32_t>(std::nearbyint(point.y)),
                       static_cast<std::int32_t>(std::nearbyint(point.x + 1.0f)),
                       static_cast<std::int32_t>(std::nearbyint(point.y + 1.0f))};
        if (EnemyBase* enemy = FirstHit(box)) {
            if (point.hits) Strike(*enemy, point.x, point.y, point.y, point.x);
            // The beam ends at the enemy: this point and all further along it go.
            break;
        }
        point.age += 1;
        if (point.age > 50) continue;  // aged out
        if (kept != i) points[kept] = point;
        ++kept;
    }
    points.truncate(kept);
    if (points.empty()) Kill();
}

void Laser::Draw() {
    const std::size_t count = points.size();
    if (count < 2 || !theGame || !theGame->resources) return;
    Image* image = &theGame->resources->laser;
    const LaserPoint& front = points.front();
    BandEnds from = BandAt(front.x, front.y, front.heading, width * 8.0f);
    const auto n = static_cast<std::int32_t>(count);
    for (std::int32_t j = 1; j < n; ++j) {
        const LaserPoint& point = points[static_cast<std::size_t>(j)];
        const BandEnds to = BandAt(point.x, point.y, point.heading, point.width * 8.0f);
        DrawBand(from, to, image, RECT{j * 256 / n, 32, (j + 1) * 256 / n - 1, 64});
        from = to;
    }
}

void Laser::FoldDigest(Digest& digest) const {
    digest.Fold(static_cast<std::uint64_t>(points.size()));
    if (!points.empty()) {
        digest.Fold(points.front().x);
        digest.Fold(points.front().y);
    }
}
