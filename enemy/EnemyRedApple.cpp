#include "enemy/EnemyRedApple.hpp"

#include "enemy/EnemyNormalBullet.hpp"
#include "enemy/KindParts.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/CommonResources.hpp"

EnemyRedApple::EnemyRedApple() {
    GiveSmallBody(*this);
    hp = 40;
}

bool EnemyRedApple::Drift(EnemyBase& apple, float& fireTimer, float& windowTimer) {
    // A fixed drift: the velocity is not used.
    apple.x -= 0.9996f;
    fireTimer += 0.01666f;
    windowTimer += 0.01666f;
    const float level = static_cast<float>(CurrentGameLevel());
    if (windowTimer < 1.5f - 0.1f * level) return false;
    // The window closes after this frame. The fire clock runs on outside it, so each window
    // opens with a shot.
    if (windowTimer >= 2.0f) windowTimer = 0.0f;
    if (fireTimer < 0.5f - 0.2f * level) return false;
    fireTimer = 0.0f;
    return true;
}

void EnemyRedApple::Act() {
    if (Drift(*this, fireTimer, windowTimer)) {
        if (const auto shot = CornerShot(*this)) {
            AddToWorld(new EnemyNormalBullet(shot->x, shot->y, shot->vx, shot->vy, 0));
        }
    }
    KillIfOffScreen();
}

void EnemyRedApple::Draw() { DrawKindPicture(*this, &CommonResources::apple, 32); }

void EnemyRedApple::PayApple(const ViewObject& enemy) { PayScoreAndCoin(enemy, 200); }

void EnemyRedApple::DeathSequence() {
    PayApple(*this);
    EnemyBase::DeathSequence();
}
