/*
 * Runs stage 1 from the street over the bridge to the climb up the towers. Map events arrive in
 * OnEvent, which brings in bosses and sets `phase` and roadLine; UpdateBackground then eases the
 * two scroll speeds according to the phase. The scenery pieces read those speeds as they move, and
 * they report back through globals: clockTowerY, written by ClockTower, tells the last phase when
 * to stop rising.
 */
#include "stage/Stage1Screen.hpp"

#include "core/GameData.hpp"
#include "enemy/EventMap.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/IOggStream.hpp"
#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "stage/BossGauge.hpp"
#include "stage/Doll.hpp"
#include "stage/RMajyo.hpp"
#include "stage/Road.hpp"
#include "stage/Tower.hpp"

#include <boost/pointer_cast.hpp>

#include <algorithm>

// The height the bridge pieces ease towards; road pieces do not follow it.
float roadLine = 440.0f;
float towerX = 0.0f;
float clockTowerY = 0.0f;

namespace {

// Loads a picture whose drawing centre is its top-left corner.
void LoadCornered(Image& image, const char* key, const char* file, int width, int height, bool mip = false) {
    image.Load(key, file, mip);
    image.SetRect(0, 0, width, height);
    image.SetCenter(0, 0);
}

}  // namespace

Stage1Screen::Stage1Screen() : StageScreen(1) {
    // A stage 1 played before in this run left its tower stack behind: start the climb afresh.
    towerX = 0.0f;
    clockTowerY = 0.0f;

    theGame->music->OpenWithLoop("bgm/stage1a.ogg", "bgm/stage1b.ogg");

    LoadCornered(background, "gfx/stage1/background.tga", "gfx/stage1/background.tga", 640, 480);
    LoadCornered(city, "gfx/stage1/city.tga", "gfx/stage1/city.tga", 1280, 150);
    LoadCornered(houses, "gfx/stage1/house.tga", "gfx/stage1/house.tga", 681, 339);
    // Road::Draw finds this picture by its key, so the key here and the one there must match.
    LoadCornered(tree, "Tree", "gfx/stage1/tree.tga", 120, 153);
    LoadCornered(road, "Road", "gfx/stage1/road.tga", 643, 56);
    LoadCornered(bridge, "Bridge", "gfx/stage1/bridge.tga", 577, 197);
    LoadCornered(lamp, "Lamp", "gfx/stage1/Lamp.tga", 28, 157);
    lampLight.Load("LampLight", "gfx/stage1/LampLight.tga", true);
    lampLight.SetRect(0, 0, 128, 128);  // centred on its middle
    LoadCornered(tower, "Tower", "gfx/stage1/tower.tga", 174, 220);
    LoadCornered(clockTower, "ClockTower", "gfx/stage1/clock.tga", 173, 412);

    auto map = theGame->world->AddShared(new EventMap(this));
    map->Load("map/01_0.tm2");
    eventMap = map;

    // Indices 0 and 1 start the two chains that Road::Update carries on.
    theGame->world->Add(new Road(this, 0.0f, 440.0f, 0));
    theGame->world->Add(new Road(this, 641.0f, 440.0f, 1));
    // An earlier visit may have left 650 here, which would sink the new bridges.
    roadLine = 440.0f;

    // Built now but kept out of the world until event 10.
    parkedBoss.reset(new Doll);
    theGame->music->Play();
}

void Stage1Screen::OnEvent(int id, int row) {
    switch (id) {
        case 10: {
            // The Doll comes once; a second boss event finds nothing parked.
            if (!parkedBoss) return;
            // Must come before EnterParkedBoss, after which nothing is parked any more.
            parkedBoss->OnStart();
            EnterParkedBoss();
            theGame->music->Open("bgm/boss1.ogg", true);
            theGame->music->Play();
            return;
        }
        case 30: {
            boost::shared_ptr<EnemyBase> witch = theGame->world->AddEnemy(new RMajyo);
            // The cast is sound because the object was created as an RMajyo just above. `midboss`
            // does not keep her alive, so it expires once she is gone.
            midboss = boost::static_pointer_cast<RMajyo>(witch);
            theGame->world->Add(new BossGauge(witch));
            return;
        }
        case 51:
            phase = 51;
            // Raises the bridge from 440: at 0.1 px a frame the 157 px take about 1570 frames.
            roadLine = 283.0f;
            return;
        case 52: {
            phase = 52;
            if (boost::shared_ptr<RMajyo> witch = midboss.lock()) witch->state = 3;
            // This is the height at which Bridge::Update ends a piece without a successor, so the
            // bridge sinks away for good.
            roadLine = 650.0f;
            // The steps are 218 px, two less than the tower picture's height, so the storeys
            // overlap slightly and show no gap.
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
        // Small fractions make the layers look distant: at a scroll of -6 the city moves about
        // 0.09 px a frame and the houses 0.54.
        cityX += scrollSpeed * 0.015625f;
        houseX += scrollSpeed * 0.09f;
    }
    switch (phase) {
        case 51:
            // The clamp returns exactly -6, which is what lets the equality test below succeed.
            scrollSpeed = std::max(scrollSpeed - 0.01f, -6.0f);
            if (scrollSpeed == -6.0f) phase = 0;
            break;
        case 52:
            scrollSpeed = std::min(scrollSpeed + 0.01f, -1.0f);
            riseSpeed = std::min(riseSpeed + 0.01f, 3.0f);
            // Both speeds must have arrived. From -6 the scroll alone needs about 500 frames to
            // slow to -1.
            if (riseSpeed >= 3.0f && scrollSpeed >= -1.0f) phase = 53;
            break;
        case 53:
            // The two axes stop independently, whichever tower position is reached first.
            if (towerX <= 330.0f) scrollSpeed = 0.0f;
            if (clockTowerY >= 10.0f) riseSpeed = 0.0f;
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

void DrawStage1Picture(const char* key, float x, float y, float alpha, int blend) {
    DxGraphics* graphics = DxGraphics::Instance();
    // Without graphics or a picture under that key, nothing is drawn.
    Image* image = graphics ? graphics->FindImage(key) : nullptr;
    if (image) image->Draw(x, y, alpha, 0.0f, blend);
}

void DrawStreetLamp(float x, float y) {
    DrawStage1Picture("Lamp", x + 50.0f, y - 155.0f);
    DxGraphics* graphics = DxGraphics::Instance();
    Image* light = graphics ? graphics->FindImage("LampLight") : nullptr;
    if (!light) return;
    // The picture is shared through its key, so a scale set elsewhere would otherwise carry over.
    light->scaleX = 1.0f;
    light->scaleY = 1.0f;
    // Drawn after the lamp so that the glow lies over it. Its position is the middle of the light,
    // close to the middle of the 28 px wide lamp at x + 64.
    light->Draw(x + 65.0f, y - 125.0f, 0.4f, 0.0f, 2);
}
