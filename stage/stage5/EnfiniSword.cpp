#include "stage/stage5/EnfiniSword.hpp"

#include "lib/Image.hpp"
#include "lib/Pictures.hpp"
#include "object/ConvexPolygon.hpp"
#include "player/PlayerBase.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfBlade = 80.0f;
// A sword in flight is gone for good once it is this far beyond the 30-px margin and heading away:
// half its blade and half its picture's diagonal.
constexpr float kReach = 88.0f;

}  // namespace

bool BladeHitsRect(const Rectangle& rect, float x0, float y0, float x1, float y1) {
    // On one line, two segments always count as crossing, even apart: the box test keeps a blade
    // lying along an edge's line from hitting her across the field.
    if (std::max(x0, x1) < rect.left || std::min(x0, x1) > rect.right || std::max(y0, y1) < rect.top ||
        std::min(y0, y1) > rect.bottom)
        return false;
    return RectHitsSegment(rect, Segment{x0, y0, x1, y1});
}

EnfiniSword::EnfiniSword(float x, float y, float heading, float speed, std::int32_t param)
    : EnemyBulletBase(param), heading(heading), speed(speed) {
    this->x = x;
    this->y = y;
    hitRect = RECT{0, 0, 1, 1};
    priority = 100;
}

void EnfiniSword::Act() {
    alpha = std::min(alpha + 0.07f, 1.0f);
    frames += 1;
    x += speed * std::cos(heading);
    y += speed * std::sin(heading);
    if (frames > 720) Kill();
}

void EnfiniSword::CheckPlayerContact() {
    PlayerBase* heroine = currentPlayer;
    if (heroine == nullptr || alpha != 1.0f) return;
    const float dx = kHalfBlade * std::cos(heading);
    const float dy = kHalfBlade * std::sin(heading);
    const auto px = static_cast<std::int32_t>(heroine->x);
    const auto py = static_cast<std::int32_t>(heroine->y);
    const Rectangle hers{static_cast<float>(heroine->hitRect.left + px), static_cast<float>(heroine->hitRect.top + py),
                         static_cast<float>(heroine->hitRect.right + px),
                         static_cast<float>(heroine->hitRect.bottom + py)};
    if (BladeHitsRect(hers, x + dx, y + dy, x - dx, y - dy)) heroine->Miss();
}

void EnfiniSword::Draw() {
    Image* picture = FindPicture("Sword");
    if (!picture) return;
    picture->SetRect(0, 0, 172, 34);
    picture->scaleX = 1.0f;
    picture->scaleY = 1.0f;
    picture->Draw(x, y, alpha, heading, 1);
}

EnfiniSword3::EnfiniSword3(float x, float y, float heading, float speed, float braking)
    : EnfiniSword(x, y, heading, speed), braking(braking) {}

void EnfiniSword3::TurnToHeroine(float rate) {
    const float bearing = currentPlayer ? currentPlayer->AngleFrom(x, y) : heading;
    // fmod keeps the dividend's sign, as the turn has always reckoned it.
    const float d = std::fmod(bearing - heading + 3.0f * kPi, kTwoPi) - kPi;
    heading = std::fmod(heading + rate * d, kTwoPi);
}

bool EnfiniSword3::LeftForGood() const {
    const float cosH = std::cos(heading);
    const float sinH = std::sin(heading);
    return (x < -30.0f - kReach && cosH < 0.0f) || (x > 670.0f + kReach && cosH > 0.0f) ||
           (y < -30.0f - kReach && sinH < 0.0f) || (y > 510.0f + kReach && sinH > 0.0f);
}

void EnfiniSword3::Act() {
    alpha = std::min(alpha + 0.1f, 1.0f);
    switch (phase) {
        case 0:
            speed = std::max(speed - braking, 0.0f);
            if (speed == 0.0f) phase = 1;
            TurnToHeroine(0.00625f);
            break;
        case 1:
            TurnToHeroine(0.05f);
            if (++aimingFrames == 60) {
                speed = 5.0f;
                phase = 2;
            }
            break;
        default:
            break;
    }
    x += speed * std::cos(heading);
    y += speed * std::sin(heading);
    // Flying straight out, it can never come back: it goes quietly, with no coin.
    if (phase == 2 && LeftForGood()) Kill();
}
