#pragma once
// One step of a boss's script (a move, a volley, a pause): it runs one frame at a time, as the
// front of its boss's queue, until it declares itself finished.
class Command {
public:
    Command() = default;
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // One frame of the step.
    virtual void Update() = 0;
    // The step is over: its queue drops it after this frame's update.
    virtual void Finish() { done = true; }

    bool done = false;
};
