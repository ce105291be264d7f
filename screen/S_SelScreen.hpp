#pragma once
// The stage select, screen 2, reached by the title's TEST MODE: the test stage, stages 1 to 5
// and EXIT in a column with the maid beside the chosen line. A held arrow moves once every
// 0.3 s; a confirm stores the stage for the character select, or goes back to the title on EXIT.
#include "lib/Image.hpp"
#include "object/ScreenBase.hpp"
#include "screen/KeyRepeat.hpp"

#include <boost/weak_ptr.hpp>

#include <cstdint>

class MaidCursor;

class S_SelScreen : public ScreenBase {
public:
    S_SelScreen();

    // 0 to stay, 1 the title (EXIT), 4 the character select.
    int Update() override;
    void Draw() override;

    // The line under the cursor: 0 TEST STAGE, 1 to 5 the stages, 7 EXIT (6 is skipped).
    static constexpr std::int32_t kExit = 7;
    static constexpr std::int32_t kLastStage = 5;

    // Where the maid stands beside `line`.
    static std::int32_t CursorY(std::int32_t line);

    std::int32_t index = 0;
    Image background;
    Image tiles;
    float stageAlphas[kLastStage] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    KeyRepeat repeatTimer;
    boost::weak_ptr<MaidCursor> cursor;  // the world list owns her
};
