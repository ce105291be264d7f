/*
 * Keeps a position and a target and closes part of the gap on each update, so movement starts fast
 * and slows near the end.
 */
#include "screen/MaidCursor.hpp"

MaidCursor::MaidCursor(std::int32_t x, std::int32_t y) {
    this->x = targetX = static_cast<float>(x);
    this->y = targetY = static_cast<float>(y);
    image.Load("gfx/maid.tga", false);
}

// Moving the target as well stops the next update from pulling her back.
void MaidCursor::SetPosition(float newX, float newY) {
    x = targetX = newX;
    y = targetY = newY;
}

void MaidCursor::MoveTo(std::int32_t x, std::int32_t y) {
    targetX = static_cast<float>(x);
    targetY = static_cast<float>(y);
}

void MaidCursor::Update() {
    // A gap of 100 shrinks to 80, then 64, then 51.2.
    x += (targetX - x) * 0.2f;
    y += (targetY - y) * 0.2f;
}

void MaidCursor::Draw() {
    image.SetRect(0, 0, 32, 32);
    image.scaleX = 1.0f;
    image.scaleY = 1.0f;
    image.Draw(x, y, 1.0f, 0.0f, 1);
}
