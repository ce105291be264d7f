#pragma once
// The screens by the number that a screen's Update returns to ask for the next one (0 to stay),
// and under which the screen factory builds them.
enum ScreenId : int {
    kStayOnScreen = 0,
    kTitleScreen = 1,
    kStageSelectScreen = 2,
    kMusicModeScreen = 3,
    kCharaSelectScreen = 4,
    kFirstStageScreen = 5,  // the test stage; stage n (1 to 5) is kFirstStageScreen + n
    kNextStageScreen = 11,
    kGameOverScreen = 12,
    kNameEntryScreen = 13,
    kEndingScreen = 15,
};

// The screen of stage `stage` (0 the test stage, 1 to 5).
constexpr int StageScreenId(int stage) { return kFirstStageScreen + stage; }
