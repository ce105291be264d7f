#include "player/HeroineByIndex.hpp"

#include "player/PlayerNivora.hpp"

PlayerBase* CreateHeroine(std::int32_t index) {
    switch (index) {
    case 0:
        return new PlayerNivora;
    default:
        return nullptr;  // Xlala and Queenty have not joined yet
    }
}
