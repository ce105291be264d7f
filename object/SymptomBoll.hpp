#pragma once
// A particle that trails the golem summon: it drifts toward a point beside its target, brightens
// and shrinks, and goes when its target does.
#include "object/ViewObject.hpp"

#include <boost/weak_ptr.hpp>

class SymptomBoll : public ViewObject {
public:
    SymptomBoll(boost::weak_ptr<ObjectBase> target, const float pos[2], const float offset[2]);
    ~SymptomBoll() override;

    void Update() override;
    void Draw() override;

    float offset[2];
    boost::weak_ptr<ObjectBase> target;  // a ViewObject
    float alpha = 0.0f;
    float life = 2.0f;
};
