/*
 * Steps a cycle of 24 frames after the option ball's own update; the wrap after 23 keeps
 * animCounter / 8 within 0 to 2, the three pictures.
 */
#include "player/Vorpal.hpp"

#include "lib/Image.hpp"

#include <cmath>

Vorpal::Vorpal(Image* images) : images(images) {}

void Vorpal::Update() {
    FazBall::Update();
    animCounter += 1;
    if (animCounter > 23) animCounter = 0;
}

void Vorpal::Draw() {
    if (images == nullptr) return;
    images[animCounter / 8].Draw(std::trunc(x), std::trunc(y), 1.0f, 0.0f, 1);
}
