/*
 * Moves straight shots, tests them against the world's enemies, turns a hit into damage, flash,
 * spark and sound, and shapes the quads of beams. A straight shot moves first and is then tested
 * at its new place through FirstHit; Strike deals the damage and leaves the show to HitFlash,
 * which needs no shot and so serves other blows too. For beams, BandAt gives the two edge points
 * at a place and DrawBand fills the space between two such pairs.
 */
#include "player/ShotBase.hpp"

#include "core/Random.hpp"
#include "enemy/EnemyBase.hpp"
#include "enemy/WorldAccess.hpp"
#include "object/EffectHit.hpp"
#include "object/Spark.hpp"

#include <cmath>

ShotBase::ShotBase(std::int32_t damage) : damage(damage) { priority = 800; }

EnemyBase* ShotBase::FirstHit(const RECT& box) {
    if (!theGame || !theGame->world) return nullptr;
    // The walk ends at the first enemy whose test says true, so where several overlap the box the
    // registry's order decides, not the distance.
    return theGame->world->enemies.Walk(
        [&box](EnemyBase& enemy, const boost::weak_ptr<EnemyBase>&) { return enemy.HitTestRect(box); });
}

void HitFlash(float hitX, float hitY, float sparkY, float soundX, std::int32_t forwardSpan, std::int32_t forwardFrom) {
    AddToWorld(new EffectHit(hitX, hitY));
    // Each draw has a statement of its own because the order in which call arguments are evaluated
    // is not fixed, and swapping the two would change both speeds. For draws of 0 or more the rise
    // runs from -40 / 60 to 39 / 60 px per frame.
    const int upDraw = GameRandom::Next();
    const float sparkVy = static_cast<float>(upDraw % 80 - 40) / 60.0f;
    const int forwardDraw = GameRandom::Next();
    // forwardSpan is a divisor and must not be 0. The 150 and 50 from Strike give 50 / 60 to 199 /
    // 60 px per frame.
    const float sparkVx = static_cast<float>(forwardDraw % forwardSpan + forwardFrom) / 60.0f;
    AddToWorld(new Spark(hitX, sparkY, sparkVx, sparkVy));
    PlayShared(&CommonResources::hitSe, soundX);
}

void ShotBase::Strike(EnemyBase& enemy, float hitX, float hitY, float sparkY, float soundX) const {
    enemy.Damage(damage);
    HitFlash(hitX, hitY, sparkY, soundX, 150, 50);
}

void ShotBase::UpdateStraight(float& x, float& y, float vx, float vy, float size) {
    x += vx;
    y += vy;
    // Rounded half to even, like the enemies' own hit rectangles.
    const RECT box{static_cast<std::int32_t>(std::nearbyint(x - 48.0f * size)),
                   static_cast<std::int32_t>(std::nearbyint(y - 8.0f * size)),
                   static_cast<std::int32_t>(std::nearbyint(x + 48.0f * size)),
                   static_cast<std::int32_t>(std::nearbyint(y + 8.0f * size))};
    if (EnemyBase* enemy = FirstHit(box)) {
        // At size 1 and (100, 200) the box spans x 52 to 148 and y 192 to 208, the flash stands at
        // (132, 200) and the spark starts at y 205. The spark's 5 px do not scale with size.
        Strike(*enemy, x + 32.0f * size, y, y + 5.0f, x);
        Kill();
        return;
    }
    if (x > 700.0f) Kill();
}

void ShotBase::DrawStraight(const RECT& source, float x, float y, float size, float tilt) {
    if (!theGame || !theGame->resources) return;
    Image& image = theGame->resources->blast;
    // The blast image is shared, so its rectangle and both scales are set anew before each draw.
    image.SetRect(source);
    image.scaleX = size;
    image.scaleY = size;
    image.Draw(x, y, 1.0f, tilt, 1);
}

ShotBase::BandEnds ShotBase::BandAt(float x, float y, float heading, float halfWidth) {
    // A quarter turn on from the heading. With heading 0 and halfWidth 8, left is (x, y + 8) and
    // right is (x, y - 8).
    const float across = heading + 1.5707964f;
    const float dx = std::cos(across) * halfWidth;
    const float dy = std::sin(across) * halfWidth;
    return BandEnds{QuadPoint{x + dx, y + dy}, QuadPoint{x - dx, y - dy}};
}

void ShotBase::DrawBand(const BandEnds& from, const BandEnds& to, Image* image, const RECT& cell) {
    DxGraphics* graphics = DxGraphics::Instance();
    if (graphics == nullptr || image == nullptr) return;
    // Round the quad: the cell's top edge runs along `left`, its bottom edge along `right`.
    const QuadPoint corners[4] = {from.left, to.left, to.right, from.right};
    graphics->DrawQuad(corners, 1.0f, image, &cell, 2);
}
