#pragma once
// A scripted boss's queue of commands. Each frame the front command runs and is dropped once it
// is done; a queue that has run empty is filled again with the boss's current script, and nothing
// runs on that frame. So at most one command runs a frame, the next one starting on the frame
// after its predecessor finished. Commands still queued when the boss goes are deleted unrun.
#include "stage/Command.hpp"

#include <boost/ptr_container/ptr_deque.hpp>

#include <cstddef>

class CommandQueue {
public:
    // The queue takes ownership.
    void Append(Command* command) { commands_.push_back(command); }

    // One frame; `refill(queue)` appends the script when the queue is empty.
    template <class Refill>
    void Run(Refill&& refill) {
        if (commands_.empty()) {
            refill(*this);
            return;
        }
        commands_.front().Update();
        if (commands_.front().done) commands_.pop_front();
    }

    // Deletes every queued command unrun (a boss changing its script at once).
    void Clear() { commands_.clear(); }

    bool Empty() const { return commands_.empty(); }
    std::size_t Size() const { return commands_.size(); }
    Command& Front() { return commands_.front(); }

private:
    boost::ptr_deque<Command> commands_;
};
