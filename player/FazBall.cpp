/*
 * Eases the ball toward the heroine and fires on request. FireBlast and FireRapid share one timer,
 * and each call also picks the way of following, even when the timer lets no shot out.
 */
#include "player/FazBall.hpp"

#include "enemy/WorldAccess.hpp"
#include "player/Blast.hpp"
#include "player/PlayerBase.hpp"
#include "player/RapidShot.hpp"

#include <cmath>

FazBall::FazBall() {
    x = -100.0f;
    y = 200.0f;
    priority = 899;
    updateLevel = 127;
}

void FazBall::Update() {
    fireTimer += 0.01666f;
    const PlayerBase* heroine = currentPlayer;
    if (heroine == nullptr) return;
    if (rapid) {
        // These overwrite the offsets for good: after a later blast the ball still follows at (0,
        // 10), only more slowly, closing 4% of the gap a frame instead of 10%.
        offsetX = 0;
        offsetY = 10;
        x += (heroine->x - x) * 0.1f;
        y += (heroine->y + 10.0f - y) * 0.1f;
    } else {
        x += (heroine->x + static_cast<float>(offsetX) - x) * 0.04f;
        y += (heroine->y + static_cast<float>(offsetY) - y) * 0.04f;
    }
}

template <class Shot>
void FazBall::Fire() {
    // Six frames give 0.09996, just short, so the seventh is the first that fires.
    if (fireTimer < 0.1f) return;
    fireTimer = 0.0f;
    const float position[2] = {x + 10.0f, y};
    const float velocity[2] = {15.0f, 0.0f};
    AddToWorld(new Shot(position, velocity, 5, 0.4f, 0.0f));
}

void FazBall::FireBlast() {
    Fire<Blast>();
    rapid = false;
}

void FazBall::FireRapid() {
    Fire<RapidShot>();
    rapid = true;
}

void FazBall::Draw() {
    if (!theGame || !theGame->resources) return;
    Image& image = theGame->resources->option;
    if (offsetY >= 0) {
        image.SetRect(0, 0, 32, 32);
    } else {
        image.SetRect(32, 0, 64, 32);
    }
    image.scaleX = 1.0f;
    image.scaleY = 1.0f;
    image.Draw(std::trunc(x), std::trunc(y), 1.0f, 0.0f, 1);
}
