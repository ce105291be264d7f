#pragma once
// The game over, screen 12, after a refused continue: the picture fades in over the game-over
// music, stands, fades out, and the run's best score goes to the name entry when it makes the
// ranking, otherwise the title follows.
#include "lib/Image.hpp"
#include "object/ScreenBase.hpp"

#include <cstdint>

class GameoverScreen : public ScreenBase {
public:
    GameoverScreen();

    // 0 to stay, 13 the name entry, 1 the title.
    int Update() override;
    void Draw() override;

    // Frames the picture stands before it fades out by itself.
    static constexpr std::int32_t kStandFrames = 330;

    Image background;
    Image tiles;
    Image picture;
    float alpha = 0.0f;
    std::int32_t frames = 0;
    bool fadingOut = false;
};

// The end of a run, at the game over and the ending: the best score is raised to the final score,
// then 13 (name entry) when it beats the tenth place of the ranking, else 1 (title).
int ScreenAfterRun();
