/*
 * The cooldown is set only when a blast is really added, but firedThisFrame is raised on every
 * call.
 */
#include "player/FishShot.hpp"

#include "object/MyShotManager.hpp"
#include "player/Blast.hpp"

void FishShot::Fire() {
    if (fireCooldown == 0 && ShotCount() < 6) {
        if (const boost::shared_ptr<MyShotManager> list = shots.lock()) {
            fireCooldown = 3;
            const float position[2] = {x + 10.0f, y};
            const float velocity[2] = {15.0f, 0.0f};
            list->Add(new Blast(position, velocity, 15, 0.3f, 0.0f));
        }
    }
    firedThisFrame = true;
}
