#include "player/Flame.hpp"

#include "core/Digest.hpp"
#include "core/Random.hpp"
#include "enemy/EnemyBase.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/Image.hpp"
#include "object/EffectHit.hpp"
#include "object/Spark.hpp"

#include <algorithm>
#include <cmath>

Flame::Flame(float x, float y, float rise) : rise(rise) {
    priority = 500;
    this->x = x;
    this->y = y;
    const int angleDraw = GameRandom::Next();
    angle = static_cast<float>(angleDraw % 628) * 0.01f;
    if (DxGraphics* graphics = DxGraphics::Instance()) image = graphics->FindImage("GolemFrame");
}

void Flame::Update() {
    y -= rise;
    alpha = std::max(alpha * 0.995f, 0.0f);
    frameCounter += 1;
    if (frameCounter <= 4) return;
    frameCounter = 0;
    cell += 1;
    if (cell == 6) Burn();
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
    if (!theGame || !theGame->world) return;
    const float reach = 32.0f * scale;
    const RECT box{static_cast<std::int32_t>(std::nearbyint(x - reach)),
                   static_cast<std::int32_t>(std::nearbyint(y - reach)),
                   static_cast<std::int32_t>(std::nearbyint(x + reach)),
                   static_cast<std::int32_t>(std::nearbyint(y + reach))};
    // Every enemy object the world list holds itself, registered or not (bullets burn too). The
    // list only grows behind us while we walk it: the flashes and sparks of the hits.
    for (const ObjectManager::Ptr& object : theGame->world->objects) {
        auto* enemy = dynamic_cast<EnemyBase*>(object.get());
        if (enemy == nullptr || enemy->hp <= 0 || !enemy->HitTestRect(box)) continue;
        if (!enemy->DamageWithCooldown(1000, 30)) continue;
        AddToWorld(new EffectHit(x, y));
        const int upDraw = GameRandom::Next();
        const float sparkVy = static_cast<float>(upDraw % 80 - 40) / 60.0f;
        const int forwardDraw = GameRandom::Next();
        const float sparkVx = static_cast<float>(forwardDraw % 80 + 40) / 60.0f;
        AddToWorld(new Spark(x, y, sparkVx, sparkVy));
        PlayShared(&CommonResources::hitSe, x);
    }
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
