/*
 * Drifts a one-texel star to the left, its speed tied to the sheet row it was given.
 */
#include "stage/EffectStar.hpp"

#include "core/Random.hpp"
#include "lib/DxGraphics.hpp"

namespace {

// The low 8 bits of a draw as a signed byte.
std::int8_t LowByte(int draw) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(draw)); }

} // namespace

EffectStar::EffectStar(float x, float y, Image* sheet) : sheet(sheet) {
    priority = 2500;
    const int cellDraw = GameRandom::Next();
    // A low byte of 201 reads as -55 and gives column -6.
    column = static_cast<std::int8_t>(LowByte(cellDraw) % 7);  // the remainder keeps the byte's sign
    this->x = x;
    this->y = y;
    const int rowDraw = GameRandom::Next();
    row = static_cast<std::int8_t>(LowByte(rowDraw) % 3);
    const int speedDraw = GameRandom::Next();
    // The row sets the speed band: row 2 gives 5 to 14 px a second to the left, row 0 gives 35 to
    // 44 and row -2 gives 65 to 74.
    vx = static_cast<float>(-((speedDraw % 10) - 15 * row + 35));
}

void EffectStar::Update() {
    // About a sixtieth of a second per frame.
    x += vx * 0.01666f;
    if (x < 0.0f) {
        x = 640.0f;
        const int rowDraw = GameRandom::Next();
        y = static_cast<float>(rowDraw % 480);
    }
}

void EffectStar::Draw() {
    DxGraphics* graphics = DxGraphics::Instance();
    if (!graphics) return;
    const RECT cell{column, row, column + 1, row + 1};
    graphics->DrawImage(static_cast<int>(x), static_cast<int>(y), sheet, &cell, 1.0f, 1.0f, 0.0f, 1);
}
