/*
 * Maps a heroine number to her table row, whose function pointer builds the matching class.
 */
#include "player/HeroineByIndex.hpp"

#include "player/PlayerNivora.hpp"
#include "player/PlayerQueenty.hpp"
#include "player/PlayerXlala.hpp"

namespace {

// Gives the classes plain functions of one common signature, since a constructor's address cannot
// be taken for the table.
template <class Heroine>
PlayerBase* Create() {
    return new Heroine;
}

constexpr HeroineEntry kHeroines[kHeroineCount] = {
    {"Nivora", &Create<PlayerNivora>, "gfx/nivora/stock.tga", "gfx/select/nivora.tga"},
    {"Xlala", &Create<PlayerXlala>, "gfx/xlala/stock.tga", "gfx/select/xlala.tga"},
    {"Queenty", &Create<PlayerQueenty>, "gfx/queenty/stock.tga", "gfx/select/y.tga"},
};

}  // namespace

const HeroineEntry& HeroineAt(std::int32_t index) {
    return kHeroines[index >= 0 && index < kHeroineCount ? index : 0];
}

PlayerBase* CreateHeroine(std::int32_t index) { return HeroineAt(index).create(); }
