#pragma once
// The name entry, screen 13: three letters spelt on a turning ring of letters, with a second
// alphabet of signs and small letters on the ring behind it; '<' takes back the last letter and
// '@' ends the name. The best score goes into the ranking under that name and the difficulty, the
// ranking is saved, and the table stands until the player leaves for the title.
//
// The letter input and most of the animation run in Draw, which the frame runs before it polls
// the keys, so they act on the previous frame's poll.
#include "lib/Image.hpp"
#include "object/ScreenBase.hpp"

#include <cstdint>

class NameEntryScreen : public ScreenBase {
public:
    NameEntryScreen();

    // Counts down and, after the commit, swells the rings and waits: 0 to stay, 1 the title.
    int Update() override;
    // The backdrop, the letter boxes, the name input, the rings and the countdown, or the table.
    void Draw() override;

    // Stores the name (empty places as blanks) with the best score and the difficulty in the
    // ranking and saves it.
    void CommitName();
    void DrawRanking();

    static constexpr std::int32_t kDeleteIndex = 38;  // '<'
    static constexpr std::int32_t kEndIndex = 39;     // '@'
    static constexpr std::int32_t kAlphabetSize = 40;
    static constexpr std::int32_t kNameLength = 3;
    // Frames after the commit before the table gives way to the title.
    static constexpr std::int32_t kTableFrames = 1200;
    // A score's digit cells, and the largest score the table's nine cells can show.
    static constexpr std::uint32_t kLargestShownScore = 999999999u;

    static constexpr const char* alphabets[2] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.<@",
                                                 "abcdefghijklmnopqrstuvwxyz!&%#+*/;:[].<@"};

    float repeatTimer = 0.0f;
    std::int32_t dialIndex = 0;
    std::int32_t letters = 0;
    bool committed = false;
    std::int32_t framesSinceCommit = 0;
    float ringScale = 1.0f;
    bool swapping = false;
    float dialAngle = 0.0f;
    float backRingAngle = 0.0f;
    std::int32_t frontAlphabet = 0;
    std::int32_t countdown = 99999;
    float letterY = 90.0f;
    float letterAlpha = 1.0f;
    char name[kNameLength + 1] = {'_', '_', '_', '\0'};
    float tilePhase = 0.0f;

    Image digits;
    Image heading;
    Image background;
    Image tiles;

private:
    void ReadNameInput();
    void DrawRings();
    const char* FrontGlyphs() const { return alphabets[frontAlphabet == 0 ? 0 : 1]; }
    const char* BackGlyphs() const { return alphabets[frontAlphabet == 0 ? 1 : 0]; }
};

// The back ring's rocking goes on from one visit of the name entry to the next; tests start it over.
void ResetNameEntryRoll();
