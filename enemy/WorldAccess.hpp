#pragma once
// What the enemies, bullets, items and coins reach of the running game: the world list their
// effects and drops go into, the Effect setting, the bank's sounds, the run's record and whether
// the heroine is in play. Each answers sensibly when the game or the part is not there (shut-down,
// tests without an application).
#include "core/GameData.hpp"
#include "lib/CommonResources.hpp"
#include "object/GameServices.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "player/PlayerBase.hpp"

#include <algorithm>
#include <cstdint>

// Hands a new object to the world list; without one it is deleted at once. The world list's Add
// is the one way in for every object of the world: this forwards to it.
template <class T>
void AddToWorld(T* object) {
    if (theGame && theGame->world) {
        theGame->world->Add(object);
    } else {
        delete object;
    }
}

// The Effect setting as an index of the three-entry tables (0, 1 or 2).
inline std::int32_t EffectLevel() {
    const std::int32_t effect = theGame && theGame->settings ? theGame->settings->Effect : 1;
    return std::clamp(effect, 0, 2);
}

// Plays one of the bank's sounds panned at the screen x; silent without a bank.
inline void PlayShared(SoundEffect CommonResources::*sound, float x) {
    if (theGame && theGame->resources) (theGame->resources.get()->*sound).PlayAt(x);
}

// The run's record; null without one.
inline GameStatus* RunStatus() { return theGame ? theGame->status.get() : nullptr; }

// The heroine is out of play while she falls after a miss or flies in: nothing touches her,
// nothing is picked up, nothing is called to her.
inline bool HeroineAway(const PlayerBase& heroine) { return heroine.falling || heroine.entering; }
