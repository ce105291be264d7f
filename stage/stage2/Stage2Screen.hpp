#pragma once
// Stage 2: over the meadow, ten layers of hills, trees and embankments sliding by at their own
// speeds, to Drako. The meadow stops when the map has run out, so he is fought over still ground.
#include "lib/Image.hpp"
#include "stage/SceneryRandom.hpp"
#include "stage/StageScreen.hpp"

class Stage2Screen : public StageScreen {
public:
    Stage2Screen();

    void OnEvent(int id, int row) override;
    void UpdateBackground() override;
    void DrawBackground() override;

    Image sky;
    Image mountains;
    Image tree;         // both trees, each with its own rectangle
    Image sheet;        // bands A to D, each with its own rectangle
    Image embankment1;
    Image embankment2;

    // The layers' horizontal offsets, px.
    float skyX = 0.0f;
    float mountainsX = 0.0f;
    float bandAX = 0.0f;
    float bandBX = 0.0f;
    float bandCX = 0.0f;
    float bandDX = 512.0f;
    float embankment1X = 0.0f;
    float embankment2X = 0.0f;
    float tree1X = 256.0f;
    float tree2X = 640.0f;

    // Places a tree that comes back on the right; nothing else draws from it.
    SceneryRandom treeRandom = MakeSceneryRandom(15);
};
