// A wave of every kind of the event maps, one per row, flown through the world list as a stage
// flies it against a heroine who weaves about the field and destroys what comes near her: two
// runs from the same seed give the same course of play.
#include "object/WorldDigest.hpp"
#include "tests/support/KindsFixture.hpp"

#include "core/Digest.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

class KindsWaveTest : public KindsFixture {
protected:
    struct Run {
        std::vector<std::uint64_t> digests;  // after every 100th frame
        std::size_t shots = 0;               // enemy bullets on the field at their most
        std::uint32_t score = 0;
    };

    Run Play() {
        GameRandom::Seed(0);
        World().Clear();
        game->status = std::make_unique<GameStatus>(Settings());
        const int ids[] = {1, 2, 3, 4, 5, 6, 7, 9, 15, 18, 19, 21, 23, 28, 29};
        for (int row = 0; row < 15; ++row) Spawn(ids[row], row);
        Run run;
        for (int frame = 1; frame <= 900; ++frame) {
            PlaceHeroine(320.0f + 200.0f * std::sin(static_cast<float>(frame) * 0.01f),
                         240.0f + 150.0f * std::sin(static_cast<float>(frame) * 0.023f));
            // Her "shot": every 8th frame, 30 points to the first enemy within 250 px ahead of her.
            if (frame % 8 == 0) {
                World().enemies.Walk([this](EnemyBase& enemy, const boost::weak_ptr<EnemyBase>&) {
                    const float ahead = enemy.x - heroine.x;
                    if (ahead <= 0.0f || ahead > 250.0f) return false;
                    enemy.Damage(30);
                    return true;
                });
            }
            World().UpdateUpTo(255);
            World().Sort();
            std::size_t shots = 0;
            for (const ObjectManager::Ptr& object : World().objects) {
                if (dynamic_cast<const EnemyBase*>(object.get()) && !object->IsEnemy()) ++shots;
            }
            run.shots = std::max(run.shots, shots);
            if (frame % 100 == 0) run.digests.push_back(Digest());
        }
        run.score = Status().score;
        return run;
    }

    // The world digest, and the hit points of every enemy on the field.
    std::uint64_t Digest() const {
        ::Digest digest;
        digest.Fold(WorldDigest(*game->status, *game->world));
        for (const ObjectManager::Ptr& object : game->world->objects) {
            if (const auto* enemy = dynamic_cast<const EnemyBase*>(object.get())) digest.Fold(enemy->hp);
        }
        return digest.Value();
    }
};

TEST_F(KindsWaveTest, TheWholeWaveRepeatsExactly) {
    const Run first = Play();
    const Run second = Play();
    EXPECT_EQ(first.digests, second.digests);
    EXPECT_EQ(first.score, second.score);
    // The wave did fight: shots flew and kills paid.
    EXPECT_GT(first.shots, 10u);
    EXPECT_GT(first.score, 1000u);
}

} // namespace
