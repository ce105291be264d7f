#include "stage/BossDeath.hpp"

#include "enemy/EnemyBase.hpp"
#include "stage/StageScreen.hpp"

void BossDeathSequence(EnemyBase& boss, std::int32_t fallFrames, const std::function<void()>& lastStep) {
    if (++boss.deathFrame < fallFrames) {
        boss.BurnAndFallSlow();
        return;
    }
    BossBurst(boss);
    if (lastStep) lastStep();
    boss.Kill();
}

void BossBurst(EnemyBase& boss) {
    const std::int32_t debris = boss.debrisCount;
    boss.DeathBurst(static_cast<float>(debris) * 0.0125f, debris * 2);
}

void StartStageClear() {
    if (StageScreen* stage = CurrentStageScreen()) stage->clearState = 1;
}
