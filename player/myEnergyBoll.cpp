/*
 * Draws a particle in by a twentieth of the remaining way per frame, while life shrinks it and
 * ends it. Without a heroine it stays where it is but still ages.
 */
#include "player/myEnergyBoll.hpp"

#include "lib/CommonResources.hpp"
#include "lib/Image.hpp"
#include "object/GameServices.hpp"
#include "player/PlayerBase.hpp"

#include <algorithm>

myEnergyBoll::myEnergyBoll(float startX, float startY) {
    x = startX;
    y = startY;
    priority = 900;
}

void myEnergyBoll::Update() {
    if (const PlayerBase* heroine = currentPlayer) {
        x += (heroine->x + static_cast<float>(heroine->centerOffsetX) - x) * 0.05f;
        y += (heroine->y + static_cast<float>(heroine->centerOffsetY) - y) * 0.05f;
    }
    alpha = std::min(alpha + 0.03f, 1.0f);
    // After 33 updates life is about 0.01 and alpha about 0.99; the 34th clamps them to exactly 0
    // and 1, so the equality test below holds.
    life = std::max(life - 0.03f, 0.0f);
    if (life == 0.0f) Kill();
}

void myEnergyBoll::Draw() {
    if (!theGame || !theGame->resources) return;
    Image& image = theGame->resources->energyBoll;
    image.SetRect(0, 0, 32, 32);
    image.scaleX = life * 0.5f;
    image.scaleY = life * 0.5f;
    image.Draw(x, y, alpha, 0.0f, 2);
}
