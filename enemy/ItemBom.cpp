/*
 * Draws the label at the same position as the picture, and pays only when there is a run record.
 */
#include "enemy/ItemBom.hpp"

#include "enemy/WorldAccess.hpp"
#include "object/GameStatus.hpp"

void ItemBom::Draw() {
    DrawLayers(RECT{0, 64, 32, 96}, RECT{32, 64, 64, 96});
    DrawCell(RECT{64, 64, 112, 83}, 1.0f, 1);  // the label
}

void ItemBom::OnCollect() {
    if (GameStatus* status = RunStatus()) {
        status->AddBomb();
        status->AddScore(1000);
    }
}
