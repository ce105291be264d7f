/*
 * Borrows the rabbit's flight, picture and reward. From -20/3, Hop would carry it about 890 px
 * left before it turned, more than the field's 640.
 */
#include "enemy/EnemyRabit2.hpp"

#include "enemy/EnemyRabit1.hpp"
#include "enemy/KindParts.hpp"

EnemyRabit2::EnemyRabit2() {
    GiveSmallBody(*this);
    hp = 1;
    vx = -20.0f / 3.0f;
}

void EnemyRabit2::Act() {
    EnemyRabit1::Hop(*this);
    KillIfOffScreen();
}

void EnemyRabit2::Draw() { EnemyRabit1::DrawRabbit(*this); }

void EnemyRabit2::DeathSequence() {
    EnemyRabit1::PayRabbit(*this);
    EnemyBase::DeathSequence();
}
