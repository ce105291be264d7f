#pragma once
// NEXT STAGE, screen 11, between two stages: the cleared stage's picture and the spinning
// "NEXT STAGE..." for 5.7 seconds (or until a confirm press), then the next stage. The music
// goes on as it was.
#include "lib/Image.hpp"
#include "object/ScreenBase.hpp"

#include <cstdint>

class NextScreen : public ScreenBase {
public:
    NextScreen();

    // 0 to stay, else the next stage's screen id (the stage count moves on by one).
    int Update() override;
    void Draw() override;

    // Milliseconds the screen stands without a key.
    static constexpr std::uint32_t kShowMs = 5700;

    std::uint32_t startTime = 0;
    Image mainPicture;
    Image tiles;
    Image heroinePicture;
    Image label;
};

// The spin of "NEXT STAGE..." carries on from one visit to the next; tests start it over.
void ResetNextStagePhase();
float NextStagePhase();
