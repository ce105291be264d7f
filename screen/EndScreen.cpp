/*
 * Runs two clocks side by side: Update turns the credit pages, rolls for new clouds and reads the
 * confirm press, while Draw scrolls the pillars and steps the world list. A cloud made in Update
 * therefore first moves in the Draw that follows. The clouds share one sheet, which the
 * constructor publishes and the destructor withdraws. The credits come from constant tables looked
 * up by page number.
 */
#include "screen/EndScreen.hpp"

#include "core/Random.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/IOggStream.hpp"
#include "lib/myInput.hpp"
#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/Text.hpp"
#include "screen/EffectKumoE.hpp"
#include "screen/GameoverScreen.hpp"

#include <cmath>
#include <iterator>

namespace {

constexpr CreditLine kPage1[] = {{360, 220, "Game Design/Program", true}, {490, 250, "Tolvenmark", false}};
constexpr CreditLine kPage2[] = {{340, 220, "Chara Design/Dot Works", true}, {420, 250, "assetgen", false}};
constexpr CreditLine kPage3[] = {{410, 220, "Music", true}, {470, 250, "assetgen", false}};
constexpr CreditLine kPage4[] = {{390, 220, "Design Works", true}, {490, 250, "Tolvenmark", false}};
constexpr CreditLine kPage5[] = {{390, 220, "Special Thanks", true},
                                 {470, 250, "Nivora", false},
                                 {470, 270, "Xlala", false},
                                 {470, 290, "Queenty", false}};
constexpr CreditLine kPage6[] = {{390, 240, "Thanks for playing!", true}};

struct Page {
    const CreditLine* lines;
    std::int32_t count;
};
// The index is the page number; page 0 is the empty stretch before the first credit.
constexpr Page kPages[] = {{nullptr, 0},
                           {kPage1, std::size(kPage1)},
                           {kPage2, std::size(kPage2)},
                           {kPage3, std::size(kPage3)},
                           {kPage4, std::size(kPage4)},
                           {kPage5, std::size(kPage5)},
                           {kPage6, std::size(kPage6)}};

} // namespace

// An unknown page gives null and a count of 0, the same answer as page 0, so a loop over the count
// never touches the null pointer. `count` itself may be null.
const CreditLine* CreditPage(std::int32_t page, std::int32_t* count) {
    const bool known = page >= 0 && page < static_cast<std::int32_t>(std::size(kPages));
    if (count) *count = known ? kPages[page].count : 0;
    return known ? kPages[page].lines : nullptr;
}

EndScreen::EndScreen() {
    if (theGame && theGame->music) theGame->music->OpenWithLoop("bgm/stage1a.ogg", "bgm/stage1b.ogg");
    sky.Load("gfx/end/sky.tga", false);
    sky.SetRect(0, 0, 270, 480);
    sky.SetCenter(0, 0);
    pillar.Load("gfx/end/pillar.tga", false);
    sun.Load("gfx/end/sun.tga", false);
    curtain.Load("gfx/end/curtain.tga", false);
    cloudSheet.Load("gfx/kumo1.dds", true);
    // The pointer aims at a member, so it is good for exactly as long as this screen lives.
    endingCloudSheet = &cloudSheet;
    if (theGame && theGame->music) theGame->music->Play();
}

// The comparison leaves the pointer alone if another screen has published its own sheet since.
EndScreen::~EndScreen() {
    // The clouds still in the list must not draw on a sheet that is gone.
    if (endingCloudSheet == &cloudSheet) endingCloudSheet = nullptr;
}

