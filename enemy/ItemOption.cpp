/*
 * Counts on Item::Update for a heroine: AddOption is called unchecked, and comes even without a
 * run record.
 */
#include "enemy/ItemOption.hpp"

#include "enemy/WorldAccess.hpp"
#include "object/GameStatus.hpp"
#include "player/PlayerBase.hpp"

void ItemOption::Draw() { DrawLayers(RECT{32, 0, 64, 32}, RECT{32, 32, 64, 64}); }

void ItemOption::OnCollect() {
    currentPlayer->AddOption();
    if (GameStatus* status = RunStatus()) status->AddScore(1000);
}
