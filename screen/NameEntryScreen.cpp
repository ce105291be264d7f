/*
 * Takes a name letter by letter from a turning dial, enters it in the ranking and then shows the
 * table. Update owns the countdown and the time after the commit, while Draw also reads the input
 * and turns the rings, so the screen needs both on each frame. The name is committed by '@' or by
 * the countdown reaching zero, and `committed` keeps it to a single time. From then on `ringScale`
 * grows, and when it reaches 10 the rings give way to the table.
 */
#include "screen/NameEntryScreen.hpp"

#include "core/GameData.hpp"
#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/IOggStream.hpp"
#include "lib/myInput.hpp"
#include "object/GameServices.hpp"
#include "object/GameStatus.hpp"
#include "object/Text.hpp"
#include "platform/input/KeyCodes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr float kTwoPi = 6.2831854820251465f;
// Nine steps take the ring from full size to nothing, and nine more bring it back.
constexpr float kSwapStep = 0.11662f;
constexpr float kFrameSeconds = 0.01666f;

// The back ring's rocking, kept for the program's whole run.
float backRingRoll = 0.0f;

constexpr const char* kPlaceLabels[10] = {" 1st", " 2nd", " 3rd", " 4th", " 5th",
                                          " 6th", " 7th", " 8th", " 9th", "10th"};
constexpr const char* kLevelLabels[4] = {"EASY", "NORMAL", "HARD", "VERYHARD"};

void Click() {
    if (theGame && theGame->resources) theGame->resources->pachiSe.Play();
}

} // namespace

// The constructor leaves the rocking as it was, so a new screen carries on from the last one
// unless this is called.
void ResetNameEntryRoll() { backRingRoll = 0.0f; }

NameEntryScreen::NameEntryScreen() {
    digits.Load("gfx/number.tga", false);
    heading.Load("gfx/ranking.tga", false);
    background.Load("gfx/back.tga", false);
    tiles.Load("gfx/kabe.tga", false);
    if (theGame && theGame->music) {
        theGame->music->Open("bgm/continue.ogg", false);
        theGame->music->Play();
    }
}

int NameEntryScreen::Update() {
    // Each update takes 17 milliseconds, about one frame at 60 per second, and the floor at 0
    // makes the test below exact.
    countdown = std::max(countdown - 17, 0);
    if (!committed && countdown == 0) {
        // Time is up: the letters entered so far are the name.
        committed = true;
        CommitName();
    }
    if (!committed) return 0;
    // From full size, growing to 10 takes about 60 updates.
    if (ringScale < 10.0f) ringScale += 0.15f;
    framesSinceCommit += 1;
    if (framesSinceCommit > kTableFrames) return kTitleScreen;
    if (theGame && theGame->input && theGame->input->ConfirmPressed()) return kTitleScreen;
    return 0;
}

void NameEntryScreen::Draw() {
    DxGraphics* graphics = DxGraphics::Instance();
    tilePhase += 0.002f;
    if (tilePhase >= kTwoPi) tilePhase -= kTwoPi;
    if (graphics) {
        const RECT field{0, 0, 640, 480};
        const RECT tile{0, 0, 256, 256};
        graphics->DrawImage(320, 240, &background, &field, 1.0f, 1.0f, 0.0f, 1);
        // The tiles sway by up to 5 pixels each way, with the two axes 2 radians apart so the path
        // is a loop and not a line.
        graphics->DrawTiled(5.0f * std::sin(tilePhase + 2.0f), 5.0f * std::sin(tilePhase), &tiles, &tile, 0.5f);
    }

    // After the commit the boxes fade a little and slide down behind the table.
    if (committed) {
        if (letterAlpha > 0.3f) letterAlpha -= kFrameSeconds;
        else letterAlpha = 0.3f;
        if (letterY < 240.0f) letterY += 2.4989998f;
        else letterY = 240.0f;
    }

    const char dialLetter = FrontGlyphs()[dialIndex];
    const int boxY = static_cast<int>(letterY);
    for (int i = 0; i < kNameLength; ++i) {
        const int boxX = 240 + 80 * i;
        // The box at `letters` previews the dial's letter before it is entered. With the name full
        // no box matches, and all show entered letters.
        if (i == letters) DrawFontCharAlt(boxX, boxY, letterAlpha, 2.5f, dialLetter);
        else DrawFontChar(boxX, boxY, letterAlpha, 2.5f, name[i]);
    }

    // Read after the boxes are drawn, so a letter entered now appears in its box on the next
    // frame.
    if (!committed) ReadNameInput();
    if (ringScale < 10.0f) DrawRings();
    if (committed && ringScale >= 10.0f) DrawRanking();
}

