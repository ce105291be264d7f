/*
 * Keeps a slow-moving base point and draws the insect bobbing around it. Act moves the base,
 * derives x and y from it and runs the cooldown down; Fire launches from that x and y and sets the
 * cooldown again. Without a current heroine the base stays put while the bobbing goes on.
 */
#include "player/Insect.hpp"

#include "core/Digest.hpp"
#include "lib/Image.hpp"
#include "lib/Pictures.hpp"
#include "object/MyShotManager.hpp"
#include "player/Arrow.hpp"
#include "player/PlayerBase.hpp"

#include <algorithm>
#include <cmath>

Insect::Insect() {
    if (const PlayerBase* heroine = currentPlayer) baseY = heroine->y + static_cast<float>(heroine->centerOffsetY);
    x = baseX;
    y = baseY;
    bodyImage = FindPicture("Insect");
    partsImage = FindPicture("InsectParts");
    if (bodyImage) bodyImage->SetRect(0, 0, 151, 210);
}

void Insect::Act() {
    bobAngle += 0.03f;
    if (const PlayerBase* heroine = currentPlayer) {
        const float cx = heroine->x + static_cast<float>(heroine->centerOffsetX);
        const float cy = heroine->y + static_cast<float>(heroine->centerOffsetY);
        // Each call covers a hundredth of the gap: from 50, with her centre at x 300, it adds 1.5.
        baseX = std::min(baseX + (cx - baseX - 100.0f) * 0.01f, 80.0f);
        baseY += (cy - baseY) * 0.01f;
    }
    x = baseX;
    y = baseY + 3.0f * std::sin(bobAngle);
    // From 30 this takes 15 calls to reach 0, the one value at which Fire works; the test keeps an
    // odd count from dropping below it.
    fireCooldown = fireCooldown > 1 ? fireCooldown - 2 : 0;
}

void Insect::Fire() {
    if (fireCooldown != 0) return;
    fireCooldown = 30;
    const boost::shared_ptr<MyShotManager> list = shots.lock();
    if (!list) return;
    for (int i = 0; i < 9; ++i) {
        // The middle arrow, i = 4, flies level; the outer two are 0.4 off, with velocities of
        // about (13.8, -5.8) and (13.8, 5.8).
        const float a = static_cast<float>(i - 4) * 0.1f;
        const float position[2] = {x + 70.0f, y};
        const float velocity[2] = {15.0f * std::cos(a), 15.0f * std::sin(a)};
        list->Add(new Arrow(position, velocity, 0.3f, a));
    }
}

void Insect::Draw() {
    // Fixed alphas: the insect shows at once, whatever its fade.
    const auto piece = [](Image* image, int left, int top, int right, int bottom, float px, float py, float a) {
        if (image == nullptr) return;
        // Two pieces share one picture, so its rect and scale are set anew before each draw.
        image->SetRect(left, top, right, bottom);
        image->scaleX = 1.0f;
        image->scaleY = 1.0f;
        image->Draw(px, py, a, 0.0f, 1);
    };
    piece(partsImage, 128, 0, 256, 256, x + 100.0f, y, 1.0f);
    if (bodyImage) {
        bodyImage->scaleX = 1.0f;
        bodyImage->scaleY = 1.0f;
        bodyImage->Draw(x, y, 1.0f, 0.0f, 1);
    }
    piece(partsImage, 0, 32, 77, 134, x - 48.0f, y - 32.0f, 0.5f);
    piece(partsImage, 0, 0, 70, 24, x - 10.0f, y, 1.0f);
}

void Insect::FoldDigest(Digest& digest) const {
    SummonBase::FoldDigest(digest);
    digest.Fold(baseX);
    digest.Fold(baseY);
    digest.Fold(fireCooldown);
}
