/*
 * Handles both the game-over picture and the choice of screen that follows a run. Update works in
 * two stages: the picture brightens and stands until time runs out or confirm is pressed, then it
 * dims to nothing. When it is gone, ScreenAfterRun settles the best score and picks the next
 * screen; the ending uses that function too.
 */
#include "screen/GameoverScreen.hpp"

#include "core/GameData.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/IOggStream.hpp"
#include "lib/myInput.hpp"
#include "object/GameServices.hpp"
#include "object/GameStatus.hpp"

#include <algorithm>

int ScreenAfterRun() {
    if (!theGame || !theGame->status || !theGame->settings) return kTitleScreen;
    GameStatus& status = *theGame->status;
    // Raised before the comparison below, which reads the best score and not the run's own.
    status.bestScore = std::max(status.bestScore, status.score);
    const std::vector<RankEntry>& ranking = theGame->settings->ranking;
    // A table cut short has no tenth place to beat.
    if (ranking.size() < static_cast<std::size_t>(kRankingSize)) return kTitleScreen;
    // A tie does not count: with 5000 in tenth place, 5000 goes to the title and 5001 to the name
    // entry.
    return ranking[kRankingSize - 1].score < status.bestScore ? kNameEntryScreen : kTitleScreen;
}

GameoverScreen::GameoverScreen() {
    background.Load("gfx/back.tga", false);
    tiles.Load("gfx/kabe.tga", false);
    picture.Load("gfx/logo/gameover.tga", false);
    if (theGame && theGame->music) {
        theGame->music->Open("bgm/gameover.ogg", false);
        theGame->music->Play();
    }
}

int GameoverScreen::Update() {
    // Full brightness takes about 100 updates. A confirm press before that starts the fade from
    // the brightness reached, so a press at 0.3 leaves after about 30 more updates.
    if (!fadingOut) {
        alpha = std::min(alpha + 0.01f, 1.0f);
        frames += 1;
        if (frames > kStandFrames) {
            fadingOut = true;
        } else if (theGame && theGame->input && theGame->input->ConfirmPressed()) {
            fadingOut = true;
        }
        return 0;
    }
    alpha -= 0.01f;
    if (alpha < 0.0f) return ScreenAfterRun();
    return 0;
}

void GameoverScreen::Draw() {
    DxGraphics* graphics = DxGraphics::Instance();
    if (!graphics) return;
    const RECT field{0, 0, 640, 480};
    const RECT tile{0, 0, 256, 256};
    const RECT whole{0, 0, picture.Info().width, picture.Info().height};
    graphics->DrawImage(320, 240, &background, &field, 1.0f, 1.0f, 0.0f, 1);
    // The tiles stand still where the screens before left them.
    graphics->DrawTiled(0.0f, 0.0f, &tiles, &tile, 0.5f);
    graphics->DrawImage(320, 240, &picture, &whole, alpha, 1.0f, 0.0f, 1);
}
