#pragma once
// The title, screen 1: the maker's logo, the title letters flying in (until all ten have flown
// once in the program's run), PRESS START under a white flash, and on a confirm press the menu
// START / MUSIC MODE / TEST MODE / EXIT. Left alone at PRESS START it plays an attract demo of
// stages 1 to 4 in turn; left alone in the menu it goes back to PRESS START.
#include "lib/Image.hpp"
#include "object/ScreenBase.hpp"
#include "screen/SelectManager.hpp"

#include <cstdint>
#include <string>
#include <vector>

class TitleScreen : public ScreenBase {
public:
    enum State : std::int32_t { Logo = 0, Letters = 1, PressStart = 2, Menu = 3 };

    TitleScreen();

    // The picture files the title loads, in its order (for reading them ahead).
    static std::vector<std::string> PictureFiles();

    // 0 to stay, 2 stage select, 3 music mode, 4 character select, 6 to 9 an attract demo.
    int Update() override;
    void Draw() override;

    // Moves to `next`; its entry actions run on its first frame.
    void EnterState(std::int32_t next);

    // Frames at PRESS START before a demo starts, and in the menu before it goes back.
    static constexpr std::int32_t kPressStartIdle = 900;
    static constexpr std::int32_t kMenuIdle = 1800;

    std::int32_t state = Logo;
    bool stateEntered = false;
    std::int32_t idleFrames = 0;
    SelectManager menu;
    Image background;
    Image tiles;
    Image white;
    Image titleLogo;
    Image letterSheet;
    Image ribbon;
    Image subLogo;

private:
    void UpdateLetters();
    // The attract demo's screen id, or 0 to stay.
    int UpdatePressStart();
    int UpdateMenu();
};

// The letter flight's progress, kept for the program's whole run (a later visit goes straight
// to PRESS START). Tests that need a first visit start it over.
void ResetTitleLetters();
