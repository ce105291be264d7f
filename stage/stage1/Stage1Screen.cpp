/*
 * Sets up stage 1 and steers its scenery. The constructor loads the pictures, lays two road pieces
 * and parks the Doll until the boss event. OnEvent turns map events into a phase and a new road
 * line, and UpdateBackground eases the two speeds as the phase demands. The pieces answer through
 * the scenery struct, whose tower values bring the climb to rest.
 */
#include "stage/stage1/Stage1Screen.hpp"

#include "lib/IOggStream.hpp"
#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "stage/Scenery.hpp"
#include "stage/stage1/Doll.hpp"
#include "stage/stage1/RMajyo.hpp"
#include "stage/stage1/Road.hpp"
#include "stage/stage1/Stage1Events.hpp"
#include "stage/stage1/Tower.hpp"

#include <boost/pointer_cast.hpp>

#include <algorithm>

Stage1Screen::Stage1Screen() : StageScreen(1) {
    theGame->music->OpenWithLoop("bgm/stage1a.ogg", "bgm/stage1b.ogg");

    LoadCornered(background, "gfx/stage1/background.tga", "gfx/stage1/background.tga", 640, 480);
    LoadCornered(city, "gfx/stage1/city.tga", "gfx/stage1/city.tga", 1280, 150);
    LoadCornered(houses, "gfx/stage1/house.tga", "gfx/stage1/house.tga", 681, 339);
    // The scenery pieces draw this and the other named pictures by these names, so a name changed
    // here must change there too.
    LoadCornered(tree, "Tree", "gfx/stage1/tree.tga", 120, 153);
    LoadCornered(road, "Road", "gfx/stage1/road.tga", 643, 56);
    LoadCornered(bridge, "Bridge", "gfx/stage1/bridge.tga", 577, 197);
    LoadCornered(lamp, "Lamp", "gfx/stage1/Lamp.tga", 28, 157);
    lampLight.Load("LampLight", "gfx/stage1/LampLight.tga", true);
    lampLight.SetRect(0, 0, 128, 128);  // centred on its middle
    LoadCornered(tower, "Tower", "gfx/stage1/tower.tga", 174, 220);
    LoadCornered(clockTower, "ClockTower", "gfx/stage1/clock.tga", 173, 412);

    LoadEventMap("map/01_0.tm2");

    theGame->world->Add(new Road(this, 0.0f, 440.0f, 0));
    theGame->world->Add(new Road(this, 641.0f, 440.0f, 1));

    parkedBoss.reset(new Doll);
    theGame->music->Play();
}

void Stage1Screen::OnEvent(int id, int row) {
    switch (id) {
        case stage_event::kBoss:
            // The Doll comes once; a second boss event finds nothing parked.
            EnterParkedBoss(true, "bgm/boss1.ogg");
            return;
        case stage1_event::kMidboss:
            midboss = boost::static_pointer_cast<RMajyo>(AddBoss(new RMajyo));
            return;
        case stage1_event::kSpeedUp:
            phase = 51;
            scenery.roadLine = 283.0f;
            return;
        case stage1_event::kClimb: {
            phase = 52;
            // The hold on the witch is weak, so if she is already gone there is nobody to send
            // away.
            if (boost::shared_ptr<RMajyo> witch = midboss.lock()) witch->state = 3;
            scenery.roadLine = 650.0f;
            // The pieces stand 218 px apart, 2 px less than the picture's height, so they overlap
            // slightly.
            const float heights[] = {262.0f, 44.0f, -174.0f, -392.0f};
            for (std::int32_t i = 0; i < 4; ++i) theGame->world->Add(new Tower(this, 990.0f, heights[i], i));
            return;
        }
        default:
            // While the witch is in the world (her fall included) the map's enemies stay away.
            if (midboss.expired()) StageScreen::OnEvent(id, row);
            return;
    }
}

void Stage1Screen::UpdateBackground() {
    // The far layers stop with the map.
    if (!eventMap.expired()) {
        cityX += scrollSpeed * 0.015625f;
        houseX += scrollSpeed * 0.09f;
    }
    switch (phase) {
        case 51:
            scrollSpeed = std::max(scrollSpeed - 0.01f, -6.0f);
            // The exact comparison works because std::max returns the limit itself once it is
            // reached. The speed stays at -6 after the phase ends.
            if (scrollSpeed == -6.0f) phase = 0;
            break;
        case 52:
            scrollSpeed = std::min(scrollSpeed + 0.01f, -1.0f);
            riseSpeed = std::min(riseSpeed + 0.01f, 3.0f);
            // Both limits must be reached: from -6 the scroll needs about 500 frames, the rise
            // only about 300.
            if (riseSpeed >= 3.0f && scrollSpeed >= -1.0f) phase = 53;
            break;
        case 53:
            // towerX starts at 0, which would pass this test, but the towers added at the climb
            // event write their own x well before this phase.
            if (scenery.towerX <= 330.0f) scrollSpeed = 0.0f;
            if (scenery.clockTowerY >= 10.0f) riseSpeed = 0.0f;
            break;
        default:
            break;
    }
}

void Stage1Screen::DrawBackground() {
    background.Draw(0.0f, 0.0f, 1.0f, 0.0f, 1);
    city.Draw(cityX, cityY, 1.0f, 0.0f, 1);
    houses.Draw(houseX, houseY, 1.0f, 0.0f, 1);
}

void DrawStreetLamp(float x, float y) {
    DrawPicture("Lamp", x + 50.0f, y - 155.0f);
    Image* light = FindPicture("LampLight");
    if (!light) return;
    light->scaleX = 1.0f;
    light->scaleY = 1.0f;
    // The lamp picture is 28 px wide from x + 50, so the centred glow sits near its middle.
    light->Draw(x + 65.0f, y - 125.0f, 0.4f, 0.0f, 2);
}
