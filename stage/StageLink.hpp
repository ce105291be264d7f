#pragma once
// What the heroines and their bombs reach of the running stage: the continue prompt after the
// last life and the time-stop flag. The stage screen is one of these; anything else that is the
// current screen (a title, a test screen that is no stage) is not, and then nothing happens.
class StageLink {
public:
    StageLink() = default;
    virtual ~StageLink() = default;
    StageLink(const StageLink&) = delete;
    StageLink& operator=(const StageLink&) = delete;

    // Opens the continue prompt once the last life is gone.
    virtual void StartContinue() = 0;

    bool timeStopped = false;  // a time stop runs: the stage passes only update level 127
};

// The current screen as a stage; null when there is no game, no screen or it is no stage.
StageLink* CurrentStage();
