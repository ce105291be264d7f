/*
 * The beam is held only weakly, so if it ends while Shot is held, the next Fire starts another.
 */
#include "player/FishLaser.hpp"

#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "player/Laser.hpp"

void FishLaser::Fire() {
    if (const boost::shared_ptr<Laser> laser = beam.lock()) {
        laser->AddPoint(x, y, 0.0f);
    } else if (theGame && theGame->world) {
        beam = theGame->world->AddShared(new Laser(x, y, 0.0f, 5));
    }
    firedThisFrame = true;
}
