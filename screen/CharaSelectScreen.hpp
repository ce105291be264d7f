#pragma once
// The character select, screen 4: first the difficulty (Easy, Normal, Hard), then the headline
// glides to the corner and the three heroines stand on a turning ring of portraits, the chosen
// one flying as a live preview. A confirm starts the stage the title or the stage select chose.
// Neither choice can be taken back.
#include "lib/Image.hpp"
#include "object/ScreenBase.hpp"
#include "screen/CharaPortrait.hpp"
#include "screen/KeyRepeat.hpp"
#include "screen/SelectManager.hpp"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class MaidCursor;
class PlayerBase;

class CharaSelectScreen : public ScreenBase {
public:
    // After the difficulty menu: a short pause, the headline's glide, then the heroine choice.
    enum Phase : std::int32_t { Choice = 0, Pause = 1, Glide = 2 };

    CharaSelectScreen();
    ~CharaSelectScreen() override;

    // 0 to stay, or the chosen stage's screen (the next stage + 5).
    int Update() override;
    void Draw() override;

    static constexpr std::int32_t kHeroines = 3;
    // One heroine's share of the ring, and the ring's turn per frame (6 degrees).
    static constexpr float kRingStep = 2.0943952f;
    static constexpr float kTurnStep = 0.10471976f;
    static constexpr float kFullTurn = 6.2831854820251465f;

    std::int32_t phase = Pause;
    float headlineScale = 1.0f;
    std::int32_t pauseFrames = 0;
    float headlineX = 320.0f;
    float headlineY = 240.0f;
    std::int32_t index = 0;  // the run's heroine numbering: 0 Nivora, 1 Xlala, 2 Queenty
    float ringAngle = 0.0f;  // radians, within a full turn either way
    std::vector<CharaPortrait> portraits;  // Nivora, Queenty, Xlala: the ring's order
    // The maid waits here until the heroine choice hands her to the world list.
    std::unique_ptr<MaidCursor> freeCursor;
    boost::weak_ptr<MaidCursor> cursor;
    KeyRepeat repeatTimer;
    // The previews by heroine number; none for a heroine who has not joined the game.
    std::array<boost::shared_ptr<PlayerBase>, kHeroines> heroines;
    float previewPhase = 0.0f;
    bool difficultyOpen = true;
    SelectManager difficultyMenu;
    Image background;
    Image tiles;
    Image heroineHeadline;
    Image levelHeadline;
    Image ring;
    Image nivoraPortrait;
    Image xlalaPortrait;
    Image queentyPortrait;

private:
    void UpdateDifficulty();
    void UpdateGlide();
    // The ring sprite, the names, the preview and the maid join the world list.
    void SetUpChoice();
    int UpdateChoice();
    // Every portrait at its place for the ring's angle.
    void PlacePortraits();
    // The preview bobs at the left.
    void PlacePreview();
};
