/*
 * Keeps a star in endless flight: Update never kills it but sends it back in at the opposite edge
 * with a fresh place along that edge. The stars share one palette image, so Draw sets its
 * rectangle and scale each time.
 */
#include "stage/stage5/EffectStar5.hpp"

#include "core/Random.hpp"
#include "lib/Image.hpp"

#include <algorithm>

Image* starImage = nullptr;

namespace {

// The low 8 bits of a draw as a signed byte.
std::int8_t LowByte(int draw) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(draw)); }

}  // namespace

EffectStar5::EffectStar5() {
    priority = 2500;
    const int columnDraw = GameRandom::Next();
    // A draw of 250 becomes the byte -6 and gives column -6.
    column = static_cast<std::int8_t>(LowByte(columnDraw) % 7);  // the remainder keeps the byte's sign
    const int speedDraw = GameRandom::Next();
    // From 0.1 to 0.99, which also suits its use as alpha.
    speed = std::min(static_cast<float>(speedDraw % 90 + 10) * 0.01f, 1.0f);
    const int scaleDraw = GameRandom::Next();
    scale = static_cast<float>(scaleDraw % 190 + 10) * 0.01f;
    const int xDraw = GameRandom::Next();
    x = static_cast<float>(xDraw % 640);
    const int yDraw = GameRandom::Next();
    y = static_cast<float>(yDraw % 480);
}

void EffectStar5::Update() {
    x -= speed;
    y -= 5.0f * speed;
    // One wrap an update is enough: a star past both edges re-enters at the right, and its new y
    // is inside the field too.
    if (x < 0.0f) {
        x = 640.0f;
        const int yDraw = GameRandom::Next();
        y = static_cast<float>(yDraw % 480);
    } else if (y < 0.0f) {
        y = 480.0f;
        const int xDraw = GameRandom::Next();
        x = static_cast<float>(xDraw % 640);
    }
}

void EffectStar5::Draw() {
    Image* palette = starImage;
    if (!palette) return;
    palette->SetRect(column, 0, column + 1, 1);
    palette->scaleX = scale;
    palette->scaleY = scale;
    palette->Draw(x, y, speed, 0.0f, 2);
}
