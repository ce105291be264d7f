#pragma once

// A float that keeps itself within [min, max]: every change clamps at both ends.
class BoundedFloat {
public:
    BoundedFloat(float v, float lower, float upper);

    void Add(float amount);       // caps at max
    void Subtract(float amount);  // floors at min
    void Set(float v);            // clamps into [min, max]

    float value;
    float min;
    float max;

private:
    void Clamp();
};
