#pragma once
// The summon of card 3: a sea serpent, a head with a jaw and sixty body segments and a tail, that
// hunts on its own. It swims for the farthest enemy with a limited turn, rams every enemy object
// under its head every third frame, losing stamina and speed with each blow, and leaves when its
// stamina is spent, after 3600 frames of hunting, or far off the field.
#include "player/AncientBase.hpp"

#include <boost/weak_ptr.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class EnemyBase;
class Image;

class AncientFish : public AncientBase {
public:
    static constexpr std::size_t kBodies = 60;

    // At (0, her centre's y) heading right, its chain built behind it; the field's middle height
    // without a heroine.
    AncientFish();
    ~AncientFish() override;

    // Swims in every state, moves the chain, then records and runs its own fades or Act.
    void Update() override;
    void Draw() override;
    void FoldDigest(Digest& digest) const override;
    // Steers, rams, tires and leaves.
    void Act() override;

    std::vector<std::unique_ptr<AncientBodyBase>> segments;  // the bodies, then the tail
    std::int32_t ramCounter = 0;
    std::int32_t lifeFrames = 0;
    std::int32_t stamina = 2000;
    float speed = 10.0f;  // px per frame
    float jawAngle = 0.0f;
    float jawTarget = 0.0f;
    Image* headImage = nullptr;  // "AncientHead"
    Image* jawImage = nullptr;   // "AncientJaw"
    boost::weak_ptr<EnemyBase> target;

private:
    void Steer(const EnemyBase& enemy);
    // The farthest living registered enemy from the head, the first found on equal distances.
    void ChooseTarget();
    void Ram();
};
