#pragma once
#include "enemy/EnemyBase.hpp"

class ViewObject;

// The red apple: it drifts left and, in a window of every two seconds, fires at the heroine,
// faster and more often the harder the game.
class EnemyRedApple : public EnemyBase {
public:
    EnemyRedApple();

    void Act() override;
    void Draw() override;
    void DeathSequence() override;

    // The apples' drift and firing clock for one frame: true when a shot is due.
    static bool Drift(EnemyBase& apple, float& fireTimer, float& windowTimer);
    // 200 points and a coin, shared with the blue apple and the chick.
    static void PayApple(const ViewObject& enemy);

    float fireTimer = 0.0f;    // seconds since the last shot
    float windowTimer = 0.0f;  // seconds into the two-second firing cycle
};
