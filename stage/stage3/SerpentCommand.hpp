#pragma once
// The steps of the serpent's script. Each belongs to the queue of the serpent it was made for and
// moves that serpent's head; the queue goes with the head, so no step outlives it.
#include "stage/BossCommand.hpp"

#include <cstdint>

class Serpent;

using SerpentCommand = BossCommand<Serpent>;

// The entry: weaving left at 2 px a frame on a wave of 128 px about the start height, until the
// head reaches the left edge.
class DakouCommand : public SerpentCommand {
public:
    explicit DakouCommand(Serpent& serpent);
    void Update() override;

    float phase = 0.0f;
    float x;
    float y0;
};

// Swimming with the mouth shut to a point, for at most 181 frames.
class TargetMoveCommand : public SerpentCommand {
public:
    TargetMoveCommand(Serpent& serpent, float targetX, float targetY);
    void Update() override;

    float targetX;
    float targetY;
    std::int32_t frames = 0;
};

// Chasing the heroine with the mouth open, firing as it goes: from where she is on the first
// frame, for at most 181 frames. The first kind fires bullets, the second needles.
class MeShotCommand : public SerpentCommand {
public:
    MeShotCommand(Serpent& serpent, float targetX, float targetY);
    void Update() override;

    bool started = false;
    std::int32_t fireInterval;
    std::int32_t fireCounter = 0;
    float targetX;
    float targetY;
    std::int32_t frames = 0;

protected:
    // The shot of one volley along the heading, from just off the mouth.
    virtual void Fire(float heading);
};

class MeShotCommand2 : public MeShotCommand {
public:
    explicit MeShotCommand2(Serpent& serpent);

protected:
    void Fire(float heading) override;
};
