/*
 * Runs a stage frame by frame. Update picks the update level from the time stop, the banner and
 * the continue prompt, gives the world its pass, then advances the clear sequence, the demo limit
 * or the HUD counters, and last the fade, whose end yields the next screen. Objects in the world
 * reach back through the StageLink calls, and Update acts on the state these leave. The banner,
 * the prompt and the event map are held by weak references, so the stage notices when they are
 * gone.
 */
#include "stage/StageScreen.hpp"

#include "core/GameData.hpp"
#include "core/Random.hpp"
#include "enemy/EnemyBase.hpp"
#include "enemy/EventMap.hpp"
#include "enemy/MapEnemy.hpp"
#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/IOggStream.hpp"
#include "lib/myInput.hpp"
#include "object/AfterBunner.hpp"
#include "object/BlinkString.hpp"
#include "object/GameServices.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/Text.hpp"
#include "platform/input/KeyCodes.hpp"
#include "player/HeroineByIndex.hpp"
#include "player/PlayerBase.hpp"
#include "player/RedTimer.hpp"
#include "stage/BackGround.hpp"
#include "stage/BossGauge.hpp"
#include "stage/ContinueTask.hpp"
#include "stage/StartScene.hpp"

#include <algorithm>
#include <cstdio>

namespace {

// DrawClearTexts has this amount written out in its text, so the two must change together.
constexpr std::uint32_t kClearBonus = 10000;
// Serves both waits of the clear sequence; the tests use >, so each wait ends on its 181st step.
constexpr int kClearWaitFrames = 180;
constexpr int kDemoFrames = 2700;

// A number of the HUD, digit by digit from the 13 × 16 digits of the sheet.
void DrawNumber(Image& sheet, std::uint32_t number, int x, int y) {
    char text[16];
    std::snprintf(text, sizeof text, "%u", number);
    DxGraphics* graphics = DxGraphics::Instance();
    for (int i = 0; text[i] != '\0'; ++i) {
        const int d = text[i] - '0';
        // The digits stand side by side in the sheet: a 7 is cut from x = 91 to 104.
        const RECT digit{13 * d, 0, 13 * d + 13, 16};
        graphics->DrawImage(x + 13 * i, y, &sheet, &digit, 1.0f, 1.0f, 0.0f, 1);
    }
}

} // namespace

StageScreen::StageScreen(int stage) : stage(stage) {
    manaPipe.Load("gfx/frame/ManaGaugePipe.tga", false);
    manaPipe.SetRect(0, 0, 274, 37);
    manaPipe.SetCenter(0, 0);
    manaLiquid.Load("gfx/frame/ManaGaugeLiquid.tga", false);
    manaDigits.Load("gfx/frame/ManaGaugeNum.tga", false);
    stockCoin.Load("gfx/stock_coin.tga", false);
    numbers.Load("gfx/number.tga", false);
    coinSheet.Load("Coin", "gfx/coin.tga", true);
    bossGaugeSheet.Load("BossGauge", "gfx/boss_gauge.tga", false);

    // Before any object of the stage: the same input plays the stage the same way every time.
    GameRandom::Seed(0);

    NivoraObjectManager& world = *theGame->world;
    world.Add(new BackGround(this));

    // A choice without a heroine of its own (yet) flies the first one.
    static const char* const kStockIcons[] = {"gfx/nivora/stock.tga", "gfx/xlala/stock.tga", "gfx/queenty/stock.tga"};
    // A local copy: the fallback to 0 decides which heroine and icon are used but leaves the
    // choice in the status as it is.
    std::int32_t chosen = theGame->status->heroine;
    PlayerBase* heroine = CreateHeroine(chosen);
    if (!heroine) {
        chosen = 0;
        heroine = CreateHeroine(chosen);
    }
    world.Add(heroine);
    currentPlayer = heroine;
    // Every index for which CreateHeroine returns a heroine needs an entry in kStockIcons.
    stockIcon.Load(kStockIcons[chosen], false);
    stockIcon.SetRect(0, 0, 16, 16);
    stockIcon.SetCenter(0, 0);
    heroine->Start();

    // Starts at the score so far, so the HUD does not count up from zero on entry.
    shownScore = theGame->status->score;

    if (theGame->settings->demoMode) {
        theGame->music->Stop();
        world.Add(new BlinkString(195, 310, "PRESS START BUTTON"));
        char demoFile[32];
        std::snprintf(demoFile, sizeof demoFile, "map/stage%d.demo", stage);
        theGame->input->LoadReplay(demoFile);
    }

    startScene = world.AddShared(new StartScene(stage));
}

StageScreen::~StageScreen() {
    // The heroine goes with the world list; nothing may reach her through the pointer meanwhile.
    currentPlayer = nullptr;
}

