#pragma once
// The intro banner: the word STAGE flies in from the left and the stage digit from the right
// over a black overlay. While the letters fly the stage holds its world at level 120; then the
// overlay fades while play goes on, and 100 frames after it is gone the banner ends itself.
#include "lib/Image.hpp"
#include "object/ObjectBase.hpp"

#include <cstdint>

class StartScene : public ObjectBase {
public:
    explicit StartScene(int stage);

    void Update() override;
    void Draw() override;

    std::int32_t stage;
    float overlayAlpha = 1.0f;
    bool bannerRunning = true;   // the letters are still flying in
    std::int32_t frameCount = 0;
    std::int32_t lettersX = -110;
    std::int32_t digitX = 800;
    Image letters;               // the letters, digits and underline
    Image ring;
};
