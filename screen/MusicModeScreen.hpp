#pragma once
// The music room, screen 3: the game's nine pieces of music in a menu; a confirm press plays the
// chosen one in place of whatever plays, and "exit" goes back to the title with it still playing.
#include "lib/Image.hpp"
#include "object/ScreenBase.hpp"
#include "screen/SelectManager.hpp"

#include <cstdint>

class MusicModeScreen : public ScreenBase {
public:
    MusicModeScreen();

    // 0 to stay, 1 the title on "exit".
    int Update() override;
    void Draw() override;

    // The line of "exit", after the nine pieces.
    static constexpr std::int32_t kExitItem = 9;

    SelectManager menu;
    Image background;
    Image tiles;
};

// One line of the music room: its text, its row, and the files it plays (`follow` empty: `first`
// alone, looped or once).
struct MusicTrack {
    const char* text;
    int y;
    const char* first;
    const char* follow;
    bool loop;
};

// The ten lines, "exit" last (it plays nothing).
const MusicTrack* MusicTracks();
