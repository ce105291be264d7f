/*
 * Draws the shot from rows 64 to 128 of its picture.
 */
#include "player/RapidShot.hpp"

void RapidShot::Draw() { DrawStraight(RECT{0, 64, 128, 128}, x, y, size, tilt); }
