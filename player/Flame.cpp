/*
 * Steps through the cells on a frame counter, and the same steps time the burn and the end. Damage
 * falls in one update only, while the dimming runs in all of them.
 */
#include "player/Flame.hpp"

#include "core/Digest.hpp"
#include "core/Random.hpp"
#include "lib/Image.hpp"
#include "lib/Pictures.hpp"
#include "player/TouchHits.hpp"

#include <algorithm>

Flame::Flame(float x, float y, float rise) : rise(rise) {
    priority = 500;
    this->x = x;
    this->y = y;
    const int angleDraw = GameRandom::Next();
    angle = static_cast<float>(angleDraw % 628) * 0.01f;
    image = FindPicture("GolemFrame");
}

void Flame::Update() {
    y -= rise;
    alpha = std::max(alpha * 0.995f, 0.0f);
    // Starting from -1, the first cell lasts one update longer: cell n begins on update 5n + 1, so
    // cell 6 burns on the 31st and cell 8 ends it on the 41st.
    frameCounter += 1;
    if (frameCounter <= 4) return;
    frameCounter = 0;
    cell += 1;
    if (cell == 6) Burn();
    // The first row holds four cells; the fifth starts the row below.
    if (cell == 4) {
        sourceRect = RECT{0, 128, 64, 192};
    } else if (cell >= 8) {
        Kill();
    } else {
        sourceRect.left += 64;
        sourceRect.right += 64;
    }
}

void Flame::Burn() {
    ForEachTouched(TouchBox(x, y, 32.0f * scale), [this](EnemyBase& enemy) {
        if (enemy.DamageWithCooldown(1000, 30)) TouchBlow(x, y);
    });
}

void Flame::Draw() {
    if (image == nullptr) return;
    image->SetRect(sourceRect);
    image->scaleX = scale;
    image->scaleY = scale;
    image->Draw(x, y, alpha, angle, 2);
}

void Flame::FoldDigest(Digest& digest) const {
    digest.Fold(alpha);
    digest.Fold(cell);
    digest.Fold(frameCounter);
}