std::uint32_t StageScreen::CoinValue(int gameLevel) {
    // GameLevel is 0 to 3: the settings reader keeps it there.
    static constexpr std::uint32_t kValues[4] = {100, 300, 500, 1000};
    return kValues[gameLevel];
}

std::uint8_t StageScreen::FrameLevel() const {
    // Once the banner has left the world the lock comes back empty, which counts as no banner.
    const boost::shared_ptr<StartScene> banner = startScene.lock();
    return LevelOf(timeStopped, banner && banner->bannerRunning, !continueTask.expired());
}

std::uint8_t StageScreen::LevelOf(bool timeStopped, bool bannerRunning, bool continueOpen) {
    std::uint8_t level = 255;
    // The levels fall from line to line, so the last condition that holds gives the lowest: a time
    // stop with the prompt open yields 110, not 127.
    if (timeStopped) level = 127;
    if (bannerRunning) level = 120;
    if (continueOpen) level = 110;
    return level;
}

void StageScreen::RunWorld(std::uint8_t level, bool steered) {
    PlayerBase* heroine = currentPlayer;
    // Control comes before the pass, so its result is in place when she and the others update in
    // the same frame.
    if (level >= 127 && steered && heroine && !heroine->falling && !heroine->entering) heroine->Control();
    theGame->world->UpdateUpTo(level);
    // Sorted after the pass, which may have added objects, and before the next Draw.
    theGame->world->Sort();
}

int StageScreen::Update() {
    if (theGame->input->IsKeyPressed(platform::key::P)) paused = !paused;
    // From its second step on, the clear sequence steers her itself.
    if (!paused) RunWorld(FrameLevel(), clearState < 2);
    // Tested after the world pass, so a clear that an object starts during that pass takes its
    // first step in the same frame.
    if (clearState != 0) {
        StepClear();
        // The clear sequence steers her by her velocity, on top of her own update.
        if (PlayerBase* heroine = currentPlayer) {
            heroine->x += heroine->vx * 0.01666f;
            heroine->y += heroine->vy * 0.01666f;
        }
    }
    if (theGame->settings->demoMode) {
        demoFrames += 1;
        // The count passes the limit on frame 2701. The title appears only after the fade has run.
        if (demoFrames > kDemoFrames || theGame->input->ConfirmPressed()) ExitStage(kToTitle);
    } else {
        EaseCounters();
    }
    return StepFade() ? NextScreen() : 0;
}

void StageScreen::EaseCounters() {
    // Unsigned throughout: when the record has fallen below the shown value the difference wraps
    // and the min shows the lower value at once.
    const GameStatus& status = *theGame->status;
    // In play the gap closes by half each frame, during the clear by a twentieth, so the bonus
    // counts up more slowly. From 0 toward 1000 the first frame shows 501 in play and 51 in the
    // clear.
    const std::uint32_t scoreStep = clearState != 0 ? 20u : 2u;
    // The extra 1 is needed because the division gives 0 for a small gap and the count would stop
    // short; the min takes back any overshoot.
    shownScore = shownScore + (status.score - shownScore) / scoreStep + 1u;
    shownScore = std::min(shownScore, status.score);
    shownCoins = shownCoins + ((status.coins - shownCoins) >> 2) + 1u;
    shownCoins = std::min(shownCoins, status.coins);
}

int StageScreen::NextScreen() const {
    switch (exitCode) {
        case kCleared: return stage == 5 ? kEndingScreen : kNextStageScreen;  // the ending after the last stage
        case kToTitle: return kTitleScreen;
        case kGameOver: return kGameOverScreen;
        default: return 0;
    }
}

