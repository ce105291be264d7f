/*
 * Finds registered pictures by key and draws them unturned; without a graphics object or a match
 * nothing is drawn.
 */
#include "lib/Pictures.hpp"

#include "lib/DxGraphics.hpp"
#include "lib/Image.hpp"

Image* FindPicture(const char* key) {
    DxGraphics* graphics = DxGraphics::Instance();
    return graphics ? graphics->FindImage(key) : nullptr;
}

void DrawPicture(const char* key, float x, float y, float alpha, int blend) {
    if (Image* image = FindPicture(key)) image->Draw(x, y, alpha, 0.0f, blend);
}
