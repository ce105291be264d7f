/*
 * Runs the character select: the difficulty menu, a short pause, the headline's glide and then the
 * choice of a heroine. Update returns 0 to stay and the stage's screen id once a heroine is
 * confirmed. SetUpChoice runs once, at the end of the glide, and fills the world list with the
 * ring, names, preview and cursor. From then on index leads: the ring turns toward it, the cursor
 * moves to its line and the heroine in the world is swapped for it.
 */
#include "screen/CharaSelectScreen.hpp"

#include "core/GameData.hpp"
#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/IOggStream.hpp"
#include "lib/myInput.hpp"
#include "object/GameServices.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/Sprite.hpp"
#include "object/StringCell.hpp"
#include "platform/input/KeyCodes.hpp"
#include "player/HeroineByIndex.hpp"
#include "player/PlayerBase.hpp"
#include "screen/MaidCursor.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t kCursorX = 106;
constexpr std::int32_t kCursorTop = 156;
constexpr std::int32_t kLineHeight = 25;
constexpr std::int32_t kPauseFrames = 14;  // the pause ends when its count passes this

void LoadPortrait(Image& image, const char* file) {
    image.Load(file, false);
    image.SetRect(0, 0, 511, 511);
    image.SetCenter(256, 256);
}

} // namespace

CharaSelectScreen::CharaSelectScreen() {
    IOggStream* music = theGame ? theGame->music.get() : nullptr;
    if (music) music->OpenWithLoop("bgm/selecta.ogg", "bgm/selectb.ogg");

    background.Load("gfx/back.tga", false);
    tiles.Load("gfx/kabe.tga", false);
    heroineHeadline.Load("gfx/select/PlayerSelect.tga", false);
    heroineHeadline.SetRect(0, 0, 447, 54);
    levelHeadline.Load("gfx/select/GameLevel.tga", false);
    levelHeadline.SetRect(0, 0, 355, 54);
    ring.Load("gfx/select/ring.tga", false);
    LoadPortrait(nivoraPortrait, "gfx/select/nivora.tga");
    LoadPortrait(xlalaPortrait, "gfx/select/xlala.tga");
    LoadPortrait(queentyPortrait, "gfx/select/y.tga");
    // This order is not that of index. The ring turns forward by index steps, so with three even
    // steps to a turn index 1 brings the last entry, Xlala, to the front, and index 2 the middle
    // one, Queenty.
    for (Image* image : {&nivoraPortrait, &queentyPortrait, &xlalaPortrait}) {
        CharaPortrait entry;
        entry.portrait = image;
        portraits.push_back(entry);
    }
    // Every portrait has its place from the start, the ring as the choice will start it, but
    // stays hidden over the difficulty menu, the pause and the glide: the choice shows them.
    PlacePortraits();
    // Place has just written alpha, so the hiding has to come after it.
    for (CharaPortrait& portrait : portraits) portrait.alpha = 0.0f;

    // The heroines are made once and kept here; changing the choice only links and unlinks them.
    // An entry may be empty, so each use of one checks it first.
    for (std::int32_t heroine = 0; heroine < kHeroines; ++heroine) heroines[heroine].reset(CreateHeroine(heroine));

    if (theGame && theGame->status) theGame->status->Reset();

    freeCursor = std::make_unique<MaidCursor>(kCursorX, kCursorTop);

    // The order of the rows matters: UpdateDifficulty stores the menu's current value in GameLevel
    // as it is.
    difficultyMenu.Add(new BlendStringCell(279, 300, "Easy", 1.0f));
    difficultyMenu.Add(new BlendStringCell(279, 325, "Normal", 1.0f));
    difficultyMenu.Add(new BlendStringCell(279, 350, "Hard", 1.0f));
    difficultyMenu.Select(1);

    if (music) music->Play();
}

CharaSelectScreen::~CharaSelectScreen() = default;

