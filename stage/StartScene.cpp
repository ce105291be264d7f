/*
 * Drives the stage banner from three values in turn: the letters' position decides when the world
 * may run, the overlay's alpha then falls to zero, and a frame count after that removes the
 * object.
 */
#include "stage/StartScene.hpp"

#include "lib/DxGraphics.hpp"
#include "object/ScreenBase.hpp"

#include <algorithm>

StartScene::StartScene(int stage) : stage(stage) {
    priority = 0;
    // The level at which FrameLevel holds the stage during the banner, so the banner itself keeps
    // moving.
    updateLevel = 120;
    letters.Load("gfx/stage.tga", false);
    ring.Load("gfx/ring.dds", false);
}

void StartScene::Update() {
    if (bannerRunning) {
        // Tested before the move below: from -110 at 14 a frame the letters reach 380 on update
        // 35, and the flag drops on update 36.
        if (lettersX >= 370) bannerRunning = false;
    } else {
        overlayAlpha = std::max(overlayAlpha - 0.01f, 0.0f);
        if (overlayAlpha == 0.0f) {
            frameCount += 1;
            if (frameCount == 100) Kill();
        }
    }
    lettersX = std::min(lettersX + 14, 382);
    digitX = std::max(digitX - 10, 507);
}

void StartScene::Draw() {
    ScreenBase::DrawCover(overlayAlpha);
    DxGraphics* graphics = DxGraphics::Instance();
    if (!graphics) return;
    const bool arrived = lettersX >= 370;
    if (arrived) {
        const RECT whole{0, 0, 128, 128};
        graphics->DrawImage(500, 380, &ring, &whole, 1.0f, 1.0f, 0.0f, 1);
    }
    for (int k = 0; k < 5; ++k) {
        const RECT letter{24 * k, 32, 24 * k + 24, 64};
        graphics->DrawImage(lettersX + 22 * k, 356, &letters, &letter, 1.0f, 1.0f, 0.0f, 1);
    }
    const RECT digit{24 * stage, 0, 24 * stage + 24, 28};
    graphics->DrawImage(digitX, 354, &letters, &digit, 1.0f, 1.0f, 0.0f, 1);
    if (arrived) {
        const RECT underline{0, 29, 155, 31};
        graphics->DrawImage(445, 369, &letters, &underline, 1.0f, 1.0f, 0.0f, 1);
    }
}
