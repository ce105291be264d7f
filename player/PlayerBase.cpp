#include "player/PlayerBase.hpp"

PlayerBase* currentPlayer = nullptr;
