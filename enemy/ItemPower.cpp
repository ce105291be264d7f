/*
 * Raises the shot level in the run record, then shows the circle whether or not there was a
 * record.
 */
#include "enemy/ItemPower.hpp"

#include "enemy/WorldAccess.hpp"
#include "object/EffectCircle.hpp"
#include "object/GameStatus.hpp"
#include "player/PlayerBase.hpp"

#include <algorithm>

void ItemPower::Draw() { DrawLayers(RECT{0, 0, 32, 32}, RECT{0, 32, 32, 64}); }

void ItemPower::OnCollect() {
    if (GameStatus* status = RunStatus()) {
        status->AddScore(1000);
        // Level 2 becomes 3, and 3 stays 3.
        status->shotLevel = std::min(status->shotLevel + 1, 3);
    }
    const PlayerBase* heroine = currentPlayer;
    // Placed at her centre, the same point the touch test measures from.
    AddToWorld(new EffectCircle(heroine->x + static_cast<float>(heroine->centerOffsetX),
                                heroine->y + static_cast<float>(heroine->centerOffsetY), 0.5f, 1.0f));
}
