#pragma once
// What the objects of a stage reach of the running stage: the heroines open the continue prompt
// after the last life and set the time-stop flag, the bosses report their defeat and start the
// clear. The stage screen is one of these; anything else that is the current screen (a title, a
// test screen that is no stage) is not, and then nothing happens.
class StageLink {
public:
    StageLink() = default;
    virtual ~StageLink() = default;
    StageLink(const StageLink&) = delete;
    StageLink& operator=(const StageLink&) = delete;

    // Opens the continue prompt once the last life is gone.
    virtual void StartContinue() = 0;
    // The stage's last boss is beaten: the music stops and nothing can hit the heroine any more.
    virtual void OnBossDefeated() = 0;
    // The end of the last boss's death: the clear sequence begins.
    virtual void StartClear() = 0;

    bool timeStopped = false;  // a time stop runs: the stage passes only update level 127
};

// The current screen as a stage: the one way objects reach it. Null when there is no game, no
// screen or it is no stage.
StageLink* CurrentStage();
