/*
 * Free functions that the enemy kinds call from their constructors, Act, Draw and death code, so a
 * kind keeps just its own numbers. They reach the settings, world, picture bank and run record
 * through shared globals, and fall back quietly when one is absent: level 0, no drawing, no score.
 */
#include "enemy/KindParts.hpp"

#include "enemy/Coin.hpp"
#include "enemy/EnemyBase.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/Pictures.hpp"

#include <cmath>

void GiveSmallBody(EnemyBase& enemy) {
    enemy.width = 32;
    enemy.height = 32;
    enemy.hitRect = {-11, -11, 11, 11};
}

std::int32_t CurrentGameLevel() {
    if (!theGame || !theGame->settings) return 0;
    return theGame->settings->GameLevel;
}

// Exactly 200 px still gives no shot. The angle is measured from the enemy's own position, not
// from the shifted start, so the path runs parallel to the line of sight. At angle 0 the velocity
// is (220, 0).
std::optional<AimedShot> CornerShot(const EnemyBase& enemy) {
    if (enemy.DistanceToPlayer() <= 200.0f) return std::nullopt;
    const float angle = enemy.AngleToPlayer();
    return AimedShot{enemy.x - 4.0f, enemy.y - 4.0f, std::cos(angle) * 220.0f, std::sin(angle) * 220.0f};
}

// Takes ownership either way: the caller must not delete the enemy, nor use it afterwards unless
// it knows there is a world.
void AddShootable(EnemyBase* enemy) {
    if (theGame && theGame->world) {
        theGame->world->AddEnemy(enemy);
    } else {
        delete enemy;
    }
}

// The picture comes as a member pointer, so it is looked up only after the bank is known to exist.
void DrawKindPicture(const ViewObject& enemy, Image CommonResources::*picture, std::int32_t size) {
    DxGraphics* graphics = DxGraphics::Instance();
    if (!graphics || !theGame || !theGame->resources) return;
    const RECT cell{0, 0, size, size};
    graphics->DrawImage(static_cast<int>(enemy.x), static_cast<int>(enemy.y), &(theGame->resources.get()->*picture),
                        &cell, 1.0f, 1.0f, 0.0f, 1);
}

void DrawBallCell(const ViewObject& enemy, const RECT& cell, float angle) {
    Image* ball = FindPicture("EnemyBall");
    if (!ball) return;
    // The sheet is shared by both balls: each draw sets its own cell.
    ball->SetRect(cell);
    // The scale belongs to the shared picture too, so a value left by another draw would show
    // here.
    ball->scaleX = 1.0f;
    ball->scaleY = 1.0f;
    ball->Draw(enemy.x, enemy.y, 1.0f, angle, 1);
}

void PayScore(std::uint32_t score) {
    if (GameStatus* status = RunStatus()) status->AddScore(score);
}

void PayScoreAndCoin(const ViewObject& enemy, std::uint32_t score) {
    PayScore(score);
    SpawnCoin(enemy.x, enemy.y, 0.0f, -1.0f, kCoinM, 0, true);
}

void PayScoreAndBurst(const ViewObject& enemy, std::uint32_t score, std::int32_t amount) {
    PayScore(score);
    ScatterCoins(enemy.x, enemy.y, amount, kCoinM, true);
}

// Call it once a frame. With `frames` at 60, a deathFrame of 59 still burns and 60 pays. Later
// calls would pay again, so the caller must end the death on the first true.
bool BurnedDown(EnemyBase& enemy, std::int32_t frames, Fall fall, const std::optional<Bounty>& bounty) {
    ++enemy.deathFrame;
    if (enemy.deathFrame < frames) {
        if (fall == Fall::Slow) {
            enemy.BurnAndFallSlow();
        } else {
            enemy.BurnAndFall();
        }
        return false;
    }
    if (bounty) {
        PayScore(bounty->score);
        ScatterCoins(enemy.x, enemy.y, bounty->amount, bounty->kind, true);
    }
    return true;
}
