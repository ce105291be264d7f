#pragma once
// Stage 1's boss: a puppet that descends onto the field and fights by a script of commands. At
// three quarters of its strength it sheds its head, arms and legs, which then float beside it;
// at half and at a quarter it lays them out on a turning ring and fights by other scripts.
#include "stage/CommandQueue.hpp"
#include "stage/stage1/DollBase.hpp"

#include <boost/weak_ptr.hpp>

class Doll : public DollBase {
public:
    Doll();
    ~Doll() override;

    void Act() override;
    void Draw() override;
    // The boss death sequence, ending in the stage clear.
    void DeathSequence() override;
    void CheckPlayerContact() override;
    // Every part fires at the heroine: left arm, right arm, head, left leg, right leg.
    void Fire() override;

    // One bullet from the first part toward the second.
    void ShootPartToPart(DollBase& from, DollBase& to);
    // A five-pointed star: each part fires at the one two places on along the ring.
    void ShootPentagram();

    bool partsSpawned = false;
    std::int32_t maxHp;
    bool ringStarted = false;
    float baseX = 500.0f;   // the position without the bob
    float baseY = -100.0f;
    float bobAngle = 0.0f;
    // The parts belong to the world list.
    boost::weak_ptr<DollBase> head;
    boost::weak_ptr<DollBase> armL;
    boost::weak_ptr<DollBase> armR;
    boost::weak_ptr<DollBase> legL;
    boost::weak_ptr<DollBase> legR;
    float ringAngle = 0.0f;
    Image body;  // drawn once the parts have come off
    CommandQueue commandQueue;

protected:
    // 30000 points, the end of the fight, a burst of large coins, and every part falls.
    void Die() override;

private:
    void SpawnParts();
    // The parts on the ring of the given radius, the head at `angle`.
    void LayRing(float angle, float radius);
    template <class Visit>
    void ForEachPart(Visit visit);
};

// The Doll of the running stage, for its parts; null when there is none.
extern Doll* CurrentDoll;
