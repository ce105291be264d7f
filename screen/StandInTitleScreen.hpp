#pragma once
// The first screen until the title exists: black, with the frame-rate counter in its corner.
#include "object/ScreenBase.hpp"

class StandInTitleScreen : public ScreenBase {
public:
    int Update() override { return 0; }
    void Draw() override;
};
