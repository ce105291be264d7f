#pragma once
// The continue prompt after the last life: a count from 9 down to 0, one step every 120 frames
// and one more for each new press of a direction. A confirm continues the run; a count that runs
// out ends it in the game over. While the prompt lives the stage runs only it and the text cells.
#include "object/ObjectBase.hpp"

#include <cstdint>

class StageScreen;

class ContinueTask : public ObjectBase {
public:
    // `screen` opened the prompt and outlives it.
    explicit ContinueTask(StageScreen* screen);

    void Update() override;
    void Draw() override;

    StageScreen* screen;
    bool released = false;       // every direction has been let go since the last counted press
    std::int32_t shownNumber = 9;
    std::int32_t frameCount = 0;
};
