#pragma once
// the second heroine's bomb: the cut-in, and 0.6 s after the release the thunder and the blast.
#include "player/BomTask.hpp"

class XlalaBom : public BomTask {
public:
    void Update() override {
        UpdateBlast();
        BomTask::Update();
    }
};
