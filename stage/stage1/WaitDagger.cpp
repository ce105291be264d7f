/*
 * Holds a dagger still, then speeds it along the angle fixed at its creation until it leaves the
 * screen.
 */
#include "stage/stage1/WaitDagger.hpp"

#include "lib/DxGraphics.hpp"
#include "lib/Image.hpp"
#include "lib/Pictures.hpp"

#include <algorithm>
#include <cmath>

WaitDagger::WaitDagger(float x, float y, float angle) : angle(angle) {
    this->x = x;
    this->y = y;
    width = 103;
    height = 50;
    hp = 150;
    hitRect = {-25, -25, 25, 25};
}

void WaitDagger::Act() {
    if (++timer > 24) {
        // Speed grows from 0.1 px a frame and levels off at 7 after about 70 moving frames.
        speed = std::min(speed + 0.1f, 7.0f);
        x += speed * std::cos(angle);
        y += speed * std::sin(angle);
    }
    KillIfOffScreen();
}

void WaitDagger::Draw() {
    Image* dagger = FindPicture("Dagger");
    if (dagger) dagger->Draw(x, y, 1.0f, angle, 1);
}
