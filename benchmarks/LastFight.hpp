#pragma once
// Stage 5's final fight as the benchmarks play it once it has begun: Enfini runs one whole cycle
// of its sword script, then it is dealt its hit points at once and falls (729 large coins, 300
// bits of debris, the 300 stars), and the stage ends after its fall.
#include "stage/stage5/Enfini.hpp"

#include <cstddef>

namespace framebench {

class OneScriptThenFall {
public:
    // Called after each frame of the fight, `frame` counted from 1. False when Enfini fell
    // before its script had run once.
    bool Watch(int frame) {
        Enfini* enfini = CurrentEnfini;
        if (!enfini || deathFrame_ != 0) return true;
        // One whole script: the queue is filled a second time.
        const std::size_t queued = enfini->commandQueue.Size();
        if (queued > lastQueued_ + 1) ++fills_;
        lastQueued_ = queued;
        if (enfini->dying) return false;
        if (fills_ == 2) {
            enfini->Damage(enfini->hp);
            deathFrame_ = frame;
        }
        return true;
    }

    // The frame Enfini was dealt its fall; 0 before.
    int DeathFrame() const { return deathFrame_; }

private:
    int fills_ = 0;
    std::size_t lastQueued_ = 1;
    int deathFrame_ = 0;
};

}  // namespace framebench
