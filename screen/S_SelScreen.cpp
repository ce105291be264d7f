/*
 * Lets the player pick a line from a column of stages and hands the choice on through nextStage.
 * Update moves `index` first, then looks at the confirm, and runs the world, where the maid lives,
 * only when the screen stays. The screen keeps just a weak handle to her and sends her to the new
 * line's height after a move.
 */
#include "screen/S_SelScreen.hpp"

#include "core/GameData.hpp"
#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/myInput.hpp"
#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/Text.hpp"
#include "platform/input/KeyCodes.hpp"
#include "screen/MaidCursor.hpp"

#include <boost/shared_ptr.hpp>

namespace {

constexpr std::int32_t kCursorX = 106;

} // namespace

S_SelScreen::S_SelScreen() {
    background.Load("gfx/back.tga", false);
    tiles.Load("gfx/kabe.tga", false);
    if (theGame && theGame->world) cursor = theGame->world->AddShared(new MaidCursor(kCursorX, CursorY(0)));
}

std::int32_t S_SelScreen::CursorY(std::int32_t line) { return line == kExit ? 366 : 156 + 25 * line; }

int S_SelScreen::Update() {
    if (!theGame || !theGame->world || !theGame->input) return 0;
    myInput& input = *theGame->input;

    if (repeatTimer.Tick()) {
        bool moved = true;
        if (input.IsKeyDown(platform::key::Up) || input.IsPadUp()) {
            // Going up wraps from 0 to 7 and steps from 7 to 5, so 6, which has no line, is passed
            // over.
            index = index == 0 ? kExit : index == kExit ? kLastStage : index - 1;
        } else if (input.IsDownHeld()) {
            index = index == kExit ? 0 : index == kLastStage ? kExit : index + 1;
        } else {
            moved = false;
        }
        if (moved) {
            // Restarted here only after a real move; a pass without an arrow does not begin a new
            // wait.
            repeatTimer.Restart();
            if (theGame->resources) theGame->resources->pachiSe.Play();
            if (const boost::shared_ptr<MaidCursor> maid = cursor.lock()) maid->MoveTo(kCursorX, CursorY(index));
        }
    }

    if (input.ConfirmPressed()) {
        if (index == kExit) return kTitleScreen;
        // TEST STAGE is stored as 0.
        if (theGame->settings) theGame->settings->nextStage = index;
        return kCharaSelectScreen;
    }

    theGame->world->UpdateAll();
    return 0;
}

void S_SelScreen::Draw() {
    if (DxGraphics* graphics = DxGraphics::Instance()) {
        const RECT field{0, 0, 640, 480};
        graphics->DrawImage(320, 240, &background, &field, 1.0f, 1.0f, 0.0f, 1);
        const RECT tile{0, 0, 256, 256};
        graphics->DrawTiled(0.0f, 0.5f, &tiles, &tile, 0.5f);
    }
    DrawString(120, 100, "STAGE SELECT", 1.0f);
    DrawString(120, 150, "TEST STAGE", 1.0f);
    static const char* const kStageLabels[kLastStage] = {"STAGE 1", "STAGE 2", "STAGE 3", "STAGE 4", "STAGE 5"};
    for (std::int32_t stage = 0; stage < kLastStage; ++stage)
        DrawString(120, 175 + 25 * stage, kStageLabels[stage], stageAlphas[stage]);
    DrawString(120, 350, "EXIT", 1.0f);
    if (theGame && theGame->world) theGame->world->DrawAll();
}
