/*
 * Runs the continue countdown: Update lowers the number by time or by direction presses and lets a
 * confirm bring the player back, while Draw shows the number shrinking.
 */
#include "stage/ContinueTask.hpp"

#include "lib/IOggStream.hpp"
#include "lib/myInput.hpp"
#include "object/GameServices.hpp"
#include "object/GameStatus.hpp"
#include "object/Text.hpp"
#include "platform/input/KeyCodes.hpp"
#include "player/PlayerBase.hpp"
#include "stage/StageScreen.hpp"

namespace {

bool DirectionHeld(myInput& input) {
    namespace key = platform::key;
    return input.IsKeyDown(key::Up) || input.IsKeyDown(key::Down) || input.IsKeyDown(key::Left) ||
           input.IsKeyDown(key::Right) || input.IsPadUp() || input.IsPadDown() || input.IsPadLeft() ||
           input.IsPadRight();
}

} // namespace

ContinueTask::ContinueTask(StageScreen* screen) : screen(screen) {
    priority = -200;
    updateLevel = 110;
}

void ContinueTask::Update() {
    myInput& input = *theGame->input;
    frameCount += 1;
    // Left alone, the prompt lasts 1200 frames: ten steps of 120, from 9 to below 0.
    if (frameCount == 120) {
        frameCount = 0;
        shownNumber -= 1;
        if (shownNumber < 0) {
            theGame->music->Stop();
            screen->ExitStage(StageScreen::kGameOver);
            Kill();
        }
    }
    const bool held = DirectionHeld(input);
    // Starts out false, so a direction still held when the prompt opens does not count until it is
    // let go.
    if (!held) released = true;
    if (released && held) {
        // A press at 0 leaves -1, which Draw does not show; the game over then comes with the next
        // timed step, 120 frames later.
        shownNumber -= 1;
        frameCount = 0;
        released = false;
    }
    // Tested whatever the count did this frame.
    if (input.ConfirmPressed()) {
        theGame->status->ResetForContinue();
        if (currentPlayer) currentPlayer->Enter();
        Kill();
    }
}

void ContinueTask::Draw() {
    ScreenBase::DrawCover(0.5f);
    DrawString(250, 226, "CONTINUE?", 1.0f);
    if (shownNumber >= 0) {
        // The digit starts each step at three times its size and shrinks to almost one.
        const float scale = static_cast<float>(120 - frameCount) * 0.016666668f + 1.0f;
        DrawFontChar(310, 280, 1.0f, scale, static_cast<char>('0' + shownNumber));
    }
}
