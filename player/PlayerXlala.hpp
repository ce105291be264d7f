#pragma once
// The second heroine. Holding Sub alone draws her sword: the direction keys then aim it round her
// in eight directions while she moves slowly, and the blade cuts whatever it sweeps. Shot and Sub
// together from rest is the rapid mode; her option is the Vorpal.
#include "lib/Image.hpp"
#include "player/PlayerBase.hpp"

#include <cstdint>
#include <memory>

class Saver;

class PlayerXlala : public PlayerBase {
public:
    PlayerXlala();
    ~PlayerXlala() override;

    void Update() override;
    void Draw() override;
    void AddOption() override;
    void Control() override;
    void UpdateEntry() override { EntryStep(); }

    std::int32_t lastSwordDir = -1;  // the last aimed direction, 0..7; kept across entries and draws
    Image vorpalImages[3];
    std::unique_ptr<Saver> sword;  // hers for good; she updates and draws it herself
    bool swordOut = false;         // the sword is drawn (out)

private:
    void AimSword();
};
