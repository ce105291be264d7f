/*
 * Gives DrawStraight a 128 by 64 source cell to draw.
 */
#include "player/Blast.hpp"

void Blast::Draw() { DrawStraight(RECT{0, 0, 128, 64}, x, y, size, tilt); }
