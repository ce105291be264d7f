#pragma once
// A pause in a boss's script: done on its n-th update (on its first for n <= 0), so n frames
// pass in which no step acts.
#include "stage/Command.hpp"

#include <cstdint>

class WaitCommand : public Command {
public:
    explicit WaitCommand(int frames) : frames(frames) {}

    void Update() override;

    std::int32_t frames;
};
