/*
 * Builds a menu from one constant table and uses the menu's current line as the index into that
 * same table. Update moves the selection, then acts on a confirm press by playing the line's files
 * or leaving. Nothing here stops the music on the way out.
 */
#include "screen/MusicModeScreen.hpp"

#include "lib/DxGraphics.hpp"
#include "lib/IOggStream.hpp"
#include "lib/myInput.hpp"
#include "object/GameServices.hpp"
#include "object/StringCell.hpp"
#include "platform/input/KeyCodes.hpp"

namespace {

// The order is the menu order, and "exit" must stay at kExitItem; a new piece needs that constant
// raised with it.
constexpr MusicTrack kTracks[MusicModeScreen::kExitItem + 1] = {
    {"Summon", 100, "bgm/selecta.ogg", "bgm/selectb.ogg", true},
    {"Under The Moon", 125, "bgm/stage1a.ogg", "bgm/stage1b.ogg", true},
    {"Lunatic Party", 150, "bgm/boss1.ogg", "", true},
    {"Green Pasture", 175, "bgm/stage2a.ogg", "bgm/stage2b.ogg", true},
    {"Executioner", 200, "bgm/stage3a.ogg", "bgm/stage3b.ogg", true},
    {"Judgment", 225, "bgm/lastbossa.ogg", "bgm/lastbossb.ogg", true},
    {"Clear", 250, "bgm/clear.ogg", "", false},
    {"Continue", 275, "bgm/continue.ogg", "", false},
    {"Gameover", 300, "bgm/gameover.ogg", "", false},
    {"exit", 350, "", "", false},
};

// A second file means an opening piece followed by its loop, and the `loop` flag is then not read.
// With `follow` empty, as for "Clear", the flag decides between looping and playing once.
void PlayTrack(const MusicTrack& track) {
    if (!theGame || !theGame->music) return;
    IOggStream& music = *theGame->music;
    if (track.follow[0] != '\0') music.OpenWithLoop(track.first, track.follow);
    else music.Open(track.first, track.loop);
    music.Play();
}

} // namespace

// The pointer carries no length; callers must stop after index kExitItem.
const MusicTrack* MusicTracks() { return kTracks; }

MusicModeScreen::MusicModeScreen() {
    background.Load("gfx/back.tga", false);
    tiles.Load("gfx/kabe.tga", false);
    for (const MusicTrack& track : kTracks) menu.Add(new BlendStringCell(120, track.y, track.text, 1.0f));
    menu.Select(0);
}

int MusicModeScreen::Update() {
    if (!theGame || !theGame->input) return 0;
    myInput& input = *theGame->input;
    // Up wins when both directions are held.
    if (input.IsKeyDown(platform::key::Up) || input.IsPadUp()) menu.Prev();
    else if (input.IsDownHeld()) menu.Next();
    if (input.ConfirmPressed()) {
        if (menu.current == kExitItem) return kTitleScreen;
        // The range check keeps a selection outside the table from being used as an index.
        if (menu.current >= 0 && menu.current < kExitItem) PlayTrack(kTracks[menu.current]);
    }
    menu.Update();
    return 0;
}

void MusicModeScreen::Draw() {
    DxGraphics* graphics = DxGraphics::Instance();
    if (graphics) {
        const RECT field{0, 0, 640, 480};
        const RECT tile{0, 0, 256, 256};
        graphics->DrawImage(320, 240, &background, &field, 1.0f, 1.0f, 0.0f, 1);
        graphics->DrawTiled(0.5f, 0.5f, &tiles, &tile, 0.5f);
    }
    menu.Draw();
}
