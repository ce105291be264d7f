/*
 * Moves in equal steps along a straight line while the drawn size falls evenly, so place and size
 * are both reached on the fifteenth update.
 */
#include "screen/DivMoji.hpp"

#include "lib/DxGraphics.hpp"
#include "lib/Image.hpp"
#include "lib/Pictures.hpp"

DivMoji::DivMoji(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY, const RECT& cell)
    : cell(cell), targetX(static_cast<float>(toX)), targetY(static_cast<float>(toY)) {
    x = static_cast<float>(fromX);
    y = static_cast<float>(fromY);
    // A fifteenth of the distance: from 0 to 150 the step is 10.
    stepX = (targetX - x) * 0.06666667f;
    stepY = (targetY - y) * 0.06666667f;
}

void DivMoji::Update() {
    if (frames < kFlightFrames) {
        frames += 1;
        x += stepX;
        y += stepY;
    }
    // 5 less fifteen steps of 0.2667 is 1, and the clamp keeps it there.
    const float smaller = scale - scaleStep;
    scale = smaller > 1.0f ? smaller : 1.0f;
}

void DivMoji::Draw() {
    Image* sheet = FindPicture("nivorashot_div");
    if (!sheet) return;
    sheet->SetRect(cell);
    sheet->scaleX = scale;
    sheet->scaleY = scale;
    sheet->Draw(x, y, 1.0f, 0.0f, 1);
}
