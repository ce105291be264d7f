/*
 * Draws the lake in layers and animates its splashes. WaterSurface shifts the mountains by an
 * eighth of sceneryScroll and lays the translucent water below them, with the mirrored range on
 * top when effects are on. A spray runs on its own counters until its alpha is gone, drawing with
 * the picture the stage shares through sprayImage.
 */
#include "stage/stage3/Water.hpp"

#include "core/Random.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/DxGraphics.hpp"
#include "stage/SceneryScroll.hpp"
#include "stage/stage3/Stage3Screen.hpp"

#include <algorithm>

WaterSurface::WaterSurface() {
    priority = 2000;
    mountains.Load("gfx/stage3/mountain.tga", false);
    mountains.SetRect(0, 0, 1664, 128);
    mountains.SetCenter(832, 64);
    surface.Load("gfx/stage3/WaterSurface.tga", false);
}

void WaterSurface::Update() {
    offset -= sceneryScroll * 0.125f;
    // The picture is 1664 px wide, 1024 for the repeat and 640 for the screen, so the right edge
    // stays covered right up to the wrap.
    if (offset <= -1024.0f) offset += 1024.0f;
}

void WaterSurface::Draw() {
    mountains.scaleX = 1.0f;
    mountains.scaleY = 1.0f;
    mountains.Draw(offset + 832.0f, 161.0f, 1.0f, 0.0f, 1);
    if (DxGraphics* graphics = DxGraphics::Instance()) {
        const RECT whole{0, 0, 640, 256};
        graphics->DrawImage(320, 352, &surface, &whole, 0.6f, 1.0f, 0.0f, 1);
    }
    if (EffectLevel() > 0) {
        // A negative scale flips the range; centres at 161 and 289 make both copies meet at y =
        // 225.
        mountains.scaleY = -1.0f;
        mountains.Draw(offset + 832.0f, 289.0f, 0.3f, 0.0f, 1);
        mountains.scaleY = 1.0f;
    }
}

WaterMirrorSprite::WaterMirrorSprite() {
    priority = 10;
    water.Load("gfx/stage3/water.tga", false);
}

void WaterMirrorSprite::Draw() {
    DxGraphics* graphics = DxGraphics::Instance();
    if (!graphics) return;
    const RECT band{0, 0, 640, 32};
    graphics->DrawImage(320, 464, &water, &band, 0.75f, 1.0f, 0.0f, 1);
}

Spray::Spray(float x, float y, float growth, std::int32_t priority) : x(x), y(y), growth(growth) {
    const int angleDraw = GameRandom::Next();
    angle = static_cast<float>(angleDraw % 628) * 0.01f;
    this->priority = priority;
}

void Spray::Update() {
    x -= 3.0f;
    y += fallSpeed;
    fallSpeed += 0.007f;
    scale += growth;
    // Growth stops at zero, so a spray never shrinks; one starting below about 0.0034 stops
    // growing before it has faded.
    growth = std::max(growth - 0.00004f, 0.0f);
    alpha -= 0.012f;
    if (alpha <= 0.0f) Kill();
}

void Spray::Draw() {
    Image* picture = sprayImage;
    if (!picture) return;
    picture->scaleX = scale;
    picture->scaleY = scale;
    picture->Draw(x, y, alpha, angle, 1);
}
