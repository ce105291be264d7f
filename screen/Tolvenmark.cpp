/*
 * Plays the opening logo as two pictures whose alphas also drive their shape. Update counts frames
 * and moves the alphas, the second picture trailing the first both in and out, then gives the
 * title its next state and removes itself. The title is called back through a plain pointer, so it
 * must outlive this object.
 */
#include "screen/Tolvenmark.hpp"

#include "lib/DxGraphics.hpp"
#include "lib/myInput.hpp"
#include "object/GameServices.hpp"
#include "screen/TitleScreen.hpp"

Tolvenmark::Tolvenmark(TitleScreen* owner) : owner(owner) {
    logoImage.Load("gfx/logo/tolvenmark.tga", false);
    presentsImage.Load("gfx/logo/presents.tga", false);
}

void Tolvenmark::Update() {
    frames += 1;
    if (frames < kFadeOutFrame) {
        logoAlpha.Add(0.08f);
        if (logoAlpha.value > 0.8f) presentsAlpha.Add(0.08f);
    } else {
        logoAlpha.Subtract(0.08f);
        // From full, the mark drops below 0.1 on the twelfth step, at 1 - 0.96 = 0.04, and only
        // then does "presents" start to go.
        if (logoAlpha.value < 0.1f) presentsAlpha.Subtract(0.08f);
        if (presentsAlpha.value <= 0.0f && frames > 6) {
            // 1 is the title's Letters state; the 3 used for skipping is its Menu.
            owner->EnterState(1);
            Kill();
        }
    }
    // Skipping wins over the end of the fade on the same frame.
    if (theGame && theGame->input && theGame->input->ConfirmPressed()) {
        owner->EnterState(3);
        Kill();
    }
}

void Tolvenmark::Draw() {
    const bool leaving = frames >= kFadeOutFrame;
    DrawStretched(320.0f, 230.0f, 313, 67, &logoImage, logoAlpha.value, leaving);
    DrawStretched(400.0f, 260.0f, 104, 26, &presentsImage, presentsAlpha.value, leaving);
}

void Tolvenmark::DrawStretched(float x, float y, std::int32_t width, std::int32_t height, Image* picture, float alpha,
                               bool leaving) {
    DxGraphics* graphics = DxGraphics::Instance();
    if (!graphics) return;
    // Halving drops the odd pixel, so the right side takes the rest: 313 splits into 156 and 157.
    const std::int32_t hw = width / 2;
    const std::int32_t hh = height / 2;
    const float left = x - static_cast<float>(hw);
    const float right = x + static_cast<float>(width - hw);
    const float top = y - static_cast<float>(hh);
    const float bottom = y + static_cast<float>(height - hh);
    const float k = 1.0f - alpha;
    QuadPoint corners[4];
    if (!leaving) {
        // At alpha 0.5 this adds 75 above and below, so the 67 high mark stands 217 tall.
        const float stretch = 150.0f * k;
        corners[0] = {left, top - stretch};
        corners[1] = {right, top - stretch};
        corners[2] = {right, bottom + stretch};
        corners[3] = {left, bottom + stretch};
    } else {
        // At alpha 0.25 each side gains 150 while the height shrinks to a quarter.
        const float widen = 200.0f * k;
        const float up = y - static_cast<float>(hh) * alpha;
        const float down = y + static_cast<float>(height - hh) * alpha;
        corners[0] = {left - widen, up};
        corners[1] = {right + widen, up};
        corners[2] = {right + widen, down};
        corners[3] = {left - widen, down};
    }
    graphics->DrawQuad(corners, alpha, picture, nullptr, 1);
}
