#pragma once
// The screen that runs one level of play, and the base of the test stage and stages 1 to 5. It
// builds the heroine, hooks the stage's scenery into the world pass, picks each frame's update
// level (pause, time stop, intro banner, continue prompt), spawns the event map's enemies, holds
// the boss back until its entry, runs the clear sequence with its bonus, ends attract demos,
// eases the HUD's counters and fades out to the next screen. Objects reach the running stage
// through CurrentStage(), its StageLink side.
#include "lib/Image.hpp"
#include "object/ScreenBase.hpp"
#include "stage/StageLink.hpp"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <cstdint>
#include <memory>

class ContinueTask;
class EnemyBase;
class EventMap;
class StartScene;

class StageScreen : public ScreenBase, public StageLink {
public:
    // How a stage ends.
    static constexpr int kCleared = 0;
    static constexpr int kToTitle = 1;
    static constexpr int kGameOver = 2;

    // `stage`: 0 the test stage, 1 to 5.
    explicit StageScreen(int stage);
    // The parked boss goes if it never entered; the heroine pointer is cleared; the world list
    // is emptied last, by the screen base.
    ~StageScreen() override;

    int Update() override;
    // The scenery, the world, the clear texts, the HUD, the fade.
    void Draw() override;

    // A non-zero cell of the event map: the default spawns the enemy kind `id` just beyond the
    // right edge at row × 32. Stages handle their own ids and pass the others here.
    virtual void OnEvent(int id, int row);
    // The scenery's logic and drawing; nothing in the base.
    virtual void UpdateBackground() {}
    virtual void DrawBackground() {}
    // Ends the stage with `code` (kCleared, kToTitle, kGameOver) once the fade to black is done.
    virtual void ExitStage(int code);

    // The heroine has lost her last life: the continue prompt opens.
    void StartContinue() override;
    // The stage's last boss is beaten: the music stops and nothing can hit the heroine any more.
    void OnBossDefeated() override;
    // The clear sequence begins (its first step on the next frame).
    void StartClear() override;

    // The parked boss enters: its OnStart first when `callOnStart`, then into the world with its
    // gauge, then, unless `track` is null, the boss music: `track` opened looping and played.
    // Nothing at all when no boss is parked (the reference is then empty).
    boost::shared_ptr<EnemyBase> EnterParkedBoss(bool callOnStart, const char* track);
    // A boss into the world and the enemy registry, with its gauge; the stage keeps only weak
    // references to what it returns.
    boost::shared_ptr<EnemyBase> AddBoss(EnemyBase* boss);
    // The stage's event map, read from `file` and added to the world list; this screen receives
    // its events and keeps it in `eventMap`.
    void LoadEventMap(const char* file);

    // The update level of this frame's world pass: LevelOf this stage's state.
    std::uint8_t FrameLevel() const;
    // The update level of a frame: 255; 127 while time stands still, 120 while the intro banner
    // runs, 110 while the continue prompt is up; the lowest of those that hold.
    static std::uint8_t LevelOf(bool timeStopped, bool bannerRunning, bool continueOpen);
    // The world's part of a frame at `level`: the current heroine's Control when the level lets
    // her act (127 and above), `steered` allows it and she neither falls nor flies in; then the
    // level-limited pass and the sort.
    static void RunWorld(std::uint8_t level, bool steered);
    // What each collected coin pays at the clear, by GameLevel 0 to 3.
    static std::uint32_t CoinValue(int gameLevel);

    int stage;
    int exitCode = kCleared;
    bool paused = false;
    int demoFrames = 0;          // frames counted while an attract demo plays
    int clearTimer = 0;
    int clearState = 0;          // 0 playing, 1 to 5 the steps of the clear sequence
    float clearAlpha = 0.0f;     // alpha of the clear texts
    std::uint32_t shownScore = 0;
    std::uint32_t shownCoins = 0;

    Image manaPipe;
    Image manaLiquid;
    Image manaDigits;
    Image stockIcon;             // the heroine's
    Image stockCoin;
    Image numbers;               // the score digits
    Image coinSheet;             // "Coin", drawn by the coins
    Image bossGaugeSheet;        // "BossGauge", drawn by the boss gauges

    boost::weak_ptr<EventMap> eventMap;
    boost::weak_ptr<StartScene> startScene;
    boost::weak_ptr<ContinueTask> continueTask;
    std::unique_ptr<EnemyBase> parkedBoss;  // the boss, outside the world until its entry

private:
    // One step of the clear sequence.
    void StepClear();
    // The HUD's score and coins move toward the run's record.
    void EaseCounters();
    // The screen to go to once the fade is done.
    int NextScreen() const;
    void DrawClearTexts();
    void DrawHud();
};

