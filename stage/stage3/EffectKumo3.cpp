/*
 * Derives a whole cloud from one random depth: height, size, opacity, entry point and drift come
 * out of MakeLakeCloud, and the constructor picks the row of the sheet. After that Update leaves
 * the motion to DriftCloud and ends the cloud when that reports true. Draw borrows the stage's
 * picture through cloudImage, so it sets the rectangle and scale anew each time.
 */
#include "stage/stage3/EffectKumo3.hpp"

#include "core/Random.hpp"
#include "enemy/WorldAccess.hpp"
#include "stage/SceneryScroll.hpp"
#include "stage/stage3/Stage3Screen.hpp"

#include <cmath>

EffectKumo3::EffectKumo3(float x, float y, float drift, float alpha, float scale, std::int32_t kind)
    : drift(drift), alpha(alpha), scale(scale) {
    this->x = x;
    this->y = y;
    priority = 3000;
    if (kind == -1) {
        const int kindDraw = GameRandom::Next();
        kind = kindDraw % 3;
    }
    static constexpr RECT kSource[3] = {{0, 0, 256, 80}, {0, 80, 256, 160}, {0, 160, 256, 256}};
    source = kSource[kind];
    mirror = RECT{source.left, source.bottom, source.right, source.top};
}

void EffectKumo3::Update() {
    if (DriftCloud(*this, drift, scale)) Kill();
}

void EffectKumo3::Draw() {
    Image* sheet = cloudImage;
    if (!sheet) return;
    sheet->SetRect(source);
    sheet->scaleX = scale;
    sheet->scaleY = scale;
    sheet->Draw(x, y, alpha, 0.0f, 1);
    // The reflection turns about y = 224: a cloud at y = 178 is mirrored at 270.
    if (EffectLevel() > 0) {
        sheet->SetRect(mirror);
        sheet->Draw(x, 448.0f - y, alpha * 0.5f, 0.0f, 1);
    }
}

EffectKumo3* MakeLakeCloud(bool streamed) {
    // The depth: a bell over 0 to 100, most clouds deep.
    int sum = 0;
    for (int i = 0; i < 8; ++i) {
        const int depthDraw = GameRandom::Next();
        sum += depthDraw % 100;
    }
    // The sum of 0 to 792 folds at 400: 396 gives d = 99, while 200 gives 50 and 792 gives 2. At d
    // = 99 the cloud has y = 178.2 and drifts 0.005 px a frame.
    const float d = 100.0f - std::fabs(0.25f * static_cast<float>(sum) - 100.0f);
    const float e = 100.0f - d;
    const int scaleDraw = GameRandom::Next();
    const float scale = static_cast<float>(30 + scaleDraw % 70) * 0.01f * ((100.0f - 0.95f * d) * 0.01f);
    const int alphaDraw = GameRandom::Next();
    const float alpha = (static_cast<float>(alphaDraw % 20) + e) * 0.005f;
    float x = 768.0f + 2.0f * d;
    if (!streamed) {
        const int xDraw = GameRandom::Next();
        x = static_cast<float>(xDraw % 640) + 2.0f * d;
    }
    return new EffectKumo3(x, 1.8f * d, -0.005f * e, alpha, scale, -1);
}
