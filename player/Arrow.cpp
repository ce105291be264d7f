#include "player/Arrow.hpp"

#include "core/Digest.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/Image.hpp"

Arrow::Arrow(const float position[2], const float velocity[2], float size, float tilt)
    : ShotBase(kDamage), x(position[0]), y(position[1]), vx(velocity[0]), vy(velocity[1]), size(size), tilt(tilt) {
    if (DxGraphics* graphics = DxGraphics::Instance()) image = graphics->FindImage("Arrow");
}

void Arrow::Update() { UpdateStraight(x, y, vx, vy, size); }

void Arrow::Draw() {
    if (image == nullptr) return;
    image->SetRect(0, 0, 256, 37);
    image->scaleX = 0.5f;
    image->scaleY = 0.5f;
    image->Draw(x, y, 1.0f, tilt, 2);
}

void Arrow::FoldDigest(Digest& digest) const {
    digest.Fold(x);
    digest.Fold(y);
}
