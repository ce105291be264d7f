#pragma once
// A bomb's cut-in: the heroine's portrait slides in from the left over a darkened field and
// leaves again; it ends itself on its 128th update. The blasts and the time stop build on it.
#include "object/BoundedFloat.hpp"
#include "object/ObjectBase.hpp"

class BomTask : public ObjectBase {
public:
    // Eight draws of the shared random source for the stripes.
    BomTask();

    void Update() override;
    void Draw() override;
    void FoldDigest(Digest& digest) const override;

    float timer = 0.0f;      // seconds since the release, counted by the blasts
    float portraitX = -620.0f;
    float stripes[8];
    BoundedFloat portraitAlpha{0.75f, 0.0f, 1.0f};
    bool fired = false;      // the blast has gone off
    BoundedFloat flashAlpha{1.0f, 0.0f, 1.0f};

protected:
    // The portrait's slide: fast while far off, then slow, then fading in the last stretch;
    // never past 0.
    void Slide(float fastStep, float fadeStep);
    // The "BomUp" portrait at the slide's place; nothing while none is registered.
    void DrawPortrait();
    // The first two heroines' blast, 0.6 s after the release: four thunder strikes ahead of
    // the heroine and 1400 damage to every enemy object of the world with hit points left.
    void UpdateBlast();
};
