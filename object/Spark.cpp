/*
 * Moves a dot in a straight line at constant velocity while its scale shrinks, which also sets its
 * lifetime.
 */
#include "object/Spark.hpp"

#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "object/GameServices.hpp"

#include <cmath>

Spark::Spark(const float pos[2], float angle, float speed)
    : x(pos[0]), y(pos[1]), vx(speed * std::cos(angle)), vy(speed * std::sin(angle)) {
    priority = 500;
}

Spark::Spark(float x, float y, float vx, float vy) : x(x), y(y), vx(vx), vy(vy) { priority = 500; }

void Spark::Update() {
    x += vx;
    y += vy;
    scale.Subtract(0.009f);
    // From 1.1 in steps of 0.009, the 95th update reaches about 0.245 and kills.
    if (scale.value <= 0.25f) Kill();
}

void Spark::Draw() {
    if (!theGame || !theGame->resources) return;
    Image& image = theGame->resources->effect;
    // Hit flashes cut their cells from this same picture, so the rectangle is set at every draw.
    image.SetRect(0, 64, 4, 68);
    image.scaleX = scale.value;
    image.scaleY = scale.value;
    image.Draw(x, y, 1.0f, 0.0f, 1);
}
