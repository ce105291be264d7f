/*
 * Draws the arrow at a fixed half scale, whatever size StraightShot was given, and draws nothing
 * without its picture.
 */
#include "player/Arrow.hpp"

#include "lib/Image.hpp"
#include "lib/Pictures.hpp"

Arrow::Arrow(const float position[2], const float velocity[2], float size, float tilt)
    : StraightShot(position, velocity, kDamage, size, tilt), image(FindPicture("Arrow")) {}

void Arrow::Draw() {
    if (image == nullptr) return;
    image->SetRect(0, 0, 256, 37);
    image->scaleX = 0.5f;
    image->scaleY = 0.5f;
    image->Draw(x, y, 1.0f, tilt, 2);
}
