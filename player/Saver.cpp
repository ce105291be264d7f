/*
 * Turns a blade after an easing aim and cuts the first enemy between the blade and a slower copy
 * of it. Start lays out the points when the sword comes out and SetTargetAngle shifts aimAngle.
 * Update then eases bladeAngle after it, places the hand, the blade's ends and the trailing ends
 * in that order, and calls Cut, which hands the enemy it hits to Strike. Mana ties these together:
 * it sets the length and adds to the damage, and landed cuts spend it.
 */
#include "player/Saver.hpp"

#include "enemy/EnemyBase.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/DxGraphics.hpp"
#include "object/ConvexPolygon.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "player/PlayerBase.hpp"

#include <cmath>
#include <cstdint>

namespace {

// 2 pi as a float; the sums below are single precision, so the exact half-turn from right to
// left lands on a whole turn and comes out counter-clockwise.
constexpr float kTurn = 6.2831854820251465f;
constexpr float kQuarter = 1.5707964f;
constexpr float kEdgeWidth = 16.0f;
constexpr RECT kEdgeSource{0, 48, 188, 64};
constexpr RECT kGlowSource{0, 0, 188, 32};

// The shortest signed turn from one angle to another, in (-pi, pi].
float TurnToward(float from, float to) { return std::fmod(to - from + 9.424778f, kTurn) - 3.1415927f; }

float Mana() {
    const GameStatus* status = RunStatus();
    return status ? status->mana.value : 0.0f;
}

std::int32_t ShotLevel() {
    const GameStatus* status = RunStatus();
    return status ? status->shotLevel : 1;
}

void PayMana(float amount) {
    if (GameStatus* status = RunStatus()) status->mana.Subtract(amount);
}

QuadPoint Along(float x, float y, float angle, float distance) {
    return QuadPoint{x + std::cos(angle) * distance, y + std::sin(angle) * distance};
}

void DrawBladeQuad(const QuadPoint (&corners)[4], Image& image, const RECT& source) {
    DxGraphics* graphics = DxGraphics::Instance();
    if (graphics == nullptr) return;
    graphics->DrawQuad(corners, 1.0f, &image, &source, 2);
}

}  // namespace

Saver::Saver() {
    priority = 800;
    updateLevel = 255;
    gripImage.Load("gfx/xlala/grip.tga");
    gripImage.SetRect(0, 0, 128, 128);
    bladeImage.Load("gfx/xlala/saver.tga");
    startSe.Load("snd/SaverStart.wav");
    swingSe.Load("snd/SaverSwing.wav");
    impactSe.Load("snd/SaverImpact.wav");
}

void Saver::Start() {
    aimAngle = 0.0f;
    bladeAngle = 0.0f;
    reach = 0.0f;
    swinging = false;
    const PlayerBase* heroine = currentPlayer;
    if (heroine == nullptr) return;
    handX = heroine->x + static_cast<float>(heroine->centerOffsetX) + 100.0f;
    handY = heroine->y + static_cast<float>(heroine->centerOffsetY);
    // The trail starts on the blade itself, so the first sweeps stay along it.
    bladeLength = Mana() * 1.6f + 70.0f;
    baseX = handX;
    baseY = handY;
    tipX = handX + bladeLength;
    tipY = handY;
    lagBaseX = baseX;
    lagBaseY = baseY;
    lagTipX = tipX;
    lagTipY = tipY;
    startSe.PlayAt(handX);
}

void Saver::SetTargetAngle(float target) {
    // With the aim at 0 and the target at 4.712 the shortest turn is -1.571, so the aim moves to
    // -0.157. fmod keeps the sign, so an aim can be negative.
    aimAngle = std::fmod(aimAngle + TurnToward(aimAngle, target) * 0.1f, kTurn);
}

void Saver::PlaySwing() { swingSe.PlayAt(handX); }

