#include "stage/stage2/Stage2Screen.hpp"

#include "lib/IOggStream.hpp"
#include "object/GameServices.hpp"
#include "stage/Scenery.hpp"
#include "stage/stage2/Drako.hpp"
#include "stage/stage2/Stage2Events.hpp"

namespace {

// One step of a band that repeats every `period` px.
void Slide(float& offset, float speed, float wrapAt, float period) {
    offset -= speed;
    if (offset <= wrapAt) offset += period;
}

} // namespace

Stage2Screen::Stage2Screen() : StageScreen(2) {
    theGame->music->OpenWithLoop("bgm/stage2a.ogg", "bgm/stage2b.ogg");

    LoadCornered(sky, "gfx/stage2/sora.tga", "gfx/stage2/sora.tga", 1024, 150);
    LoadCornered(mountains, "gfx/stage2/yama.tga", "gfx/stage2/yama.tga", 1024, 256);
    tree.Load("gfx/stage2/tree.tga", false);
    sheet.Load("gfx/stage2/set.tga", false);
    LoadCornered(embankment1, "gfx/stage2/dote1.tga", "gfx/stage2/dote1.tga", 1226, 45);
    LoadCornered(embankment2, "gfx/stage2/dote2.tga", "gfx/stage2/dote2.tga", 1144, 36);

    LoadEventMap("map/02_0.tm2");

    parkedBoss.reset(new Drako);
    theGame->music->Play();
}

void Stage2Screen::OnEvent(int id, int row) {
    switch (id) {
        case stage_event::kBoss:
            // Drako comes once; a second boss event finds nothing parked. He has no entry step.
            EnterParkedBoss(false, "bgm/boss1.ogg");
            return;
        case stage2_event::kIgnored:
            return;
        default:
            StageScreen::OnEvent(id, row);
            return;
    }
}

void Stage2Screen::UpdateBackground() {
    // The meadow stops with the map. A map that ended itself in the last pass is still listed while
    // the background runs first in this one, so the meadow takes one step more than the map.
    if (!eventMap.lock()) return;
    skyX -= 0.01666f;
    mountainsX -= 0.0625f;
    Slide(bandAX, 0.2499f, -1024.0f, 1024.0f);
    Slide(bandBX, 0.4998f, -1024.0f, 1024.0f);
    Slide(bandCX, 0.9163f, -1024.0f, 1024.0f);
    // A tree that has left on the left comes back somewhere between 768 and 1279.
    for (float* treeX : {&tree1X, &tree2X}) {
        *treeX -= 1.0f;
        if (*treeX <= -128.0f) {
            const int n = treeRandom();
            *treeX += 896.0f + static_cast<float>(n % 512);
        }
    }
    Slide(bandDX, 1.0f, -512.0f, 1024.0f);
    Slide(embankment1X, 0.9f, -586.0f, 586.0f);
    Slide(embankment2X, 1.1f, -504.0f, 504.0f);
}

void Stage2Screen::DrawBackground() {
    sky.Draw(skyX, 0.0f, 1.0f, 0.0f, 1);
    mountains.Draw(mountainsX, 100.0f, 1.0f, 0.0f, 1);
    const struct {
        RECT rect;
        float x, y;
    } bands[] = {{{0, 350, 1664, 649}, bandAX, 180.0f}, {{0, 0, 1664, 348}, bandBX, 132.0f}, {{0, 770, 1664, 890}, bandCX, 0.0f}};
    for (const auto& band : bands) {
        sheet.SetRect(band.rect);
        sheet.SetCenter(0, 0);
        sheet.Draw(band.x, band.y, 1.0f, 0.0f, 1);
    }
    embankment1.Draw(embankment1X, 435.0f, 1.0f, 0.0f, 1);
    const struct {
        RECT rect;
        float x;
    } trees[] = {{{0, 0, 112, 480}, tree1X}, {{135, 0, 307, 480}, tree2X}};
    for (const auto& t : trees) {
        tree.SetRect(t.rect);
        tree.scaleX = 1.0f;
        tree.scaleY = 1.0f;
        tree.Draw(t.x, 240.0f, 1.0f, 0.0f, 1);
    }
    // Band D keeps the centre of its rectangle, and two copies cover the field.
    sheet.SetRect(0, 650, 1024, 770);
    sheet.Draw(bandDX, 60.0f, 1.0f, 0.0f, 1);
    sheet.Draw(bandDX + 1024.0f, 60.0f, 1.0f, 0.0f, 1);
    embankment2.Draw(embankment2X, 444.0f, 1.0f, 0.0f, 1);
}
