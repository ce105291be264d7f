#pragma once
// A creature the third heroine summons with her cards: it fades in, acts, attacks while she holds
// Shot and fades out and goes when it is told to leave. Each has a shot list of its own in the
// world list, which it kills when it goes.
#include "object/ViewObject.hpp"

#include <boost/weak_ptr.hpp>

#include <cstddef>

class MyShotManager;

class SummonBase : public ViewObject {
public:
    // Makes its shot list (priority 800) in the world list; none without a world.
    SummonBase();
    // Kills the shot list, so the world list drops it and its shots on its next pass.
    ~SummonBase() override;

    // The fade-in while appearing, else the fade-out while leaving, else Act.
    void Update() override;
    // The fades' state.
    void FoldDigest(Digest& digest) const override;

    // The fade-out begins once the fade-in is over.
    virtual void Leave();
    // One frame of attack while she holds Shot, in every state; nothing at the base.
    virtual void Fire() {}
    // One frame of the creature's own life between its fades; nothing at the base.
    virtual void Act() {}
    // alpha +0.02 up to 1 (its 51st update reaches it), then it acts.
    virtual void FadeIn();
    // alpha -0.04 down to 0 (its 25th update from 1), then it kills itself.
    virtual void FadeOut();

    float alpha = 0.0f;
    bool appearing = true;
    bool leaving = false;
    // Held weakly: the world list owns it, and clearing the world may release it first.
    boost::weak_ptr<MyShotManager> shots;

protected:
    // Objects in its shot list, those killed in the last pass included; 0 without one.
    std::size_t ShotCount() const;
};