void Saver::Update() {
    const PlayerBase* heroine = currentPlayer;
    if (heroine == nullptr) return;

    // From 80 the test sees 90 and the last step reaches 100; after that the reach is held there.
    if (reach + 10.0f < 100.0f) {
        reach += 20.0f;
    } else {
        reach = 100.0f;
    }
    bladeLength = Mana() * 1.6f + 70.0f;

    const float turn = TurnToward(bladeAngle, aimAngle);
    // The turn is measured before the blade moves. A quarter turn of 1.571 counts as a swing and
    // moves the blade by 0.236; one of -1.571 moves it as far the other way but does not count.
    swinging = turn > 0.1f;  // only a clockwise turn counts
    bladeAngle = std::fmod(bladeAngle + turn * 0.15f, kTurn);

    handX = heroine->x + static_cast<float>(heroine->centerOffsetX) + std::cos(aimAngle) * reach;
    handY = heroine->y + static_cast<float>(heroine->centerOffsetY) + std::sin(aimAngle) * reach;
    baseX = handX;
    baseY = handY;
    tipX = handX + std::cos(bladeAngle) * bladeLength;
    tipY = handY + std::sin(bladeAngle) * bladeLength;

    // The copy closes a twentieth of the gap each frame: a tip 100 px away pulls it 5 px. A faster
    // turn thus leaves a wider area to cut, and Cut needs these ends already updated.
    lagBaseX += (baseX - lagBaseX) * 0.05f;
    lagBaseY += (baseY - lagBaseY) * 0.05f;
    lagTipX += (tipX - lagTipX) * 0.05f;
    lagTipY += (tipY - lagTipY) * 0.05f;

    Cut();
}

void Saver::Cut() {
    if (!theGame || !theGame->world) return;
    // The corners go round the outline and the first is repeated to close it; swapping the two
    // trailing ends would make the sides cross.
    const Point points[5] = {{baseX, baseY}, {tipX, tipY}, {lagTipX, lagTipY}, {lagBaseX, lagBaseY}, {baseX, baseY}};
    const ConvexPolygon sweep{5, points};
    // One enemy a frame: the first under the blade, even when its shield takes the cut.
    theGame->world->enemies.Walk([this, &sweep](EnemyBase& enemy, const boost::weak_ptr<EnemyBase>& ref) {
        if (!enemy.HitTestPolygon(sweep)) return false;
        const boost::shared_ptr<EnemyBase> held = ref.lock();  // kept alive through its death
        Strike(enemy);
        return true;
    });
}

void Saver::Strike(EnemyBase& enemy) {
    // Level 2 with 50 mana gives 60 + 14 + 12 = 86, or 688 in a swing; the quarter of the mana
    // loses its fraction.
    std::int32_t damage = 60 + 7 * ShotLevel() + static_cast<std::int32_t>(Mana() * 0.25f);
    if (swinging) damage *= 8;
    const float middleX = handX + std::cos(bladeAngle) * bladeLength * 0.5f;
    const float middleY = handY + std::sin(bladeAngle) * bladeLength * 0.5f;
    const std::int32_t result = enemy.DamageByShot(damage, middleX, middleY);
    if (result == 1) {
        enemy.shield = swinging ? 14 : 4;
        PayMana(0.9f);
    } else if (result == 2) {
        PayMana(1.7f);
    } else {
        // Any other result costs no mana and makes no sound.
        return;
    }
    impactSe.PlayAt(middleX);
}

void Saver::Draw() {
    // These are the blade's two perpendiculars: with y growing downward, behind is the
    // counter-clockwise side and ahead the clockwise one.
    const float behind = bladeAngle - kQuarter;
    const float ahead = bladeAngle + kQuarter;
    const QuadPoint base{baseX, baseY};
    const QuadPoint tip{tipX, tipY};

    const QuadPoint trail[4] = {base, tip, Along(lagTipX, lagTipY, behind, kEdgeWidth),
                                Along(lagBaseX, lagBaseY, behind, kEdgeWidth)};
    DrawBladeQuad(trail, bladeImage, kEdgeSource);

    // The width is laid off to both sides, so level 2 makes a glow 40 px across.
    const float glowWidth = 10.0f * static_cast<float>(ShotLevel());
    const QuadPoint glow[4] = {Along(baseX, baseY, behind, glowWidth), Along(tipX, tipY, behind, glowWidth),
                               Along(tipX, tipY, ahead, glowWidth), Along(baseX, baseY, ahead, glowWidth)};
    DrawBladeQuad(glow, bladeImage, kGlowSource);

    gripImage.SetRect(0, 0, 128, 128);
    gripImage.scaleX = 1.0f;
    gripImage.scaleY = 1.0f;
    gripImage.Draw(std::trunc(handX), std::trunc(handY), 1.0f, bladeAngle, 1);

    // The bright edge goes on last, over the glow and the grip, and reaches 16 px to the clockwise
    // side only.
    const QuadPoint edge[4] = {base, tip, Along(tipX, tipY, ahead, kEdgeWidth), Along(baseX, baseY, ahead, kEdgeWidth)};
    DrawBladeQuad(edge, bladeImage, kEdgeSource);
}
