#pragma once
// The game's window icon, drawn in code: a rose disc with a white four-pointed star, 32×32.
#include "platform/image/Pixels.hpp"

platform::Pixels MakeGameIcon();
