/*
 * Shows a picture chosen by the stage just cleared, then sends the game on to the following stage.
 * The constructor and Draw both read the cleared stage from nextStage, so the pictures loaded and
 * the layers drawn agree; Update raises that number only on the pass that leaves the screen.
 */
#include "screen/NextScreen.hpp"

#include "core/GameData.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/myInput.hpp"
#include "object/GameServices.hpp"
#include "object/Text.hpp"
#include "platform/system/Clock.hpp"

namespace {

// The letters' turn, kept for the program's whole run.
float nextStagePhase = 0.0f;

// Without game data the answer is 0, which falls to the default picture.
std::int32_t StageJustCleared() { return theGame && theGame->settings ? theGame->settings->nextStage : 0; }

} // namespace

void ResetNextStagePhase() { nextStagePhase = 0.0f; }
float NextStagePhase() { return nextStagePhase; }

NextScreen::NextScreen() {
    switch (StageJustCleared()) {
    case 1:
        mainPicture.Load("gfx/demo1.tga", false);
        break;
    case 2:
        mainPicture.Load("gfx/back2.tga", false);
        tiles.Load("gfx/kabe_t.tga", false);
        heroinePicture.Load("gfx/demo2_nivora.tga", false);
        label.Load("gfx/demo2_label.tga", false);
        break;
    default:
        mainPicture.Load("gfx/demo.tga", false);
        break;
    }
    startTime = platform::Milliseconds();
}

int NextScreen::Update() {
    if (!theGame || !theGame->settings) return 0;
    // The test is strict: at exactly 5700 ms the screen still stands.
    const bool timeUp = platform::ElapsedMs(startTime, platform::Milliseconds()) > kShowMs;
    if (timeUp || (theGame->input && theGame->input->ConfirmPressed())) {
        GameData& settings = *theGame->settings;
        settings.nextStage += 1;
        return StageScreenId(settings.nextStage);
    }
    return 0;
}

void NextScreen::Draw() {
    DxGraphics* graphics = DxGraphics::Instance();
    if (graphics) {
        const RECT field{0, 0, 640, 480};
        graphics->DrawImage(320, 240, &mainPicture, &field, 1.0f, 1.0f, 0.0f, 1);
        if (StageJustCleared() == 2) {
            const RECT tile{0, 0, 256, 256};
            const RECT labelRect{0, 0, 640, 108};
            // At 512 wide and centred on x 715 she starts at 715 - 256 = 459, which leaves 181
            // columns inside the 640 wide field.
            const RECT heroineRect{0, 0, 512, 512};
            graphics->DrawTiled(-0.5f, 0.0f, &tiles, &tile, 0.5f);
            graphics->DrawImage(320, 350, &label, &labelRect, 0.5f, 1.0f, 0.0f, 1);
            // Her left part shows at the right edge.
            graphics->DrawImage(715, 418, &heroinePicture, &heroineRect, 1.0f, 1.0f, 0.0f, 1);
        }
    }
    // The phase moves by the draw, not by the clock: sixty draws add about 1.0.
    nextStagePhase += 0.01666f;
    DrawStringFixed(460.0f, 455.0f, "NEXT STAGE...", 10, nextStagePhase);
}
