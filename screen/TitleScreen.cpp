/*
 * Runs the title as a small state machine: logo, flying letters, PRESS START, menu. Update calls
 * the handler of the current state, and a screen id from it leaves at once; otherwise the world
 * runs, holding the logo, the letters, the blinking text and the flash. State changes go through
 * EnterState, which the logo object also calls from inside the world's update, so the new state's
 * handler first runs on the next Update. The letter counters live outside the class and so survive
 * the screen.
 */
#include "screen/TitleScreen.hpp"

#include "core/GameData.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/IOggStream.hpp"
#include "lib/myInput.hpp"
#include "object/BlinkString.hpp"
#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/Text.hpp"
#include "platform/input/KeyCodes.hpp"
#include "screen/AttractDemo.hpp"
#include "screen/DivMoji.hpp"
#include "screen/Tolvenmark.hpp"
#include "screen/WhiteIn.hpp"
#include "stage/DemoStages.hpp"

namespace {

// The letter flight outlives the screen: once all ten letters have flown, later visits skip it.
std::int32_t titleLettersLaunched = 0;    // 0 to 10
std::int32_t titleLetterTimer = 0;        // frames since the last launch, 0 to 2
std::int32_t titleLettersDoneFrames = 0;  // letter frames after the tenth launch

constexpr std::int32_t kLetterCount = 10;
constexpr std::int32_t titleLetterTargets[kLetterCount] = {98, 146, 198, 238, 274, 322, 368, 420, 475, 523};
constexpr std::int32_t kLetterTargetY = 128;
constexpr std::int32_t kLetterSize = 64;


// The values are positions in the menu, so they must follow the order of the menu.Add calls in the
// constructor.
enum MenuItem : std::int32_t { Start = 0, MusicMode = 1, TestMode = 2, Exit = 3 };

void StopMusic() {
    if (theGame && theGame->music) theGame->music->Stop();
}

} // namespace

void ResetTitleLetters() {
    titleLettersLaunched = 0;
    titleLetterTimer = 0;
    titleLettersDoneFrames = 0;
}

namespace {

// The title's pictures: the member, the key (none: the file name) and the file, in load order.
struct TitlePicture {
    Image TitleScreen::*image;
    const char* key;
    const char* file;
};

// One table feeds both PictureFiles and the constructor, so the list for reading ahead cannot
// drift from what is loaded.
constexpr TitlePicture kTitlePictures[] = {
    {&TitleScreen::background, nullptr, "gfx/back.tga"},
    {&TitleScreen::tiles, nullptr, "gfx/kabe_t.tga"},
    {&TitleScreen::white, nullptr, "gfx/white.dat"},
    {&TitleScreen::titleLogo, nullptr, "gfx/logo/nivorashot.tga"},
    {&TitleScreen::letterSheet, "nivorashot_div", "gfx/logo/nivorashot_div.tga"},
    {&TitleScreen::ribbon, nullptr, "gfx/logo/ribbon.tga"},
    {&TitleScreen::subLogo, nullptr, "gfx/logo/brevalic.tga"},
};

} // namespace

std::vector<std::string> TitleScreen::PictureFiles() {
    std::vector<std::string> files;
    for (const TitlePicture& picture : kTitlePictures) files.emplace_back(picture.file);
    return files;
}

TitleScreen::TitleScreen() {
    // START leads through the character select to stage 1; coming back from a demo ends it.
    if (theGame && theGame->settings) theGame->settings->nextStage = 1;
    EndAttractDemo();

    for (const TitlePicture& picture : kTitlePictures) {
        (this->*picture.image).Load(picture.key ? picture.key : picture.file, picture.file, false);
    }
    background.SetRect(0, 0, 640, 480);
    // With its centre at the top left corner the backdrop fills the field when drawn at (0, 0).
    background.SetCenter(0, 0);
    titleLogo.SetRect(0, 0, 500, 79);
    ribbon.SetRect(0, 0, 374, 248);
    subLogo.SetRect(0, 0, 512, 137);

    menu.Add(new BlendStringCell(279, 300, "START", 1.0f));
    menu.Add(new BlendStringCell(279, 325, "MUSIC MODE", 1.0f));
    menu.Add(new BlendStringCell(279, 350, "TEST MODE", 1.0f));
    menu.Add(new BlendStringCell(279, 375, "EXIT", 1.0f));
    menu.Select(Start);

    // The Logo state has no handler in Update, so this object is what moves the title out of it.
    if (theGame && theGame->world) theGame->world->Add(new Tolvenmark(this));
    StopMusic();
}

void TitleScreen::EnterState(std::int32_t next) {
    state = next;
    // Clearing the flag makes the entry block of PRESS START or the menu run once more, even if
    // that state was visited before.
    stateEntered = false;
}

