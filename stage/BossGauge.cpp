/*
 * Draws a boss's remaining hit points as a bar that follows them with a delay. Update moves
 * shownLength towards the target and Draw turns it into a rectangle.
 */
#include "stage/BossGauge.hpp"

#include "enemy/EnemyBase.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/Pictures.hpp"
#include "lib/Image.hpp"

#include <boost/shared_ptr.hpp>

namespace {

float HitPoints(const boost::weak_ptr<EnemyBase>& boss) {
    const boost::shared_ptr<EnemyBase> locked = boss.lock();
    return locked ? static_cast<float>(locked->hp) : 0.0f;
}

} // namespace

BossGauge::BossGauge(const boost::weak_ptr<EnemyBase>& boss) : boss(boss), maxHp(HitPoints(boss)) {
    priority = 0;
}

void BossGauge::Update() {
    const boost::shared_ptr<EnemyBase> locked = boss.lock();
    if (!locked) {
        Kill();
        return;
    }
    // A boss that came in without hit points shows an empty gauge.
    const float target = maxHp > 0.0f ? static_cast<float>(locked->hp) / maxHp * 256.0f : 0.0f;
    // The half-pixel margin stops the bar from trembling: for a target of 255 it fills from 254 to
    // 256, drains to 255.5 and rests there.
    if (target + 0.5f < shownLength) {
        shownLength -= 0.5f;
    } else if (target > shownLength) {
        shownLength += 2.0f;
    }
}

void BossGauge::Draw() {
    Image* sheet = FindPicture("BossGauge");
    if (!sheet) return;
    DxGraphics* graphics = DxGraphics::Instance();
    const int s = static_cast<int>(shownLength);
    // The bottom edge is fixed and the top rises with s, 181 for 256. The source rectangle takes
    // the lowest s rows, so the fill is uncovered, not squeezed.
    const float top = static_cast<float>(437 - s);
    const QuadPoint fill[4] = {{611.0f, top}, {642.0f, top}, {642.0f, 438.0f}, {611.0f, 438.0f}};
    const RECT fillRect{16, 256 - s, 32, 256};
    graphics->DrawQuad(fill, 1.0f, sheet, &fillRect, 1);
    sheet->SetRect(0, 0, 16, 256);
    sheet->scaleX = 1.0f;
    sheet->scaleY = 1.0f;
    sheet->Draw(627.0f, 310.0f, 1.0f, 0.0f, 1);
}
