/*
 * Drifts and dims an explosion while stepping its source rectangle through the shared picture. The
 * cell count ends it, not the fade: alpha is still about 0.57 then.
 */
#include "object/Explosion.hpp"

#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "object/GameServices.hpp"
#include "core/Random.hpp"

#include <algorithm>

Explosion::Explosion(const float pos[2], const float velocity[2], float scale)
    : vx(velocity[0]), vy(velocity[1]), scale(scale) {
    x = pos[0];
    y = pos[1];
    priority = 500;
    const int turn = GameRandom::Next();
    angle = static_cast<float>(turn % 628) * 0.01f;
}

void Explosion::Update() {
    vx *= 0.995f;
    vy *= 0.995f;
    x += vx;
    y += vy;
    alpha = std::max(alpha * 0.995f, 0.0f);
    frameCount += 1;
    // frameCount starts at -1, so the first cell changes on the 6th update and later ones every 5;
    // the 41st update kills.
    if (frameCount > 4) {
        frameCount = 0;
        cell += 1;
        // Cells 0 to 3 run along one row; cell 4 jumps back to the left edge of the row below.
        if (cell == 4) {
            source = RECT{0, 128, 64, 192};
        } else if (cell > 7) {
            Kill();
        } else {
            source.left += 64;
            source.right += 64;
        }
    }
}

void Explosion::Draw() {
    if (!theGame || !theGame->resources) return;
    Image& image = theGame->resources->baku;
    image.SetRect(source);
    image.scaleX = scale;
    image.scaleY = scale;
    image.Draw(x, y, alpha, angle, 2);
}
