/*
 * Moves the serpent's head one step per Update, each command ending itself with Finish. The entry
 * sets position and angle directly from a sine wave, while the later commands give a target to
 * SteerToward and add their own time limit. The chase also turns the returned heading into shots
 * through the virtual Fire, which is all the needle version replaces.
 */
#include "stage/stage3/SerpentCommand.hpp"

#include "enemy/EnemyBullet.hpp"
#include "enemy/EnemyNeedle.hpp"
#include "enemy/KindParts.hpp"
#include "enemy/WorldAccess.hpp"
#include "player/PlayerBase.hpp"
#include "stage/stage3/Serpent.hpp"

#include <cmath>

namespace {

std::int32_t FireInterval() {
    // A full chase of 181 frames fires 9 times at an interval of 20 and 22 times at 8.
    static constexpr std::int32_t kInterval[4] = {20, 10, 9, 8};
    return kInterval[CurrentGameLevel()];
}

float Distance(const Serpent& head, float x, float y) {
    const float dx = x - head.x;
    const float dy = y - head.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

DakouCommand::DakouCommand(Serpent& serpent) : SerpentCommand(serpent), x(serpent.x), y0(serpent.y) {}

void DakouCommand::Update() {
    // One wave takes about 251 frames, in which the serpent moves some 503 px left.
    phase += 0.02499f;
    x -= 2.0f;
    const float ty = y0 + 128.0f * std::sin(phase);
    // The angle runs from the new wave point back to the head's old place, so it points backwards
    // as the drawing expects; the head is then set 1 px behind that point.
    boss.angle = std::atan2(boss.y - ty, boss.x - x);
    boss.SetPosition(x + std::cos(boss.angle), ty + std::sin(boss.angle));
    if (boss.x <= 0.0f) Finish();
}

TargetMoveCommand::TargetMoveCommand(Serpent& serpent, float targetX, float targetY)
    : SerpentCommand(serpent), targetX(targetX), targetY(targetY) {}

void TargetMoveCommand::Update() {
    boss.jawTarget = 0.0f;
    // Measured before the step, so the command still swims once more on the frame that ends it.
    const float before = Distance(boss, targetX, targetY);
    boss.SteerToward(targetX, targetY);
    frames += 1;
    if (before < 3.0f || frames > 180) Finish();
}

MeShotCommand::MeShotCommand(Serpent& serpent, float targetX, float targetY)
    : SerpentCommand(serpent), fireInterval(FireInterval()), targetX(targetX), targetY(targetY) {}

void MeShotCommand::Update() {
    if (!started) {
        started = true;
        boss.jawTarget = -0.5f;
        if (const PlayerBase* heroine = currentPlayer) {
            targetX = heroine->x + static_cast<float>(heroine->centerOffsetX);
            targetY = heroine->y + static_cast<float>(heroine->centerOffsetY);
        }
    }
    const float before = Distance(boss, targetX, targetY);
    const float heading = boss.SteerToward(targetX, targetY);
    fireCounter += 1;
    if (fireCounter >= fireInterval) {
        fireCounter = 0;
        Fire(heading);
    }
    frames += 1;
    if (before < 3.0f || frames > 180) Finish();
}

void MeShotCommand::Fire(float heading) {
    const float mouthX = boss.x + 25.0f * std::cos(heading - 0.5f);
    const float mouthY = boss.y + 25.0f * std::sin(heading - 0.5f);
    AddToWorld(new EnemyBullet(mouthX, mouthY, heading, 2.0f, 0));
}

// The first update replaces the target of 0, 0 with the heroine's centre; if there is none, the
// serpent steers for the top left corner.
MeShotCommand2::MeShotCommand2(Serpent& serpent) : MeShotCommand(serpent, 0.0f, 0.0f) {}

void MeShotCommand2::Fire(float heading) {
    const float mouthX = boss.x + 30.0f * std::cos(heading - 0.5f);
    const float mouthY = boss.y + 30.0f * std::sin(heading - 0.5f);
    AddToWorld(new EnemyNeedle(mouthX, mouthY, heading, 5.0f, 0));
}
