/*
 * Throws a random piece of debris and moves and fades it until its alpha reaches 0.
 */
#include "object/Broken.hpp"

#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "object/GameServices.hpp"
#include "core/Random.hpp"

Broken::Broken(const float pos[2], float vx, float vy) : vx(vx), vy(vy) {
    x = pos[0];
    y = pos[1];
    priority = 500;
    const int which = GameRandom::Next();
    piece = static_cast<std::uint8_t>(which % 7);
    // A separate statement fixes the order of the two draws. The angle runs from 0 to 6.27, just
    // short of a full turn.
    const int turn = GameRandom::Next();
    angle = static_cast<float>(turn % 628) * 0.01f;
}

void Broken::Update() {
    x += vx;
    y += vy;
    vy += 0.08f;  // gravity
    alpha.Subtract(0.01f);
    // Subtract floors at exactly 0, so the equality holds after about 100 updates.
    if (alpha.value == 0.0f) Kill();
}

void Broken::Draw() {
    if (!theGame || !theGame->resources) return;
    Image& image = theGame->resources->effect;
    // Piece 3 is the square from x 24 to 32. The picture is shared, so rectangle and scales are
    // set on each draw.
    image.SetRect(piece * 8, 32, piece * 8 + 8, 40);
    image.scaleX = 1.0f;
    image.scaleY = 1.0f;
    image.Draw(x, y, alpha.value, angle, 1);
}
