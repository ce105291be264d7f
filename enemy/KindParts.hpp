#pragma once
// The pieces the ordinary enemy kinds have in common: their pictures, their rewards, the burning
// fall of the big ones and the hand-over of their bullets to the world list.
#include "enemy/Coin.hpp"
#include "lib/Rect.hpp"

#include <cstdint>
#include <optional>

class CommonResources;
class EnemyBase;
class Image;
class ViewObject;

// The body of the 32-pixel kinds: their size and hit rectangle.
void GiveSmallBody(EnemyBase& enemy);

// The difficulty of the run: 0 Easy to 3 Very Hard (Easy without settings).
std::int32_t CurrentGameLevel();

// An aimed px/s bullet's start and velocity.
struct AimedShot {
    float x, y;
    float vx, vy;
};
// The small kinds' shot: from 4 px up and to the left of the enemy, at 220 px/s along the angle
// from the enemy to the heroine. None while she is within 200 px.
std::optional<AimedShot> CornerShot(const EnemyBase& enemy);

// A bullet the heroine's shots can find: into the world list and its enemy registry (deleted
// when there is no world). Plain bullets go in with AddToWorld (enemy/WorldAccess.hpp).
void AddShootable(EnemyBase* enemy);

// The kind's picture from the shared bank, its top-left size × size cell centred on the enemy's
// truncated position. Nothing without the bank.
void DrawKindPicture(const ViewObject& enemy, Image CommonResources::*picture, std::int32_t size);
// One cell of the shared ball sheet ("EnemyBall"), centred on the enemy, turned by `angle`.
void DrawBallCell(const ViewObject& enemy, const RECT& cell, float angle);

// The score of a kill (capped by the run's record).
void PayScore(std::uint32_t score);
// A small kind's reward: the score and one 200 coin popping up from where it died, called to
// the heroine at once.
void PayScoreAndCoin(const ViewObject& enemy, std::uint32_t score);
// A big kind's reward: the score and a burst of 200 coins for `amount`, called to the heroine.
void PayScoreAndBurst(const ViewObject& enemy, std::uint32_t score, std::int32_t amount);

// How fast a burning enemy falls: the big kinds' fall (BurnAndFall) or the bosses' slower one.
enum class Fall { Normal, Slow };
// What a kill pays where it fell: the score and a burst of coins of `kind` for `amount`, called
// to the heroine.
struct Bounty {
    std::uint32_t score;
    std::int32_t amount;
    std::int32_t kind;
};

// One frame of a burning death: the enemy burns and falls until `frames` death frames have come;
// on that frame it pays `bounty` (when it has one) and the answer is true: the burst is due.
bool BurnedDown(EnemyBase& enemy, std::int32_t frames, Fall fall, const std::optional<Bounty>& bounty);
