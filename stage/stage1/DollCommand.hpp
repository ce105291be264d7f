#pragma once
// The steps of the Doll's scripts. Each holds the Doll that queued it; the Doll's queue owns them.
#include "core/Random.hpp"
#include "stage/BossCommand.hpp"

#include <cstdint>

class Doll;

using DollCommand = BossCommand<Doll>;

// The descent from above the field to the middle of its height.
class StartCommand : public DollCommand {
public:
    using DollCommand::DollCommand;
    void Update() override;
};

// 241 frames of bullets sprayed about the aim at random speeds. Every spray repeats: each draws
// from its own generator with the same seed.
class SpreadCommand : public DollCommand {
public:
    explicit SpreadCommand(Doll& doll);
    void Update() override;

    SeededRandom random{12345678};
    std::int32_t frames = 0;
    std::int32_t fireTimer = 0;
    std::int32_t interval;
};

// A fan of daggers about the aim, one every second frame, swept clockwise or back.
class DaggerCommand : public DollCommand {
public:
    DaggerCommand(Doll& doll, bool clockwise) : DollCommand(doll), clockwise(clockwise) {}
    void Update() override;

    bool clockwise;
    std::int32_t count = 0;
    std::int32_t fireTimer = 0;
};

// 241 frames in which every part fires at the heroine now and then.
class AllNormalCommand : public DollCommand {
public:
    explicit AllNormalCommand(Doll& doll);
    void Update() override;

    std::int32_t frames = 0;
    std::int32_t fireTimer = 0;
    std::int32_t interval;
};

// 361 frames of the parts drawing their star.
class PentaShotCommand : public DollCommand {
public:
    explicit PentaShotCommand(Doll& doll);
    void Update() override;

    std::int32_t frames = 0;
    std::int32_t fireTimer = 0;
    std::int32_t interval;
};

// Eleven wide fans of bullets from the body, half a second apart.
class WideCommand : public DollCommand {
public:
    using DollCommand::DollCommand;
    void Update() override;

    std::int32_t volleys = 0;
    std::int32_t fireTimer = 0;
};
