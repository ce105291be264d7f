/*
 * Follows an enemy held by a weak reference, growing more opaque and shrinking as it turns, and
 * plays one sound when its scale bottoms out; once the enemy object no longer exists, the marker
 * kills itself.
 */
#include "player/LockObject.hpp"

#include "enemy/EnemyBase.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/Image.hpp"
#include "lib/Pictures.hpp"

#include <algorithm>

LockObject::LockObject(const boost::weak_ptr<EnemyBase>& target) : target(target) {}

void LockObject::Update() {
    const boost::shared_ptr<EnemyBase> enemy = target.lock();
    if (!enemy) {
        Kill();
        return;
    }
    x = enemy->x + static_cast<float>(enemy->centerOffsetX);
    y = enemy->y + static_cast<float>(enemy->centerOffsetY);
    angle += 0.04f;
    alpha = std::min(alpha + 0.1f, 1.0f);
    scale = std::max(scale - 0.1f, 0.2f);
    // At the floor std::max returns the 0.2f itself, so the exact comparison holds; locked keeps
    // the sound from repeating.
    if (!locked && scale == 0.2f) {
        locked = true;
        PlayShared(&CommonResources::lockSe, x);
    }
}

void LockObject::Draw() {
    Image* image = FindPicture("Sight");
    if (image == nullptr) return;
    image->SetRect(0, 0, 256, 256);
    image->scaleX = scale;
    image->scaleY = scale;
    image->Draw(x, y, alpha, angle, 1);
}