// Confirm is handled before the dial moves, so it takes the letter that was showing when the frame
// began.
void NameEntryScreen::ReadNameInput() {
    if (!theGame || !theGame->input) return;
    myInput& input = *theGame->input;

    if (input.ConfirmPressed()) {
        const char dialLetter = FrontGlyphs()[dialIndex];
        if (dialLetter == '@') {
            committed = true;
            CommitName();
        } else if (dialLetter == '<') {
            // Takes back the last letter entered; with none there is nothing to take.
            if (letters > 0) {
                // The count drops first because it then indexes the last letter: with 2 entered,
                // name[1] is cleared.
                letters -= 1;
                name[letters] = '_';
            }
        } else if (letters < kNameLength) {
            name[letters] = dialLetter;
            letters += 1;
            // Jumps to '@' so that one more confirm finishes the name.
            if (letters == kNameLength) dialIndex = kEndIndex;
        }
    }

    // A swap shrinks the front ring to nothing, exchanges the alphabets while it cannot be seen,
    // then lets it grow again. Another press during the growth turns it back to shrinking from its
    // present size.
    if (swapping) {
        ringScale -= kSwapStep;
        if (ringScale <= 0.0f) {
            ringScale = 0.0f;
            swapping = false;
            frontAlphabet = frontAlphabet == 0 ? 1 : 0;
        }
    } else {
        ringScale = std::min(ringScale + kSwapStep, 1.0f);
    }

    // The timer runs on while no key is held, so a press after a pause acts at once. A held key
    // acts on every seventh call, since 6 * 0.01666 is still just under 0.1.
    repeatTimer += kFrameSeconds;
    if (repeatTimer > 0.1f) {
        const bool full = letters == kNameLength;
        // With the name full the dial only goes between '<' and '@'.
        const auto toggle = [this] { dialIndex = dialIndex == kDeleteIndex ? kEndIndex : kDeleteIndex; };
        bool moved = true;
        if (input.IsKeyDown(platform::key::Right) || input.IsPadRight()) {
            if (full) toggle();
            else dialIndex = dialIndex == kAlphabetSize - 1 ? 0 : dialIndex + 1;
        } else if (input.IsKeyDown(platform::key::Left) || input.IsPadLeft()) {
            if (full) toggle();
            else dialIndex = dialIndex == 0 ? kAlphabetSize - 1 : dialIndex - 1;
        } else if (input.IsKeyDown(platform::key::Up) || input.IsKeyDown(platform::key::Down) || input.IsPadUp() ||
                   input.IsPadDown()) {
            swapping = true;
        } else {
            moved = false;
        }
        if (moved) {
            repeatTimer = 0.0f;
            Click();
        }
    }
}

void NameEntryScreen::DrawRings() {
    // The front ring eases toward the dial letter the short way round.
    const float target = static_cast<float>(dialIndex) * 0.15707964f;
    // Adding three half turns keeps the dividend positive, which fmod needs to give a positive
    // remainder. Dial place 39, a fortieth short of a full turn, seen from angle 0 gives -0.157:
    // one place back instead of 39 forward.
    const float error = std::fmod(target - dialAngle + 9.424778f, kTwoPi) - 3.1415927f;
    dialAngle = std::fmod(dialAngle + error * 0.083f, kTwoPi);
    DrawCharRing(320, 300, FrontGlyphs(), 0.0f, dialAngle, dialIndex, letters, true, ringScale);

    backRingAngle -= 0.03332f;
    if (backRingAngle < 0.0f) backRingAngle += kTwoPi;
    backRingRoll -= 0.02499f;
    if (backRingRoll <= 0.0f) backRingRoll += kTwoPi;
    // The tilt swings between -0.5 and 0.5, once in about 251 draws.
    DrawCharRing(320, 300, BackGlyphs(), 0.5f * std::sin(backRingRoll), backRingAngle, dialIndex, letters, false,
                 ringScale);

    char clock[16];
    // Seconds and hundredths: 12345 shows as 12:34.
    std::snprintf(clock, sizeof clock, "%d:%02d", countdown / 1000, (countdown / 10) % 100);
    DrawString(30, 30, clock, 1.0f);
}

// Unfilled places become blanks, so a name cut off by the clock is still stored. The score entered
// is the run's best score, with the current difficulty, and the table is saved right after the
// insertion so the file includes it.
void NameEntryScreen::CommitName() {
    for (char& c : name) {
        if (c == '_' || c == '@') c = ' ';
    }
    if (!theGame || !theGame->settings || !theGame->status) return;
    GameData& settings = *theGame->settings;
    settings.InsertRank(RankEntry(theGame->status->bestScore, std::string(name), settings.GameLevel));
    settings.SaveRanking();
}

void NameEntryScreen::DrawRanking() {
    DxGraphics* graphics = DxGraphics::Instance();
    if (!graphics || !theGame || !theGame->settings) return;
    const GameData& settings = *theGame->settings;
    const RECT headingRect{0, 0, 183, 28};
    graphics->DrawImage(320, 74, &heading, &headingRect, 1.0f, 1.0f, 0.0f, 1);
    for (int i = 0; i < 10; ++i) DrawString(140, 120 + 30 * i, kPlaceLabels[i], 1.0f);

    // The ten place labels are drawn regardless; a shorter ranking leaves the rest of their rows
    // empty.
    const std::size_t rows = std::min<std::size_t>(settings.ranking.size(), 10);
    for (std::size_t i = 0; i < rows; ++i) {
        const RankEntry& entry = settings.ranking[i];
        const int y = 120 + 30 * static_cast<int>(i);
        // Nine digit cells: a larger score (only a hand-edited file holds one) shows as nine 9s.
        char score[16];
        // Padding on the left lines up the last digits: 12345 fills cells 4 to 8, and the blanks
        // before it are skipped.
        std::snprintf(score, sizeof score, "%9u", std::min(entry.score, kLargestShownScore));
        for (int k = 0; k < 9; ++k) {
            const char c = score[k];
            if (c < '0' || c > '9') continue;
            // Digits lie 13 pixels apart on the sheet, so '7' is cut from 91 to 104.
            const int cell = (c - '0') * 13;
            const RECT digit{cell, 0, cell + 13, 16};
            graphics->DrawImage(287 + 13 * k, y + 8, &digits, &digit, 1.0f, 1.0f, 0.0f, 1);
        }
        DrawString(210, y, settings.RankName(static_cast<std::int32_t>(i)).c_str(), 1.0f);
        // A level outside the four labels leaves its column blank instead of reading past the
        // array.
        if (entry.level >= 0 && entry.level <= 3) DrawString(420, y, kLevelLabels[entry.level], 1.0f);
    }
}