int EndScreen::Update() {
    pageFrames += 1;
    const std::int32_t length = page == 0 ? kFirstPageFrames : kPageFrames;
    // Page 1 appears on update 120 and page 2 780 updates later. The last page has no successor
    // and stays until the confirm press.
    if (page < kLastPage && pageFrames >= length) {
        page += 1;
        pageFrames = 0;
    }

    cloudTimer += 1;
    if (cloudTimer >= 10) {
        cloudTimer = 0;
        MaybeMakeCloud();
    }

    frames += 1;
    if (frames > kDeafFrames && theGame && theGame->input && theGame->input->ConfirmPressed()) {
        if (theGame->music) theGame->music->Stop();
        return ScreenAfterRun();
    }
    return 0;
}

// Runs on each tenth update and makes a cloud in about one call of five. Each draw lands in its
// own local because C++ leaves the order of function arguments open, and the random sequence would
// otherwise depend on the compiler.
void EndScreen::MaybeMakeCloud() {
    const int chance = GameRandom::Next();
    if (chance % 100 >= 20) return;
    // The sum of eight draws picks the depth: a sum near its middle is a far cloud.
    int sum = 0;
    for (int i = 0; i < 8; ++i) {
        const int part = GameRandom::Next();
        sum += part % 100;
    }
    // A sum of 200 gives d = 50 and a value of 50; a sum of 396 gives d = 1 and 99. High values
    // mean small, slow clouds.
    const float d = std::fabs(static_cast<float>(sum) * 0.25f - 100.0f);
    const float nearness = std::fmod(100.0f - d, 100.0f);
    const int scaleDraw = GameRandom::Next();
    // At 50 the depth factor is 52.5 * 0.02 = 1.05, so a drawn size of 2.0 becomes 2.1.
    const float scale = static_cast<float>(scaleDraw % 200 + 150) * 0.01f * (100.0f - 0.95f * nearness) * 0.02f;
    const int cell = GameRandom::Next();
    const int alphaDraw = GameRandom::Next();
    const float alpha = static_cast<float>(alphaDraw % 90 + 10) * 0.01f;
    const int xDraw = GameRandom::Next();
    // At 50 the speed is -2.6. The extra -0.1 keeps even the farthest cloud falling, so it gets to
    // the height where it is removed.
    const float speed = (100.0f - nearness) * -0.05f - 0.1f;
    if (theGame && theGame->world)
        theGame->world->Add(new EffectKumoE(static_cast<float>(xDraw % 320), -100.0f, speed, alpha, scale, cell % 3));
}

void EndScreen::Draw() {
    DxGraphics* graphics = DxGraphics::Instance();
    sky.Draw(50.0f, 0.0f, 1.0f, 0.0f, 1);

    pillarScroll += 5.0f;
    // Going back by one picture height puts the first pillar where the second stood, so the jump
    // from 808 to 240 does not show.
    if (pillarScroll >= 808.0f) pillarScroll -= 568.0f;

    // The list runs between the sky and the pillars, which puts the clouds in front of the one and
    // behind the other.
    if (theGame && theGame->world) {
        theGame->world->UpdateAll();
        theGame->world->Sort();
        theGame->world->DrawAll();
    }

    pillar.SetRect(0, 0, 278, 568);
    pillar.Draw(181.0f, pillarScroll, 1.0f, 0.0f, 1);
    pillar.Draw(181.0f, pillarScroll - 568.0f, 1.0f, 0.0f, 1);

    if (graphics) {
        const RECT sunRect{0, 0, 512, 512};
        const RECT field{0, 0, 640, 480};
        graphics->DrawImage(210, 300, &sun, &sunRect, 1.0f, 1.0f, 0.0f, 2);
        graphics->DrawImage(320, 240, &curtain, &field, 1.0f, 1.0f, 0.0f, 1);
    }
    DrawPage();
}

void EndScreen::DrawPage() const {
    std::int32_t count = 0;
    const CreditLine* lines = CreditPage(page, &count);
    for (std::int32_t i = 0; i < count; ++i) {
        const CreditLine& line = lines[i];
        if (line.roleStyle) DrawStringAlt(line.x, line.y, line.text, 1.0f);
        else DrawString(line.x, line.y, line.text, 1.0f);
    }
}
