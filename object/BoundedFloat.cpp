#include "object/BoundedFloat.hpp"

// The comparisons are written as "not above min" / "not below max", so a NaN lands on a bound.

BoundedFloat::BoundedFloat(float v, float lower, float upper) : value(v), min(lower), max(upper) {
    Clamp();
}

void BoundedFloat::Clamp() {
    if (!(value > min)) {
        value = min;
    }
    if (value > max) {
        value = max;
    }
}

void BoundedFloat::Add(float amount) {
    value = value + amount;
    if (!(value < max)) {
        value = max;
    }
    if (value < min) {
        value = min;
    }
}

void BoundedFloat::Subtract(float amount) {
    value = value - amount;
    Clamp();
}

void BoundedFloat::Set(float v) {
    value = v;
    Clamp();
}