int CharaSelectScreen::Update() {
    if (!theGame || !theGame->world || !theGame->input) return 0;
    // While the menu is open no phase advances, so the pause is counted only from the update after
    // the confirmation.
    if (difficultyOpen) {
        UpdateDifficulty();
        return 0;
    }
    switch (phase) {
    case Pause:
        pauseFrames += 1;
        if (pauseFrames > kPauseFrames) phase = Glide;
        return 0;
    case Glide:
        UpdateGlide();
        return 0;
    default:
        return UpdateChoice();
    }
}

void CharaSelectScreen::UpdateDifficulty() {
    myInput& input = *theGame->input;
    if (input.IsKeyDown(platform::key::Up) || input.IsPadUp()) {
        difficultyMenu.Prev();
    } else if (input.IsDownHeld()) {
        difficultyMenu.Next();
    }
    difficultyMenu.Update();
    if (input.ConfirmPressed()) {
        if (theGame->settings) theGame->settings->GameLevel = static_cast<std::int8_t>(difficultyMenu.current);
        difficultyOpen = false;
    }
}

void CharaSelectScreen::UpdateGlide() {
    headlineX = std::max(headlineX - 6.0f, 200.0f);
    headlineY = std::max(headlineY - 7.0f, 100.0f);
    headlineScale = std::max(headlineScale - 0.025f, 0.5f);
    // The clamp gives exactly 0.5, so equality is a sound test. The scale alone ends the glide,
    // and x and y then stay wherever they have got to.
    if (headlineScale == 0.5f) SetUpChoice();
}

void CharaSelectScreen::SetUpChoice() {
    NivoraObjectManager& world = *theGame->world;
    phase = Choice;
    const RECT ringRect{0, 0, 512, 512};
    Sprite* ringSprite = new Sprite(460.0f, 240.0f, &ring, &ringRect, 0.25f, 1.0f, 0.0f, 2);
    ringSprite->priority = 900;
    world.Add(ringSprite);
    world.Add(new StringCell(120, 150, "Nivora", 1.0f));
    world.Add(new StringCell(120, 175, "Xlala", 1.0f));
    world.Add(new StringCell(120, 200, "Queenty", 1.0f));
    if (heroines[index]) {
        // The world shares the heroine with this screen, whose own pointer keeps her alive when
        // she is unlinked later.
        world.AddExisting(heroines[index]);
        PlacePreview();
    }
    // The world takes the cursor over and this screen keeps only a weak pointer. freeCursor is
    // empty afterwards, so this set-up must not run a second time.
    cursor = world.AddShared(freeCursor.release());
}

