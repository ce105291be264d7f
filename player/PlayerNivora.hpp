#pragma once
// The first heroine. Holding Sub alone shows her sight ahead of her; every living enemy inside
// its circle is marked, and releasing Sub sends a homing laser at each marked enemy for 2.5 mana
// apiece. Shot held with the sight widens it; Shot and Sub together without it is the rapid mode.
#include "lib/Image.hpp"
#include "player/PlayerBase.hpp"

#include <boost/weak_ptr.hpp>

#include <cstdint>
#include <map>

class LockObject;

class PlayerNivora : public PlayerBase {
public:
    PlayerNivora();
    ~PlayerNivora() override;

    void Update() override;
    void Draw() override;
    void Enter() override;
    void Control() override;
    void UpdateEntry() override { EntryStep(); }

    // One marker per enemy, keyed by the enemy's registration serial: the lasers leave in the
    // order the enemies came, and a new enemy at a freed address is still a new enemy.
    std::map<std::uint64_t, boost::weak_ptr<LockObject>> lockTable;
    float sightAngle = 0.0f;
    Image sightImage;        // "Sight"
    float sightScale = 1.0f; // 1 to 4; the lock radius is 120 times this
    float sightX = 300.0f;   // the sight's centre from hers
    float sightY = 0.0f;

private:
    void LockOn();
    void ReleaseLasers();
    void SteerSight();
};
