#pragma once
// Stage 1: out of the city along the road, over the bridge where the red witch waits, then up the
// tower stack to the clock tower and the Doll.
#include "lib/Image.hpp"
#include "stage/StageScreen.hpp"

#include <boost/weak_ptr.hpp>

#include <cstdint>

class RMajyo;

// What stage 1's scenery pieces share; each stage 1 starts from these values.
struct Stage1Scenery {
    float roadLine = 440.0f;   // where the bridge spans ease to
    float towerX = 0.0f;       // x of the tower stack, written by every piece
    float clockTowerY = 0.0f;  // y of the clock tower; 0 until it stands
};

class Stage1Screen : public StageScreen {
public:
    Stage1Screen();

    void OnEvent(int id, int row) override;
    void UpdateBackground() override;
    void DrawBackground() override;

    std::int32_t phase = 0;      // 51 speeding up, 52 turning to the climb, 53 climbing, else 0
    float scrollSpeed = -1.0f;   // the scenery's horizontal motion, px a frame (to the left)
    float riseSpeed = 0.0f;      // its vertical motion, px a frame (down the screen: the view climbs)
    float cityX = 0.0f;
    float cityY = 330.0f;
    float houseX = -140.0f;
    float houseY = 141.0f;
    Stage1Scenery scenery;

    Image background;
    Image city;
    Image houses;
    Image tree;        // "Tree"
    Image road;        // "Road"
    Image bridge;      // "Bridge"
    Image lamp;        // "Lamp"
    Image lampLight;   // "LampLight"
    Image tower;       // "Tower"
    Image clockTower;  // "ClockTower"

    boost::weak_ptr<RMajyo> midboss;  // the red witch of event 30 while she is in the world
};

// The street lamp and its glow on a road or bridge piece whose top-left corner is (x, y).
void DrawStreetLamp(float x, float y);
