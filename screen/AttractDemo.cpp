/*
 * Puts the player's values aside, sets the demo's fixed ones and later gives the old ones back.
 * The shared saved is both store and flag: it is full from a start to the end that restores it.
 */
#include "screen/AttractDemo.hpp"

#include "core/GameData.hpp"
#include "object/GameServices.hpp"
#include "object/GameStatus.hpp"

#include <cstdint>
#include <optional>

namespace {

// What the player had set before the demo took over.
struct PlayerValues {
    std::int8_t gameLevel;
    std::int32_t effect;
    std::int32_t coin;
    std::int32_t invincible;
    std::int32_t shotLevel;
    float mana;
};

std::optional<PlayerValues> saved;

} // namespace

void StartAttractDemo() {
    if (!theGame || !theGame->settings || !theGame->status) return;
    GameData& settings = *theGame->settings;
    GameStatus& status = *theGame->status;
    // During a running demo the settings already hold the demo's values, and saving those would
    // lose the player's.
    if (!saved) {
        saved = PlayerValues{settings.GameLevel, settings.Effect,    settings.Coin,
                             settings.invincible, status.shotLevel, status.mana.value};
    }
    status.heroine = 0;
    theGame->SetDemoMode(true);
    // Shot level and mana are set after the reset, so they stand whatever it leaves in them.
    status.Reset();
    settings.GameLevel = 1;
    settings.Effect = 1;
    settings.Coin = 1;
    settings.invincible = 0;
    status.shotLevel = 1;
    status.mana.Set(60.0f);
}

void EndAttractDemo() {
    if (!theGame) return;
    // Demo mode goes off even when nothing was put aside.
    theGame->SetDemoMode(false);
    if (!saved || !theGame->settings || !theGame->status) return;
    GameData& settings = *theGame->settings;
    GameStatus& status = *theGame->status;
    settings.GameLevel = saved->gameLevel;
    settings.Effect = saved->effect;
    settings.Coin = saved->coin;
    settings.invincible = saved->invincible;
    status.shotLevel = saved->shotLevel;
    status.mana.Set(saved->mana);
    // Emptied so that the next start saves afresh and a second end changes no settings.
    saved.reset();
}