int TitleScreen::Update() {
    if (!theGame || !theGame->world || !theGame->input) return 0;
    int next = 0;
    switch (state) {
    case Letters:
        UpdateLetters();
        break;
    case PressStart:
        next = UpdatePressStart();
        break;
    case Menu:
        next = UpdateMenu();
        break;
    default:
        break;  // the logo object moves the screen on by itself
    }
    if (next != 0) return next;
    theGame->world->UpdateAll();
    return 0;
}

void TitleScreen::UpdateLetters() {
    if (titleLettersLaunched == kLetterCount) {
        // On a first visit the tenth letter starts on letter frame 30 and PRESS START follows on
        // frame 46, after 16 more. Once this count has passed 15, a later visit moves on at its
        // first letter frame.
        titleLettersDoneFrames += 1;
        if (titleLettersDoneFrames > 15) EnterState(PressStart);
    } else {
        titleLetterTimer += 1;
        if (titleLetterTimer == 3) {
            titleLetterTimer = 0;
            const std::int32_t i = titleLettersLaunched;
            const RECT cell{kLetterSize * i, 0, kLetterSize * i + kLetterSize, kLetterSize};
            theGame->world->Add(
                new DivMoji((kLetterCount - i) * kLetterSize, 240, titleLetterTargets[i], kLetterTargetY, cell));
            titleLettersLaunched += 1;
        }
    }
    // Tested last, so a confirm press overrides a change to PRESS START made just above.
    if (theGame->input->ConfirmPressed()) EnterState(Menu);
}

int TitleScreen::UpdatePressStart() {
    if (!stateEntered) {
        stateEntered = true;
        idleFrames = 0;
        // The clear must come before the two Adds, or it would take them away too; it also drops
        // letters still in the list.
        theGame->world->Clear();
        theGame->world->Add(new BlinkString(195, 310, "PRESS START BUTTON"));
        theGame->world->Add(new WhiteIn(&white));
    }
    if (theGame->input->ConfirmPressed()) EnterState(Menu);
    idleFrames += 1;
    // The demo wins over a confirm press on the same frame.
    if (idleFrames > kPressStartIdle && theGame->settings) {
        StartAttractDemo();
        GameData& settings = *theGame->settings;
        // The stage for this demo is taken before the counter moves on to the one after it.
        const std::int32_t s = settings.demoCounter;
        settings.demoCounter = NextDemoStage(s);
        return StageScreenId(s);
    }
    return 0;
}

int TitleScreen::UpdateMenu() {
    myInput& input = *theGame->input;
    if (!stateEntered) {
        stateEntered = true;
        idleFrames = 0;
        StopMusic();
        // The menu is held by the screen, not the world, so this removes the blinking text and the
        // flash but keeps the selected line.
        theGame->world->Clear();
    }
    // Holding a direction is activity, whether or not the menu lets the move through.
    if (input.IsKeyDown(platform::key::Up) || input.IsPadUp()) {
        menu.Prev();
        idleFrames = 0;
    } else if (input.IsDownHeld()) {
        menu.Next();
        idleFrames = 0;
    }
    menu.Update();
    // The press is read after the arrows, so when an arrow moves the menu on the same frame, the
    // newly lit line is chosen.
    if (input.ConfirmPressed()) {
        switch (menu.current) {
        case Start:
            return kCharaSelectScreen;
        case MusicMode:
            return kMusicModeScreen;
        case TestMode:
            return kStageSelectScreen;
        case Exit:
            // The window closes on the next pass of the loop, which ends the game.
            if (theGame->requestClose) theGame->requestClose();
            break;
        default:
            break;
        }
    }
    idleFrames += 1;
    if (idleFrames > kMenuIdle) EnterState(PressStart);
    return 0;
}

void TitleScreen::Draw() {
    DxGraphics* graphics = DxGraphics::Instance();
    // While the logo shows, only the world is drawn, so the logo stands without the backdrop.
    if (state != Logo) {
        background.Draw(0.0f, 0.0f, 1.0f, 0.0f, 1);
        const RECT tile{0, 0, 256, 256};
        if (graphics) graphics->DrawTiled(0.0f, 0.5f, &tiles, &tile, 0.5f);
    }
    if (state == PressStart || state == Menu) {
        ribbon.Draw(320.0f, 170.0f, 0.4f, 0.0f, 2);
        titleLogo.SetRect(0, 0, 500, 79);
        titleLogo.scaleX = 1.0f;
        titleLogo.scaleY = 1.0f;
        titleLogo.Draw(320.0f, 130.0f, 1.0f, 0.0f, 1);
        subLogo.Draw(320.0f, 140.0f, 1.0f, 0.0f, 1);
        DrawString(430, 195, "Ver.1.00", 1.0f);
    }
    if (state == Menu) menu.Draw();
    // The world comes last so that the flash covers the backdrop, the title logo and the version.
    if (theGame && theGame->world) theGame->world->DrawAll();
}
