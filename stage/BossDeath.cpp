/*
 * Hands out a boss's defeat rewards, then plays its death one frame per call, with CurrentStage as
 * the optional link to the running stage.
 */
#include "stage/BossDeath.hpp"

#include "enemy/EnemyBase.hpp"
#include "enemy/KindParts.hpp"
#include "stage/StageLink.hpp"

void PayBossDefeat(EnemyBase& boss, std::uint32_t score, std::int32_t coins, std::int32_t coinKind) {
    PayScore(score);
    if (StageLink* stage = CurrentStage()) stage->OnBossDefeated();
    ScatterCoins(boss.x, boss.y, coins, coinKind, true);
}

void BossDeathSequence(EnemyBase& boss, std::int32_t fallFrames, const std::function<void()>& lastStep) {
    // Nothing below runs until the fall is over, so the burst waits for it.
    if (!BurnedDown(boss, fallFrames, Fall::Slow, std::nullopt)) return;
    BossBurst(boss);
    if (lastStep) lastStep();
    boss.Kill();
}

void BossBurst(EnemyBase& boss) {
    const std::int32_t debris = boss.debrisCount;
    // A debris count of 80 gives a scale of 1.0 and 160 pieces of flare.
    boss.DeathBurst(static_cast<float>(debris) * 0.0125f, debris * 2);
}

void StartStageClear() {
    if (StageLink* stage = CurrentStage()) stage->StartClear();
}
