#pragma once
#include "enemy/EnemyBase.hpp"

class Item;
class ViewObject;

// The rabbit of the early waves: it hops in from the right, slows, sinks and turns back out to
// the right. Above Easy it takes one shot at the heroine as it passes x 500, if she is not too close.
class EnemyRabit1 : public EnemyBase {
public:
    EnemyRabit1();

    void Act() override;
    void Draw() override;
    void DeathSequence() override;

    // The rabbit's flight: a step, then it slows and sinks (the fast rabbit flies the same way).
    static void Hop(EnemyBase& rabbit);
    // The rabbit picture, shared with the fast rabbit and the diving one.
    static void DrawRabbit(const ViewObject& rabbit);
    // 100 points and a coin, shared with the fast rabbit.
    static void PayRabbit(const ViewObject& rabbit);

    bool fired = false;  // the one shot has been taken

protected:
    // The red rabbits: their own picture, and 200 points with the item `make` builds thrown to
    // the left, whatever the Coin setting.
    static void DrawRedRabbit(const ViewObject& rabbit);
    void PayWithItem(Item* (*make)(float x, float y, float angle));
};
