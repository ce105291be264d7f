#include "player/Arrow.hpp"

#include "lib/DxGraphics.hpp"
#include "lib/Image.hpp"

Arrow::Arrow(const float position[2], const float velocity[2], float size, float tilt)
    : StraightShot(position, velocity, kDamage, size, tilt) {
    if (DxGraphics* graphics = DxGraphics::Instance()) image = graphics->FindImage("Arrow");
}

void Arrow::Draw() {
    if (image == nullptr) return;
    image->SetRect(0, 0, 256, 37);
    image->scaleX = 0.5f;
    image->scaleY = 0.5f;
    image->Draw(x, y, 1.0f, tilt, 2);
}
