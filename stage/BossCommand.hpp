#pragma once
// The base of a boss's commands: each holds its boss, which owns the queue it runs in, so a
// command never outlives the boss it steers. A boss's command family derives from
// BossCommand<TheBoss> and takes the boss in its constructor.
#include "stage/Command.hpp"

#include <cstdint>

template <class Boss>
class BossCommand : public Command {
public:
    explicit BossCommand(Boss& boss) : boss(boss) {}

protected:
    // One frame of a step that acts every `interval` frames (every frame for 1 or less) and ends
    // on its frame `last` + 1.
    template <class Act>
    void Periodic(std::int32_t& fireTimer, std::int32_t& frames, std::int32_t interval, std::int32_t last, Act act) {
        if (++fireTimer >= interval) {
            fireTimer = 0;
            act();
        }
        if (++frames > last) Finish();
    }

    Boss& boss;
};