// A state machine with one step per frame: end time stops, wait, glide her to (100, 200) while the
// texts fade in, pay and hold, then fade the texts and leave. States 1 and 3 reset the timer for
// the waits in 2 and 4. The heroine may be null throughout.
void StageScreen::StepClear() {
    PlayerBase* heroine = currentPlayer;
    GameStatus& status = *theGame->status;
    switch (clearState) {
        case 1:
            // A time stop still running would freeze the world through the whole sequence.
            for (const ObjectManager::Ptr& object : theGame->world->objects) {
                if (auto* timer = dynamic_cast<RedTimer*>(object.get())) timer->End();
            }
            clearState = 2;
            clearTimer = 0;
            clearAlpha = 0.0f;
            break;
        case 2:
            clearTimer += 1;
            if (clearTimer > kClearWaitFrames) {
                clearState = 3;
                if (heroine) heroine->vx = 0.0f;
                // Opened with false, so it does not loop as the boss music does.
                theGame->music->Open("bgm/clear.ogg", false);
                theGame->music->Play();
            }
            break;
        case 3:
            if (heroine) {
                // Update adds 0.01666 of this velocity to her position, so each frame closes about
                // a thirtieth of the distance: from x = 400 the velocity is about -600 and the
                // move about -10.
                heroine->vx = (100.0f - heroine->x) * 1.9992f;
                heroine->vy = (200.0f - heroine->y) * 1.9992f;
            }
            clearAlpha += 0.01f;
            // With the addition above this makes 0.02 a frame, about 50 frames in all. The else
            // branch sets exactly 1.0, which the equality test below needs to move on.
            if (clearAlpha < 1.0f) {
                clearAlpha += 0.01f;
            } else {
                clearAlpha = 1.0f;
            }
            if (clearAlpha == 1.0f) {
                clearState = 4;
                clearTimer = 0;
                if (heroine) {
                    heroine->vx = 0.0f;
                    heroine->vy = 0.0f;
                }
                // Paid once, since the state has just moved on. With 120 coins on GameLevel 1 it
                // is 10000 + 120 * 300 = 46000.
                status.AddScore(kClearBonus + status.coins * CoinValue(theGame->settings->GameLevel));
            }
            break;
        case 4:
            if (heroine) heroine->SteerToward(100.0f, 200.0f, 120.0f);
            clearTimer += 1;
            if (clearTimer > kClearWaitFrames) clearState = 5;
            break;
        case 5:
            // Takes about 100 frames; the max lands on exactly 0, which the test below waits for.
            clearAlpha = std::max(clearAlpha - 0.01f, 0.0f);
            if (clearAlpha == 0.0f) {
                // She leaves to the right with her burner, and the stage fades out.
                if (heroine) {
                    theGame->world->Add(new AfterBunner(heroine));
                    heroine->FlyOffRight();
                }
                ExitStage(kCleared);
            }
            break;
        default:
            break;
    }
}

void StageScreen::OnEvent(int id, int row) {
    EnemyBase* enemy = CreateMapEnemy(theGame->objectFactory, id);
    if (!enemy) return;  // a kind the game does not know: skipped (and logged once)
    // Half the width puts the left edge at 640: an enemy 64 wide on row 7 starts at (672, 224).
    enemy->SetPosition(640.0f + static_cast<float>(enemy->width / 2), static_cast<float>(row * 32));
    theGame->world->AddEnemy(enemy);
}

void StageScreen::ExitStage(int code) {
    // Update reads the code only when the fade ends, so another call before then replaces it.
    exitCode = code;
    StartFadeOut();
}

// As long as the task lives, continueTask is not expired and FrameLevel holds the stage at 110.
void StageScreen::StartContinue() { continueTask = theGame->world->AddShared(new ContinueTask(this)); }

void StageScreen::OnBossDefeated() {
    theGame->music->Stop();
    if (currentPlayer) currentPlayer->missDisabled = true;
}

void StageScreen::StartClear() { clearState = 1; }

boost::shared_ptr<EnemyBase> StageScreen::EnterParkedBoss(bool callOnStart, const char* track) {
    if (!parkedBoss) return {};  // a second boss event finds nothing parked
    if (callOnStart) parkedBoss->OnStart();
    // release() hands the boss over and empties parkedBoss, so it has one owner and a second event
    // stops at the check above. OnStart has to be called before this line, while parkedBoss still
    // points to it.
    boost::shared_ptr<EnemyBase> boss = AddBoss(parkedBoss.release());
    if (track) {
        theGame->music->Open(track, true);
        theGame->music->Play();
    }
    return boss;
}

boost::shared_ptr<EnemyBase> StageScreen::AddBoss(EnemyBase* boss) {
    boost::shared_ptr<EnemyBase> entered = theGame->world->AddEnemy(boss);
    // Comes after the boss, because the gauge is built from the shared reference that AddEnemy
    // returns.
    theGame->world->Add(new BossGauge(entered));
    return entered;
}

void StageScreen::LoadEventMap(const char* file) {
    auto map = theGame->world->AddShared(new EventMap(this));
    map->Load(file);
    eventMap = map;
}

void StageScreen::Draw() {
    // Drawn from back to front: the HUD lies over the world, and the fade covers the HUD too.
    DrawBackground();
    theGame->world->DrawAll();
    if (clearState != 0) DrawClearTexts();
    if (!theGame->settings->demoMode) DrawHud();
    DrawFade();
}

void StageScreen::DrawClearTexts() {
    const GameStatus& status = *theGame->status;
    Image& mess = theGame->resources->mess;
    mess.SetRect(0, 96, 173, 128);
    // The image is shared through the resources, so its scale is set here rather than taken as
    // another user left it.
    mess.scaleX = 1.0f;
    mess.scaleY = 1.0f;
    mess.Draw(320.0f, 200.0f, clearAlpha, 0.0f, 1);
    DrawString(240, 240, "ClearBonus 10000", clearAlpha);
    stockCoin.SetRect(0, 0, 32, 32);
    stockCoin.Draw(250.0f, 280.0f, clearAlpha, 0.0f, 1);
    const std::uint32_t value = CoinValue(theGame->settings->GameLevel);
    char line[64];
    std::snprintf(line, sizeof line, "%u * %u = %u", value, status.coins, value * status.coins);
    DrawString(260, 270, line, clearAlpha);
}

