/*
 * Runs the cut-in from one number, portraitX, which sets the portrait's place, the start of its
 * fade and the end of the task. Update does not call UpdateBlast, which keeps its own clock, so a
 * derived class that wants the blast has to call it every frame. Draw lays down the darkness, then
 * the portrait, then the circle, which moves with the portrait.
 */
#include "player/BomTask.hpp"

#include "core/Digest.hpp"
#include "core/Random.hpp"
#include "enemy/EnemyBase.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/Image.hpp"
#include "lib/Pictures.hpp"
#include "object/EffectHit.hpp"
#include "object/EffectThunder.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A thunder strike's turn: a fresh draw of whole hundredths of a radian below 2π.
float StrikeAngle() {
    const int draw = GameRandom::Next();
    return static_cast<float>(draw % 628) * 0.01f;
}

}  // namespace

BomTask::BomTask() {
    priority = 1200;
    for (float& stripe : stripes) {
        const int draw = GameRandom::Next();
        stripe = static_cast<float>(draw % 320 - 320);
    }
}

void BomTask::Slide(float fastStep, float fadeStep) {
    // From -620, 24 steps of 22 reach -92; 64 steps of 0.5 reach -60, where the extra 1 and the
    // fade begin; 40 steps of 1.5 then reach 0.
    if (portraitX < -110.0f) {
        portraitX += fastStep;
    } else {
        portraitX += 0.5f;
        if (portraitX >= -60.0f) {
            portraitX += 1.0f;
            portraitAlpha.Subtract(fadeStep);
        }
    }
    portraitX = std::min(portraitX, 0.0f);
}

void BomTask::Update() {
    Slide(22.0f, 0.033334f);
    // The exact comparison works because Slide clamps to 0.
    if (portraitX == 0.0f) Kill();
    for (float& stripe : stripes) {
        stripe -= 25.0f;
        // -300 goes to -325 and comes back as -5, so a stripe stays above -320 and never passes 0.
        if (stripe <= -320.0f) stripe += 320.0f;
    }
    flashAlpha.Subtract(0.03f);
}

void BomTask::UpdateBlast() {
    timer += 0.01666f;
    // 36 calls add up to 0.59976, so the blast goes off on the 37th; fired keeps it to once.
    if (fired || timer <= 0.6f) return;
    fired = true;

    if (const PlayerBase* heroine = currentPlayer) {
        const float cx = heroine->x + static_cast<float>(heroine->centerOffsetX);
        const float cy = heroine->y + static_cast<float>(heroine->centerOffsetY);
        AddToWorld(new EffectThunder(cx + 100.0f, cy, 0.25f, 0.0f, 0.0f));
        // Each angle is drawn in a statement of its own, which fixes the order of the draws from
        // the shared source.
        const float second = StrikeAngle();
        AddToWorld(new EffectThunder(cx + 230.0f, cy, 0.5f, second, 0.05f));
        const float third = StrikeAngle();
        AddToWorld(new EffectThunder(cx + 360.0f, cy, 0.75f, third, 0.1f));
        const float fourth = StrikeAngle();
        AddToWorld(new EffectThunder(cx + 490.0f, cy, 1.0f, fourth, 0.15f));
    }

    if (!theGame || !theGame->world) return;
    // Registered or not, bullets too: every enemy object the world list holds itself. What the
    // blast's own hits bring into the world is not struck.
    std::vector<boost::shared_ptr<EnemyBase>> struck;
    // Collected first, because the hits below add effects to the world and must not disturb a walk
    // over its list. The shared pointers also keep each enemy alive until its turn.
    for (const auto& object : theGame->world->objects) {
        if (auto enemy = boost::dynamic_pointer_cast<EnemyBase>(object)) struck.push_back(std::move(enemy));
    }
    for (const auto& enemy : struck) {
        // Tested at its turn, since an earlier hit may have changed it.
        if (enemy->hp <= 0) continue;
        const float cx = enemy->x + static_cast<float>(enemy->centerOffsetX);
        const float cy = enemy->y + static_cast<float>(enemy->centerOffsetY);
        enemy->Damage(1400);
        AddToWorld(new EffectHit(cx, cy));
        PlayShared(&CommonResources::hitSe, cx);
    }
}

void BomTask::DrawPortrait() {
    Image* portrait = FindPicture("BomUp");
    if (portrait == nullptr) return;
    portrait->SetRect(0, 0, 1024, 512);
    portrait->scaleX = portrait->scaleY = 1.0f;
    portrait->Draw(std::trunc(portraitX + 512.0f), 256.0f, portraitAlpha.value, 0.0f, 1);
}

void BomTask::Draw() {
    if (!theGame || !theGame->resources) return;
    Image& black = theGame->resources->black;
    black.SetRect(0, 0, 640, 480);
    black.scaleX = black.scaleY = 1.0f;
    black.Draw(320.0f, 240.0f, 0.5f, 0.0f, 1);
    DrawPortrait();
    Image& circle = theGame->resources->mahou;
    circle.SetRect(0, 256, 512, 512);
    circle.scaleX = circle.scaleY = 1.0f;
    circle.Draw(portraitX + 640.0f, 148.0f, flashAlpha.value, 0.0f, 2);
}

void BomTask::FoldDigest(Digest& digest) const {
    digest.Fold(timer);
    digest.Fold(portraitX);
    digest.Fold(fired);
}
