#include "player/HeroineByIndex.hpp"

#include "player/PlayerNivora.hpp"
#include "player/PlayerXlala.hpp"

PlayerBase* CreateHeroine(std::int32_t index) {
    switch (index) {
    case 0:
        return new PlayerNivora;
    case 1:
        return new PlayerXlala;
    default:
        return nullptr;  // Queenty has not joined yet
    }
}
