#pragma once
#include "platform/Rect.hpp"

// A rectangle in picture or screen pixels (left, top, right, bottom): the platform's one
// rectangle under the name the game's drawing calls use.
using RECT = platform::Rect;
