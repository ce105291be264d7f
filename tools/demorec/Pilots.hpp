#pragma once
// Who flies each attract demo: one pilot per stage that has a demo. A pilot reads the world to
// steer but never changes it, never draws GameRandom and never touches the keyboard (a confirm
// key would end the demo). A stage that gets a demo adds its row to `kDemoStages` and its number
// to DEMOREC_STAGES in CMakeLists.txt.
#include "lib/myInput.hpp"
#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "player/PlayerBase.hpp"
#include "tests/support/Pilot.hpp"
#include "tools/demorec/DemoRecorder.hpp"

#include <memory>

namespace demorec {

// The steady pilot of the stages' own runs (Shot held, after the nearest enemy's height, Sub
// now and then), with one bomb on its `bombAt`th byte.
inline Pilot SteadyPilotWithABomb(int bombAt) {
    auto steering = std::make_shared<testsupport::Pilot>();
    auto bytes = std::make_shared<int>(0);
    return [steering, bytes, bombAt]() -> InputByte {
        InputByte byte = steering->Next(*theGame->world, currentPlayer);
        if (++*bytes == bombAt) byte |= input_bits::Bom;
        return byte;
    };
}

// Stage 1: the bomb goes off in the thick of the road's waves.
inline Pilot Stage1Pilot() { return SteadyPilotWithABomb(900); }

// Stage 2: the bomb clears the meadow's thickest waves, past the halfway mark.
inline Pilot Stage2Pilot() { return SteadyPilotWithABomb(1500); }

using PilotMaker = Pilot (*)();

struct DemoStage {
    int stage;
    PilotMaker pilot;
};

inline constexpr DemoStage kDemoStages[] = {
    {1, &Stage1Pilot},
    {2, &Stage2Pilot},
};

// The pilot maker of `stage`, or null when the stage has no demo.
inline PilotMaker PilotFor(int stage) {
    for (const DemoStage& d : kDemoStages)
        if (d.stage == stage) return d.pilot;
    return nullptr;
}

} // namespace demorec
