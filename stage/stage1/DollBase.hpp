#pragma once
// The base of the Doll and of the five puppet parts it sheds: a picture and the part's place
// relative to the Doll. A part follows the Doll, fires at the heroine when the Doll tells it to,
// and ends only when the Doll falls.
#include "enemy/EnemyBase.hpp"
#include "lib/Image.hpp"

class DollBase : public EnemyBase {
public:
    DollBase();

    // A part: eases a tenth of the way to its place beside the Doll.
    void Act() override;
    void Draw() override;
    // A part: 119 frames of slow burning fall, then the end.
    void DeathSequence() override;
    // A part never touches the heroine.
    void CheckPlayerContact() override;
    // A part: one bullet at the heroine.
    virtual void Fire();

    Image image;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

protected:
    // A part: 1000 points and a few small coins.
    void Die() override;
};
