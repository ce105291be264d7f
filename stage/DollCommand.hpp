#pragma once
// The steps of the Doll's scripts. Each reaches the Doll through CurrentDoll and does nothing
// while there is none.
#include "core/Random.hpp"
#include "stage/Command.hpp"

#include <cstdint>

class DollCommand : public Command {};

// The descent from above the field to the middle of its height.
class StartCommand : public DollCommand {
public:
    void Update() override;
};

// 241 frames of bullets sprayed about the aim at random speeds. Every spray repeats: each draws
// from its own generator with the same seed.
class SpreadCommand : public DollCommand {
public:
    SpreadCommand();
    void Update() override;

    SeededRandom random{12345678};
    std::int32_t frames = 0;
    std::int32_t fireTimer = 0;
    std::int32_t interval;
};

// A fan of daggers about the aim, one every second frame, swept clockwise or back.
class DaggerCommand : public DollCommand {
public:
    explicit DaggerCommand(bool clockwise) : clockwise(clockwise) {}
    void Update() override;

    bool clockwise;
    std::int32_t count = 0;
    std::int32_t fireTimer = 0;
};

// 241 frames in which every part fires at the heroine now and then.
class AllNormalCommand : public DollCommand {
public:
    AllNormalCommand();
    void Update() override;

    std::int32_t frames = 0;
    std::int32_t fireTimer = 0;
    std::int32_t interval;
};

// 361 frames of the parts drawing their star.
class PentaShotCommand : public DollCommand {
public:
    PentaShotCommand();
    void Update() override;

    std::int32_t frames = 0;
    std::int32_t fireTimer = 0;
    std::int32_t interval;
};

// Eleven wide fans of bullets from the body, half a second apart.
class WideCommand : public DollCommand {
public:
    void Update() override;

    std::int32_t volleys = 0;
    std::int32_t fireTimer = 0;
};
