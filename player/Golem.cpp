/*
 * Sways in place, gathers particles and turns presses of Shot into beams. Fire and Act work
 * together through two locks: Fire sets the cooldown and firedSincePress, and Act counts the first
 * down and clears the second once the heroine stops shooting. Both must be open, so holding Shot
 * gives no second beam and quick taps wait.
 */
#include "player/Golem.hpp"

#include "core/Digest.hpp"
#include "core/Random.hpp"
#include "lib/Image.hpp"
#include "lib/Pictures.hpp"
#include "object/GameServices.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/SymptomBoll.hpp"
#include "player/GolemLaser.hpp"
#include "player/PlayerBase.hpp"

#include <algorithm>
#include <cmath>

Golem::Golem() {
    priority = 1100;
    x = baseX;
    y = baseY;
}

void Golem::Act() {
    bobAngle += 0.015f;
    x = baseX;
    armX = baseX;
    y = baseY + 5.0f * std::sin(bobAngle);
    // One radian ahead of the body, so the arms do not move in step with it.
    armY = baseY + 5.0f * std::sin(bobAngle + 1.0f);

    // A particle gathering at the beam's mouth, following the golem while it lives.
    const int angleDraw = GameRandom::Next();
    const float a = static_cast<float>(angleDraw % 628) * 0.01f;
    const int distanceDraw = GameRandom::Next();
    const float d = static_cast<float>(distanceDraw % 50 + 50);
    if (theGame && theGame->world) {
        if (!selfSought) {
            // Set before the search, so the list is walked once even if nothing is found. The
            // entry is held weakly, as a golem owning itself would never be freed.
            selfSought = true;
            for (const ObjectManager::Ptr& object : theGame->world->objects) {
                if (object.get() == this) {
                    self = object;
                    break;
                }
            }
        }
        const float start[2] = {x + 105.0f + d * std::cos(a), y - 110.0f + d * std::sin(a)};
        const float offset[2] = {105.0f, -110.0f};
        theGame->world->Add(new SymptomBoll(self, start, offset));
    }

    if (const PlayerBase* heroine = currentPlayer) {
        if (!heroine->shooting) firedSincePress = false;
    }
    fireCooldown = std::max(fireCooldown - 1, 0);
}

void Golem::Fire() {
    if (fireCooldown != 0 || firedSincePress) return;
    fireCooldown = 60;
    firedSincePress = true;
    GameStatus* status = theGame ? theGame->status.get() : nullptr;
    if (status == nullptr || !theGame->world) return;
    status->mana.Subtract(10.0f);
    // Power comes from the mana left after paying: 40 becomes 30, and 1 + 30 / 6 gives 6.
    const std::int32_t power = 1 + static_cast<std::int32_t>(status->mana.value / 6.0f);
    theGame->world->Add(new GolemLaser(x + 105.0f, y - 111.0f, power));
}

void Golem::Draw() {
    Image* image = FindPicture("Golem");
    if (image == nullptr) return;
    image->scaleX = 1.0f;
    image->scaleY = 1.0f;
    image->SetRect(256, 0, 512, 390);
    // The same arm picture is drawn twice, once behind the body and once in front of it; this
    // order makes the depth.
    image->Draw(armX + 100.0f, armY - 30.0f, alpha, 0.0f, 1);
    image->SetRect(0, 0, 256, 330);
    image->Draw(x, y, alpha, 0.0f, 1);
    image->SetRect(256, 0, 512, 390);
    image->Draw(armX - 20.0f, armY - 30.0f, alpha, 0.0f, 1);
}

void Golem::FoldDigest(Digest& digest) const {
    SummonBase::FoldDigest(digest);
    digest.Fold(fireCooldown);
    digest.Fold(firedSincePress);
}
