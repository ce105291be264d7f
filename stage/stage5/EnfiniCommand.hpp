#pragma once
// The steps of Enfini's sword script. Each belongs to Enfini's own queue and holds its boss; each
// places its swords about Enfini's centre and finishes itself after its last volley.
#include "core/Random.hpp"
#include "stage/BossCommand.hpp"

#include <cstdint>

class Enfini;

class EnfiniCommand : public BossCommand<Enfini> {
public:
    using BossCommand<Enfini>::BossCommand;
};

// A sword pattern: its own generator, seeded anew with every step, so every cycle repeats.
class TaskSwordCommand : public EnfiniCommand {
public:
    using EnfiniCommand::EnfiniCommand;

protected:
    // Counts an update; true (and the timer back to 0) once it has passed `wait`.
    bool Due(std::int32_t wait);

public:
    SeededRandom random{12345678};
    std::int32_t timer = 0;
    std::int32_t count = 0;  // volleys fired
};

// Eleven homing swords, one a second, at random headings to the right.
class TaskSwordCommand1 : public TaskSwordCommand {
public:
    using TaskSwordCommand::TaskSwordCommand;
    void Update() override;
};

// The pose, then a fan of straight swords about the heroine, widening with the difficulty.
class TaskSwordCommand2 : public TaskSwordCommand {
public:
    using TaskSwordCommand::TaskSwordCommand;
    void Update() override;

    bool started = false;
};

// Rings of 32 homing swords, three seconds apart: two, and a slower third above Easy.
class TaskSwordCommand3 : public TaskSwordCommand {
public:
    using TaskSwordCommand::TaskSwordCommand;
    void Update() override;
};

// 32 pairs of fast swords sweeping leftward in a widening and closing wave.
class TaskSwordCommand4 : public TaskSwordCommand {
public:
    using TaskSwordCommand::TaskSwordCommand;
    void Update() override;
};

// 65 swords leftward in a snaking line.
class TaskSwordCommand5 : public TaskSwordCommand {
public:
    using TaskSwordCommand::TaskSwordCommand;
    void Update() override;
};
