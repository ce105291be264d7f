/*
 * Update lets DriftCloud move the cloud and kills it once that reports true; Draw sets the sheet's
 * rectangle and scale anew each time, because every cloud draws through the one kumoImage.
 */
#include "stage/stage4/EffectKumo.hpp"

#include "core/Random.hpp"
#include "lib/Image.hpp"
#include "stage/SceneryScroll.hpp"

Image* kumoImage = nullptr;

namespace {

// The three rows of the cloud sheet.
constexpr RECT kRows[3] = {{0, 0, 256, 80}, {0, 80, 256, 160}, {0, 160, 256, 256}};

}  // namespace

EffectKumo::EffectKumo(float x, float y, float drift, float alpha, float scale, int kind)
    : drift(drift), alpha(alpha), scale(scale) {
    priority = 3000;
    this->x = x;
    this->y = y;
    if (kind == -1) {
        const int draw = GameRandom::Next();
        kind = draw % 3;
    }
    // A kind outside 0 to 2 takes row 0, so the index stays inside kRows.
    source = kRows[kind >= 0 && kind < 3 ? kind : 0];
}

void EffectKumo::Update() {
    if (DriftCloud(*this, drift, scale)) Kill();
}

void EffectKumo::Draw() {
    if (!kumoImage) return;
    kumoImage->SetRect(source);
    kumoImage->scaleX = scale;
    kumoImage->scaleY = scale;
    kumoImage->Draw(x, y, alpha, 0.0f, 1);
}
