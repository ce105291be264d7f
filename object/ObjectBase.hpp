#pragma once
#include <cstdint>

class Digest;

// The root of everything that lives from frame to frame on a screen. An object is created with
// `new`, handed to one object list, updated and drawn by that list once per frame, and retires
// itself with Kill: its list drops it on its next pass.
class ObjectBase {
public:
    ObjectBase() = default;
    virtual ~ObjectBase() = default;

    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;

    virtual void Update() {}
    virtual void Draw() {}
    // Only marks the object: nothing is called on it any more and its list drops it.
    virtual void Kill() { dead = true; }
    virtual bool IsEnemy() const { return false; }
    // Folds the state of its own that the world digest should see beyond type, dead flag and
    // position (an enemy its hit points); nothing at the root.
    virtual void FoldDigest(Digest& /*digest*/) const {}

    bool dead = false;
    std::int32_t priority = 1000;     // higher: updated and drawn earlier (further back)
    std::uint8_t updateLevel = 255;   // a level-limited pass runs the object when this <= its level
};
