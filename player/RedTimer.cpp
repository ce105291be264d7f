/*
 * Holds the stage's timeStopped flag from construction until End, which Tick calls once framesLeft
 * has run down to zero.
 */
#include "player/RedTimer.hpp"

#include "lib/Image.hpp"
#include "lib/Pictures.hpp"
#include "stage/StageLink.hpp"

RedTimer::RedTimer(std::int32_t frames) : framesLeft(frames) {
    priority = 901;
    if (StageLink* stage = CurrentStage()) stage->timeStopped = true;
}

void RedTimer::Tick() {
    Slide(21.0f, 0.0344444f);
    framesLeft -= 1;
    if (framesLeft <= 0) End();
}

void RedTimer::End() {
    // A late call on a dead timer must not clear the flag, since a newer timer may have set it
    // again.
    if (dead) return;
    if (StageLink* stage = CurrentStage()) stage->timeStopped = false;
    Kill();
}

void RedTimer::Draw() {
    if (Image* red = FindPicture("Red")) {
        red->SetRect(0, 0, 640, 480);
        red->SetCenter(0, 0);
        red->Draw(0.0f, 0.0f, 0.5f, 0.0f, 1);
    }
    DrawPortrait();
    if (Image* clock = FindPicture("Clock")) {
        clock->SetRect(0, 0, 81, 256);
        clock->Draw(100.0f, 240.0f, 1.0f, 0.0f, 1);
    }
}
