#pragma once
// Stage 5, the last: a flight along a hall of windows and pillars to Yayoi; when she falls the
// hall gives way to a star-filled sky and Enfini, parked since the stage began, comes for the
// final fight. Only Enfini's fall ends the stage, and the game goes on to the ending.
#include "lib/Image.hpp"
#include "stage/StageScreen.hpp"

class Stage5Screen : public StageScreen {
public:
    Stage5Screen();
    // The stars lose their palette.
    ~Stage5Screen() override;

    // 10: Yayoi comes, with her gauge and the boss music.
    void OnEvent(int id, int row) override;
    // The last fight: the star sky, Enfini with its gauge and music, 300 stars. Once only: a
    // second call leaves the stage as it is.
    void StartLastBoss();
    void UpdateBackground() override;
    void DrawBackground() override;

    // The scroll of each layer, px; the pillar layers from the nearest (D) to the farthest (A).
    float windowOffset = 0.0f;
    float pillarD = 0.0f;
    float pillarC = 0.0f;
    float pillarB = 0.0f;
    float pillarA = 0.0f;

    Image hall;
    Image starSky;
    Image starPalette;  // starImage while the stage lives
    bool lastBoss = false;
    Image window;
    Image pillar;
    Image sword;        // "Sword", drawn by Enfini's swords
};
