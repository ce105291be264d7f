/*
 * Runs the last stage in two phases split by lastBoss. At first the hall, its windows and four
 * pillar layers scroll by, the map's boss event brings in Yayoi, and Enfini waits in parkedBoss,
 * built in the constructor. StartLastBoss, called when Yayoi's death sequence ends, sets the flag,
 * lets Enfini in and changes the music; from then on DrawBackground shows only the star sky.
 * UpdateBackground moves the offsets by which DrawBackground places the windows and pillars.
 */
#include "stage/stage5/Stage5Screen.hpp"

#include "lib/IOggStream.hpp"
#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "stage/SceneryScroll.hpp"
#include "stage/StageEvents.hpp"
#include "stage/stage5/EffectStar5.hpp"
#include "stage/stage5/Enfini.hpp"
#include "stage/stage5/Yayoi.hpp"

namespace {

constexpr int kStars = 300;

// One layer of pillars: how fast it scrolls, where it wraps, how many and how large.
struct PillarLayer {
    float speed;
    float span;  // the wrap, and the spacing of its pillars
    int count;
    float scale;
};
constexpr PillarLayer kLayerA{1.28f, 275.0f, 4, 0.43f};
constexpr PillarLayer kLayerB{1.652f, 355.0f, 3, 0.55f};
constexpr PillarLayer kLayerC{2.102f, 452.0f, 3, 0.7f};
constexpr PillarLayer kLayerD{3.0f, 645.0f, 2, 1.0f};

// Moves an offset left by one step. The wrap adds the span instead of resetting to 0, so the
// overshoot is kept: layer A reaches about -275.2 after 215 steps and goes on from -0.2 without a
// jump. One addition is enough as long as the speed is below the span.
void Scroll(float& offset, float speed, float span, bool wrap) {
    offset -= speed;
    if (wrap && offset <= -span) offset += span;
}

void DrawPillars(Image& pillar, const PillarLayer& layer, float offset) {
    pillar.scaleX = layer.scale;
    pillar.scaleY = layer.scale;
    // Pillars stand one span apart, starting half a span in: layer D at offset 0 has them at 322.5
    // and 967.5. At -645 the second has come to 322.5, so the wrap back to 0 is not seen.
    for (int i = 0; i < layer.count; ++i)
        pillar.Draw(offset + layer.span * 0.5f + layer.span * static_cast<float>(i), 240.0f, 1.0f, 0.0f, 1);
}

}  // namespace

Stage5Screen::Stage5Screen() : StageScreen(5) {
    theGame->music->OpenWithLoop("bgm/stage3a.ogg", "bgm/stage3b.ogg");

    hall.Load("gfx/stage5/scenery.tga");
    hall.SetRect(0, 0, 640, 480);
    starSky.Load("gfx/stage5/subaru.tga");
    starSky.SetRect(0, 0, 640, 480);
    starPalette.Load("gfx/star.tga");
    starImage = &starPalette;
    window.Load("gfx/stage5/window.tga");
    pillar.Load("gfx/stage5/pillar.tga", true);
    pillar.SetRect(0, 0, 656, 568);
    sword.Load("Sword", "gfx/sword.tga", true);

    LoadEventMap("map/05_0.tm2");

    sceneryScroll = 1.0f;
    parkedBoss.reset(new Enfini);
    theGame->music->Play();
}

Stage5Screen::~Stage5Screen() {
    // starPalette dies with the stage, so the pointer must not go on naming it; a palette set by
    // someone else since then is left alone.
    if (starImage == &starPalette) starImage = nullptr;
}

void Stage5Screen::OnEvent(int id, int row) {
    if (id != stage_event::kBoss) {
        StageScreen::OnEvent(id, row);
        return;
    }
    // Yayoi is built on the spot; Enfini waits for her fall.
    AddBoss(new Yayoi);
    theGame->music->Open("bgm/boss1.ogg", true);
    theGame->music->Play();
}

void Stage5Screen::StartLastBoss() {
    if (lastBoss) return;
    lastBoss = true;
    EnterParkedBoss(false, nullptr);
    theGame->music->OpenWithLoop("bgm/lastbossa.ogg", "bgm/lastbossb.ogg");
    theGame->music->Play();
    for (int i = 0; i < kStars; ++i) theGame->world->Add(new EffectStar5);
}

void Stage5Screen::UpdateBackground() {
    Scroll(windowOffset, 1.0f, 256.0f, true);
    // The pillars are not drawn in the last fight, and no longer come round.
    const bool wrap = !lastBoss;
    Scroll(pillarA, kLayerA.speed, kLayerA.span, wrap);
    Scroll(pillarB, kLayerB.speed, kLayerB.span, wrap);
    Scroll(pillarC, kLayerC.speed, kLayerC.span, wrap);
    Scroll(pillarD, kLayerD.speed, kLayerD.span, wrap);
}

void Stage5Screen::DrawBackground() {
    if (lastBoss) {
        starSky.Draw(320.0f, 240.0f, 1.0f, 0.0f, 1);
        return;
    }
    hall.Draw(320.0f, 240.0f, 1.0f, 0.0f, 1);
    window.SetRect(0, 0, 174, 256);
    window.scaleX = 0.5f;
    window.scaleY = 0.5f;
    // Groups of three windows repeat every 256 px, the same distance at which windowOffset wraps,
    // so -256 and 0 give the same picture.
    for (const float rowY : {60.0f, 190.0f}) {
        for (int j = 0; j < 4; ++j) {
            for (const float k : {0.0f, 60.0f, 120.0f})
                window.Draw(windowOffset + 256.0f * static_cast<float>(j) + k, rowY, 1.0f, 0.0f, 1);
        }
    }
    // Farthest first.
    DrawPillars(pillar, kLayerA, pillarA);
    DrawPillars(pillar, kLayerB, pillarB);
    DrawPillars(pillar, kLayerC, pillarC);
    DrawPillars(pillar, kLayerD, pillarD);
}
