/*
 * Steps a looping three-picture animation and draws the matching part of the sheet, with a size
 * and hit box set for the derived kinds.
 */
#include "enemy/WitchBase.hpp"

#include "lib/Image.hpp"

WitchBase::WitchBase() {
    width = 95;
    height = 81;
    hitRect = {-42, -35, 42, 35};
    debrisCount = 20;
}

void WitchBase::Act() {
    ++animTimer;
    if (animTimer > 12) {
        animTimer = 0;
        ++animFrame;
        if (animFrame > 2) animFrame = 0;
    }
}

void WitchBase::Draw() {
    if (!image) return;
    // The sheet is shared: every draw sets its own rectangle and mirror.
    if (altPose) {
        image->SetRect(128, 0, 195, 71);
    } else {
        // The flight pictures are stacked downwards: frame 2 takes rows 170 to 255.
        image->SetRect(0, 85 * animFrame, 104, 85 * animFrame + 85);
    }
    image->scaleX = mirrored ? -1.0f : 1.0f;
    image->scaleY = 1.0f;
    image->Draw(x, y, 1.0f, angle, 1);
}
