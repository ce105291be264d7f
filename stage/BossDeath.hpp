#pragma once
// The end of a great boss, shared by the Doll, Drako, Valkyrie and Enfini (and by Yayoi up to her
// last step): its defeat pays, tells the stage and scatters coins; then a long slow burning fall,
// one great burst sized by the boss's debris count, the boss's last step and the end.
#include "enemy/Coin.hpp"

#include <cstdint>
#include <functional>

class EnemyBase;

// The defeat, from the boss's Die: `score` for the run, the running stage's OnBossDefeated, then
// a burst of coins of `coinKind` (kCoinS, kCoinM, kCoinL) for `coins` from where the boss stands.
void PayBossDefeat(EnemyBase& boss, std::uint32_t score, std::int32_t coins, std::int32_t coinKind);
// One frame of the death: the slow burning fall while the frame count stays below `fallFrames`;
// on that frame the burst, then `lastStep`, then Kill.
void BossDeathSequence(EnemyBase& boss, std::int32_t fallFrames, const std::function<void()>& lastStep);
// The burst alone: the bomb sound, an explosion of debris count × 0.0125, a flare of debris count
// × 2, the sparks and the debris.
void BossBurst(EnemyBase& boss);
// The usual last step: the running stage's clear sequence begins.
void StartStageClear();
