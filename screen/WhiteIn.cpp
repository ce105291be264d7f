/*
 * Covers the screen with a white picture that thins out and then removes itself.
 */
#include "screen/WhiteIn.hpp"

#include "lib/Image.hpp"

WhiteIn::WhiteIn(Image* white) : white(white) {
    priority = -100;
    if (white) {
        white->SetRect(0, 0, 640, 480);
        white->scaleX = 1.0f;
        white->scaleY = 1.0f;
    }
}

void WhiteIn::Update() {
    // From 1.0 this takes 59 updates to reach zero.
    alpha = alpha - 0.017f;
    if (alpha <= 0.0f) {
        alpha = 0.0f;
        Kill();
    }
}

void WhiteIn::Draw() {
    if (white) white->Draw(320.0f, 240.0f, alpha, 0.0f, 1);
}
