#pragma once
// Who flies each attract demo: one pilot per demo stage (stage/DemoStages.hpp) that is built. A
// pilot reads the world to steer but never changes it, never draws GameRandom and never touches
// the keyboard (a confirm key would end the demo). A stage that is built adds its row here.
#include "tools/play/PlayStage.hpp"

namespace demorec {

using stageplay::Pilot;

// Stage 1: the steady pilot, its bomb in the thick of the road's waves.
inline Pilot Stage1Pilot() { return stageplay::SteadyPilotOf(900); }

// Stage 3: the bomb clears a thick wave over the water.
inline Pilot Stage3Pilot() { return stageplay::SteadyPilotOf(1200); }

using PilotMaker = Pilot (*)();

struct DemoPilot {
    int stage;
    PilotMaker pilot;
};

inline constexpr DemoPilot kPilots[] = {
    {1, &Stage1Pilot},
    {3, &Stage3Pilot},
};

// The pilot maker of `stage`, or null when the stage has no demo.
inline PilotMaker PilotFor(int stage) {
    for (const DemoPilot& d : kPilots)
        if (d.stage == stage) return d.pilot;
    return nullptr;
}

} // namespace demorec
