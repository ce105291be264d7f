#pragma once
// The second heroine's option: the option ball with a three-picture animation of hers.
#include "player/FazBall.hpp"

#include <cstdint>

class Image;

class Vorpal : public FazBall {
public:
    // `images`: the owner's three pictures, which outlive the option.
    explicit Vorpal(Image* images);

    void Update() override;
    void Draw() override;

    Image* images;
    std::int32_t animCounter = 0;  // 0 to 23, eight frames a picture
};
