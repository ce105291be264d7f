/*
 * Sets up the lake stage and drives its scenery from one speed value. The constructor fills the
 * world with the map, water and opening clouds, publishes the shared pictures and parks the boss.
 * Each UpdateBackground first settles the speed, then passes it to the map and to sceneryScroll,
 * and from it times new clouds; splashes run on a frame counter. The boss event enters the serpent
 * and starts the speed ramp.
 */
#include "stage/stage3/Stage3Screen.hpp"

#include "core/Random.hpp"
#include "enemy/ViewMap.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/IOggStream.hpp"
#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/ViewObject.hpp"
#include "stage/SceneryScroll.hpp"
#include "stage/StageEvents.hpp"
#include "stage/stage3/EffectKumo3.hpp"
#include "stage/stage3/Serpent.hpp"
#include "stage/stage3/Water.hpp"

#include <algorithm>

Image* sprayImage = nullptr;
Image* cloudImage = nullptr;

namespace {

constexpr float kWaterLine = 448.0f;
constexpr int kOpeningClouds = 80;

}  // namespace

Stage3Screen::Stage3Screen() : StageScreen(3) {
    theGame->music->OpenWithLoop("bgm/stage3a.ogg", "bgm/stage3b.ogg");

    sky.Load("gfx/stage3/sky.tga", false);
    sky.SetRect(0, 0, 640, 224);
    sky.SetCenter(0, 0);
    // The serpent's bodies and fin look these two up by name when they draw, and skip drawing if
    // the lookup fails.
    serpentBody.Load("SerpentBody", "gfx/serpent/body.tga", false);
    serpentFin.Load("SerpentFin", "gfx/serpent/fin.tga", false);

    LoadEventMap("map/03_0.tm2");
    NivoraObjectManager& world = *theGame->world;

    auto map = world.AddShared(new ViewMap);
    map->Load("gfx/stage3/map.tm2", "gfx/stage3/map.tga");
    map->speed = speed;
    viewMap = map.get();

    world.Add(new WaterSurface);
    if (theGame->settings->Effect > 0) world.Add(new WaterMirrorSprite);

    spray.Load("gfx/stage3/spray.tga", false);
    spray.SetRect(0, 0, 128, 128);
    sprayImage = &spray;
    cloud.Load("gfx/kumo1.dds", true);
    cloudImage = &cloud;

    for (int i = 0; i < kOpeningClouds; ++i) world.Add(MakeLakeCloud(false));

    static constexpr std::int32_t kSprayPeriod[3] = {10, 5, 3};
    sprayPeriod = kSprayPeriod[EffectLevel()];

    // Building the serpent here loads its pictures ahead of the fight and sets CurrentSerpent from
    // the start of the stage.
    parkedBoss.reset(new Serpent);
    theGame->music->Play();
}

Stage3Screen::~Stage3Screen() {
    // The comparison leaves the pointer alone if it has since been set to another screen's
    // picture.
    if (sprayImage == &spray) sprayImage = nullptr;
    if (cloudImage == &cloud) cloudImage = nullptr;
}

void Stage3Screen::OnEvent(int id, int row) {
    if (id != stage_event::kBoss) {
        StageScreen::OnEvent(id, row);
        return;
    }
    // The serpent comes once; a second boss event finds nothing parked and changes nothing.
    if (EnterParkedBoss(true, "bgm/boss1.ogg")) rampOn = 1;
}

void Stage3Screen::UpdateBackground() {
    if (rampOn == 1) {
        // At 0.02 a frame the climb from 1 to 15 takes about 700 frames.
        speed = std::min(speed + 0.02f, 15.0f);
        if (viewMap) viewMap->speed = speed;
    }
    sceneryScroll = speed;

    // At speed 1 a cloud comes about every 60 frames, at 15 every 4. Adding 3 back instead of
    // clearing the timer keeps the remainder, so the rate follows the speed.
    cloudTimer -= speed * 0.05f;
    if (cloudTimer <= -3.0f) {
        cloudTimer += 3.0f;
        StreamCloud();
    }

    sprayCounter += 1;
    // The test is for greater, so a period of 10 makes splashes every 11th frame and 3 every 4th.
    if (sprayCounter > sprayPeriod) {
        sprayCounter = 0;
        MakeSplashes();
    }
}

void Stage3Screen::StreamCloud() { theGame->world->Add(MakeLakeCloud(true)); }

void Stage3Screen::MakeSplashes() {
    NivoraObjectManager& world = *theGame->world;
    // The top-level list only, in its order, dead objects still linked included. The sprays
    // appended meanwhile are no field objects, so the walk passes over them.
    for (const ObjectManager::Ptr& object : world.objects) {
        const auto* dipping = dynamic_cast<const ViewObject*>(object.get());
        if (!dipping) continue;
        // The object must straddle the line: y = 400 with height 64 reaches 464 and splashes, with
        // height 40 it ends at 440 and does not.
        if (!(dipping->y <= kWaterLine && kWaterLine <= dipping->y + static_cast<float>(dipping->height))) continue;
        const std::int32_t size = dipping->width + dipping->height;
        // This also keeps the modulo below from dividing by zero.
        if (size <= 0) continue;  // nothing to splash with
        const int sizeDraw = GameRandom::Next();
        const float growth = static_cast<float>(sizeDraw % size) * 0.0002f;
        // One less in priority puts the spray just in front of the object that caused it.
        world.Add(new Spray(dipping->x + static_cast<float>(dipping->centerOffsetX), kWaterLine - 1.0f, growth,
                            dipping->priority - 1));
    }
}

void Stage3Screen::DrawBackground() { sky.Draw(0.0f, 0.0f, 1.0f, 0.0f, 1); }
