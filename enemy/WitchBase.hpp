#pragma once
#include "enemy/EnemyBase.hpp"

#include <cstdint>

class Image;

// What every witch shares: her three-picture flight loop, a second pose, a turn, and the draw of
// her sheet, mirrored for the witches that fly in facing left.
class WitchBase : public EnemyBase {
public:
    WitchBase();

    // The flight loop: each picture holds for 13 frames. The witches run it last in their Act.
    void Act() override;
    // The current picture (or the second pose) of `image`, centred, turned by `angle`.
    void Draw() override;

    bool mirrored = false;        // drawn flipped left-right
    bool altPose = false;         // the second picture
    float angle = 0.0f;           // drawn rotation, radians
    std::int32_t animFrame = 0;   // 0 to 2
    std::int32_t animTimer = 0;
    Image* image = nullptr;       // the witch's sheet, set by the kind
};
