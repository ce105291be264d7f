#pragma once
// A spark: a dot that flies on and shrinks without fading. Not a ViewObject: walks over the
// field's objects pass it by.
#include "object/BoundedFloat.hpp"
#include "object/ObjectBase.hpp"

class Spark : public ObjectBase {
public:
    // Flying at `speed` pixels a frame in the direction `angle`.
    Spark(const float pos[2], float angle, float speed);
    Spark(float x, float y, float vx, float vy);

    void Update() override;
    void Draw() override;

    float x;
    float y;
    float vx;
    float vy;
    BoundedFloat scale{1.1f, 0.0f, 1.1f};
};