void StageScreen::DrawHud() {
    DxGraphics* graphics = DxGraphics::Instance();
    const GameStatus& status = *theGame->status;
    CommonResources& bank = *theGame->resources;
    const PlayerBase* heroine = currentPlayer;
    char text[32];

    DrawStringAlt(320, 5, "Score", 1.0f);
    DrawNumber(numbers, shownScore, 384, 14);

    // The row grows to the left: three lives stand at x = 605, 589 and 573.
    for (int i = 0; i < status.lives; ++i) stockIcon.Draw(static_cast<float>(605 - 16 * i), 7.0f, 1.0f, 0.0f, 1);

    // The shot mode: the icon of the current one lit.
    const int shotMode = heroine ? heroine->shotMode : 0;
    // Indexed by shot mode. Each icon is two cells of the parts sheet, the common base at 0 and
    // its own layer from layerLeft.
    const struct {
        int x, y, layerLeft;
    } icons[2] = {{16, 17, 32}, {32, 44, 64}};
    for (int mode = 0; mode < 2; ++mode) {
        const float alpha = mode == shotMode ? 1.0f : 0.3f;
        const RECT base{0, 0, 32, 35};
        const RECT layer{icons[mode].layerLeft, 0, icons[mode].layerLeft + 32, 35};
        graphics->DrawImage(icons[mode].x, icons[mode].y, &bank.parts, &base, alpha, 1.0f, 0.0f, 1);
        graphics->DrawImage(icons[mode].x, icons[mode].y, &bank.parts, &layer, alpha, 1.0f, 0.0f, 1);
    }
    std::snprintf(text, sizeof text, "%s%d", shotMode == 1 ? "Rapid-Lv" : "Shot-Lv", status.shotLevel);
    DrawString(35, 7, text, 1.0f);

    const RECT coin{0, 0, 32, 32};
    graphics->DrawImage(200, 14, &stockCoin, &coin, 1.0f, 1.0f, 0.0f, 1);
    DrawNumber(numbers, shownCoins, 221, 14);

    // The mana gauge slides down out of her way when she flies low.
    const float gaugeY = std::max(430.0f, (heroine ? heroine->y : 0.0f) + 80.0f);
    const float mana = status.mana.value;
    // Two pixels for each point of mana, from column 1 on: 50 mana cuts columns 1 to 101, which is
    // 100 pixels.
    manaLiquid.SetRect(1, 0, static_cast<int>(2.0f * mana) + 1, 11);
    manaLiquid.SetCenter(0, 0);
    manaLiquid.Draw(99.0f, gaugeY + 22.0f, 1.0f, 0.0f, 1);
    // After the liquid, so that the pipe lies over it.
    manaPipe.Draw(30.0f, gaugeY, 1.0f, 0.0f, 1);
    const int wholeMana = static_cast<int>(mana);
    // Padded to three places: 45 becomes a blank, 4 and 5, with the digits at x = 47 and 60. 100
    // fills all three places and is moved 5 to the right.
    std::snprintf(text, sizeof text, "%3d", wholeMana);
    const int shift = wholeMana == 100 ? 5 : 0;
    for (int k = 0; k < 3 && text[k] != '\0'; ++k) {
        if (text[k] == ' ') continue;
        const int d = text[k] - '0';
        manaDigits.SetRect(24 * d, 0, 24 * d + 24, 24);
        manaDigits.SetCenter(0, 0);
        manaDigits.Draw(static_cast<float>(34 + 13 * k + shift), gaugeY + 6.0f, 0.75f, 0.0f, 1);
    }

    // The bombs: the bomb item's picture and label, two thirds in size.
    Image& item = bank.item;
    // The item image is shared as well, so the scale must go back to 1 after the loop or its other
    // users would draw it reduced.
    item.scaleX = 0.66f;
    item.scaleY = 0.66f;
    for (int i = 0; i < status.bombs; ++i) {
        const float bx = static_cast<float>(140 + 32 * i);
        item.SetRect(0, 64, 32, 96);
        item.Draw(bx, gaugeY + 9.0f, 1.0f, 0.0f, 1);
        item.SetRect(64, 64, 112, 83);
        item.Draw(bx, gaugeY + 9.0f, 1.0f, 0.0f, 1);
    }
    item.scaleX = 1.0f;
    item.scaleY = 1.0f;
}