int CharaSelectScreen::UpdateChoice() {
    NivoraObjectManager& world = *theGame->world;
    myInput& input = *theGame->input;

    // The ring turns the shorter way toward the chosen heroine's share and rests there.
    const float target = static_cast<float>(index) * kRingStep;
    // Wraps the difference into -pi to pi, so its sign tells the shorter way. The added 3 pi keeps
    // the argument of fmod positive for angles within a turn either side of 0. From angle 0 a
    // target of 4.19 gives fmod(13.61, 6.28) = 1.05, less pi about -2.09, so the ring turns
    // backward.
    const float error = std::fmod(target - ringAngle + 9.424778f, kFullTurn) - 3.1415927f;
    if (error > 0.01f) {
        ringAngle += kTurnStep;
    } else if (error < -0.01f) {
        ringAngle -= kTurnStep;
    }
    // Keeps the angle within one turn; fmod keeps the sign, so it can be negative.
    ringAngle = std::fmod(ringAngle, kFullTurn);
    PlacePortraits();

    // Direction keys count only on frames the timer lets through, and it restarts only after a
    // real move, so a held key steps at the timer's pace.
    if (repeatTimer.Tick()) {
        const std::int32_t before = index;
        if (input.IsKeyDown(platform::key::Up) || input.IsPadUp() || input.IsKeyDown(platform::key::Left) ||
            input.IsPadLeft()) {
            index = index == 0 ? kHeroines - 1 : index - 1;
        } else if (input.IsDownHeld() || input.IsRightHeld()) {
            index = index == kHeroines - 1 ? 0 : index + 1;
        }
        if (index != before) {
            if (const boost::shared_ptr<MaidCursor> maid = cursor.lock())
                maid->MoveTo(kCursorX, kCursorTop + kLineHeight * index);
            repeatTimer.Restart();
            if (theGame->resources) theGame->resources->pachiSe.Play();
            // The old heroine has to go before the new one joins, because the first PlayerBase
            // found is the one unlinked. If the new entry is empty, no preview stands in the
            // world.
            world.UnlinkFirstOf<PlayerBase>();
            if (heroines[index]) world.AddExisting(heroines[index]);
        }
    }

    // A heroine who has not joined the game cannot be chosen.
    if (input.ConfirmPressed() && heroines[index]) {
        // The choice is stored before the reset, so the reset already sees the chosen heroine.
        // Returning from here skips this frame's update of the world.
        if (theGame->status) {
            theGame->status->heroine = index;
            theGame->status->Reset();
        }
        return StageScreenId(theGame->settings ? theGame->settings->nextStage : 1);
    }

    previewPhase += 0.02f;
    // Comes after a possible swap, so a heroine just added takes over the bob at once. She swings
    // between y 253 and 267, once in about 314 frames.
    PlacePreview();
    world.UpdateAll();
    return 0;
}

void CharaSelectScreen::PlacePortraits() {
    // The quarter turn puts entry 0 at the front when ringAngle is 0, and the last term cancels
    // the shift Place subtracts inside its sine.
    for (std::size_t i = 0; i < portraits.size(); ++i)
        portraits[i].Place(static_cast<float>(i) * kRingStep + (ringAngle + 1.5707964f) + 0.3926991f);
}

void CharaSelectScreen::PlacePreview() {
    if (heroines[index]) heroines[index]->SetPosition(120.0f, 260.0f + 7.0f * std::sin(previewPhase));
}

void CharaSelectScreen::Draw() {
    if (DxGraphics* graphics = DxGraphics::Instance()) {
        const RECT field{0, 0, 640, 480};
        graphics->DrawImage(320, 240, &background, &field, 1.0f, 1.0f, 0.0f, 1);
        const RECT tile{0, 0, 256, 256};
        graphics->DrawTiled(-1.0f, -1.0f, &tiles, &tile, 0.5f);
    }
    Image* headline = &heroineHeadline;
    if (difficultyOpen) {
        difficultyMenu.Draw();
        headline = &levelHeadline;
    }
    // Both headlines share place and scale, so the heroine headline starts its glide just where
    // the level headline stood.
    headline->scaleX = headlineScale;
    headline->scaleY = headlineScale;
    headline->Draw(headlineX, headlineY, 1.0f, 0.0f, 1);

    // Back to front, equal depths in the ring's order: a stable insertion of the ring's three
    // portraits by pointer, so a draw copies none and allocates nothing.
    std::array<const CharaPortrait*, kHeroines> backToFront{};
    // Guards the fixed array of pointers should the list ever hold more portraits than there are
    // heroines.
    const std::size_t shown = std::min(portraits.size(), backToFront.size());
    for (std::size_t i = 0; i < shown; ++i) {
        std::size_t at = i;
        for (; at > 0 && CharaPortrait::DepthLess(portraits[i], *backToFront[at - 1]); --at) {
            backToFront[at] = backToFront[at - 1];
        }
        backToFront[at] = &portraits[i];
    }
    for (std::size_t i = 0; i < shown; ++i) backToFront[i]->Draw();

    // The world is drawn last, so the ring, names, cursor and preview lie over the portraits.
    if (theGame && theGame->world) theGame->world->DrawAll();
}
