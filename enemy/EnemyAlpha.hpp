#pragma once
#include "enemy/EnemyBase.hpp"

class ViewObject;

// A rabbit that dives straight up and to the left across the field.
class EnemyAlpha : public EnemyBase {
public:
    EnemyAlpha();

    void Act() override;
    void Draw() override;
    void DeathSequence() override;

    // 150 points and a coin, shared with the pumpkin.
    static void PayAlpha(const ViewObject& enemy);
};
