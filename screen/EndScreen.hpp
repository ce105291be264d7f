#pragma once
// The ending, screen 15, after the last stage: a sky with two pillars scrolling down, clouds
// falling at different depths, the sun and a curtain in front, and the credits page by page, to
// the first stage's music. A confirm press after the first two seconds ends the run.
#include "lib/Image.hpp"
#include "object/ScreenBase.hpp"

#include <cstdint>

class EndScreen : public ScreenBase {
public:
    EndScreen();
    ~EndScreen() override;

    // Pages and clouds; 13 the name entry or 1 the title on a confirm press, else 0.
    int Update() override;
    // Also runs the world list (the clouds), which Update leaves alone.
    void Draw() override;

    static constexpr std::int32_t kFirstPageFrames = 120;
    static constexpr std::int32_t kPageFrames = 780;
    static constexpr std::int32_t kLastPage = 6;
    // Updates before a confirm press is read.
    static constexpr std::int32_t kDeafFrames = 120;

    std::int32_t page = 0;
    std::int32_t pageFrames = 0;
    std::int32_t frames = 0;
    float pillarScroll = 240.0f;
    std::int32_t cloudTimer = 0;

    Image sky;
    Image pillar;
    Image sun;
    Image curtain;
    Image cloudSheet;

private:
    void MaybeMakeCloud();
    void DrawPage() const;
};

// One line of the credits: its text, where it starts, and which text style draws it.
struct CreditLine {
    int x;
    int y;
    const char* text;
    bool roleStyle;
};

// The lines of credits page `page` (0 to 6) and how many there are.
const CreditLine* CreditPage(std::int32_t page, std::int32_t* count);
