/*
 * Moves, steers and draws the head, and drives the segments, which form a chain of plain pointers
 * from follower to leader. Update moves the head in every state, then reaches Act through the
 * base, so a heading or speed chosen there shows in the next frame's move. Act holds one target
 * weakly and looks for another only once that object is gone. Ram feeds back into the motion
 * through speed, stamina and the jaw.
 */
#include "player/AncientFish.hpp"

#include "core/Digest.hpp"
#include "enemy/EnemyBase.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/Image.hpp"
#include "lib/Pictures.hpp"
#include "player/TouchHits.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 2.0f * kPi;
constexpr float kThreePi = 3.0f * kPi;
constexpr float kMaxTurn = 1.5f;
constexpr float kRamReach = 30.0f;

}  // namespace

AncientFish::AncientFish() {
    x = 0.0f;
    y = 240.0f;
    if (const PlayerBase* heroine = currentPlayer) y = heroine->y + static_cast<float>(heroine->centerOffsetY);
    headImage = FindPicture("AncientHead");
    jawImage = FindPicture("AncientJaw");
    segments.reserve(kBodies + 1);
    // Leaders are addresses of the heap objects, not of the vector's slots, so they stay good
    // while the vector fills.
    const AncientBase* leader = this;
    for (std::size_t i = 0; i < kBodies; ++i) {
        segments.push_back(std::make_unique<AncientBody>(leader));
        leader = segments.back().get();
    }
    // The tail follows the second last body, as the last body does.
    segments.push_back(std::make_unique<AncientTail>(segments[kBodies - 2].get()));
}

AncientFish::~AncientFish() = default;

void AncientFish::Update() {
    jawTarget = std::max(jawTarget - 0.01f, 0.0f);
    x += std::cos(angle) * speed;
    y += std::sin(angle) * speed;
    jawAngle += (jawTarget - jawAngle) * 0.05f;
    // Front to back, and before the head records its new place: the first body reads the head's
    // history as the last frame left it.
    for (const auto& segment : segments) segment->Update();
    AncientBase::Update();
}

void AncientFish::Steer(const EnemyBase& enemy) {
    const float cx = enemy.x + static_cast<float>(enemy.centerOffsetX);
    const float cy = enemy.y + static_cast<float>(enemy.centerOffsetY);
    const float a = std::atan2(cy - y, cx - x);
    // fmod keeps the sign of its first argument: past a + 3 pi the turn goes the other way.
    float d = std::fmod(a - angle + kThreePi, kTwoPi) - kPi;
    // With a = 0 and angle = 7 the wrapped turn is about -0.72, not -7. After the clamp a frame
    // turns by at most 1.5 * 10 * 0.02 = 0.3 rad at speed 10, and 0.12 at speed 4.
    d = std::clamp(d, -kMaxTurn, kMaxTurn);
    angle += d * speed * 0.02f;
}

void AncientFish::ChooseTarget() {
    if (!theGame || !theGame->world) return;
    // Below every real distance, so an enemy exactly on the head can still be chosen.
    float farthest = -1.0f;
    for (const auto& [serial, entry] : theGame->world->enemies) {
        const EnemyBase& enemy = *entry.enemy;
        if (enemy.hp <= 0) continue;
        const float dx = enemy.x + static_cast<float>(enemy.centerOffsetX) - x;
        const float dy = enemy.y + static_cast<float>(enemy.centerOffsetY) - y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        if (distance > farthest) {
            farthest = distance;
            target = entry.ref;
        }
    }
}

void AncientFish::Ram() {
    ForEachTouched(TouchBox(x, y, kRamReach), [this](EnemyBase& enemy) {
        enemy.Damage(30);
        // Paid for each enemy touched, not for each pass: the 67th blow takes 2000 below zero.
        stamina -= 30;
        if (stamina <= 0) Leave();
        speed = std::max(speed - 1.0f, 4.0f);
        TouchBlow(x, y);
        jawTarget = std::min(jawTarget + 0.2f, 1.0f);
    });
}

void AncientFish::Act() {
    if (const boost::shared_ptr<EnemyBase> enemy = target.lock()) {
        Steer(*enemy);
    } else {
        ChooseTarget();
    }
    speed = std::min(speed + 0.1f, 10.0f);
    ramCounter = std::max(ramCounter - 1, 0);
    // The first Act rams at once; after that 3 counts down through 2 and 1 to the next.
    if (ramCounter == 0) {
        ramCounter = 3;
        Ram();
    }
    if (x < -1000.0f || x > 1000.0f || y < -1000.0f || y > 1000.0f) Leave();
    lifeFrames += 1;
    if (lifeFrames > 3600) Leave();
}

void AncientFish::Draw() {
    ancientAlpha = alpha;
    // Tail first, so that parts nearer the head cover those behind them.
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) (*segment)->Draw();
    if (jawImage) {
        jawImage->Draw(x + 50.0f * std::cos(angle + 0.4f), y + 50.0f * std::sin(angle + 0.4f), alpha,
                       angle + jawAngle, 1);
    }
    if (headImage) headImage->Draw(x, y, alpha, angle, 1);
}

void AncientFish::FoldDigest(Digest& digest) const {
    SummonBase::FoldDigest(digest);
    digest.Fold(angle);
    digest.Fold(speed);
    digest.Fold(stamina);
    digest.Fold(ramCounter);
    digest.Fold(lifeFrames);
    digest.Fold(jawAngle);
    for (const auto& segment : segments) {
        digest.Fold(segment->x);
        digest.Fold(segment->y);
    }
}
