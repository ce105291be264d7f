// A wave of every kind of the event maps, one per row, flown through the world list as a stage
// flies it against a heroine who weaves about the field and destroys what comes near her: two
// runs from the same seed give the same course of play.
#include "object/WorldDigest.hpp"
#include "tests/support/KindsFixture.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

class KindsWaveTest : public KindsFixture {
protected:
    struct Run {
        std::vector<std::uint64_t> digests;  // after every 100th frame: places, hit points, record, random state
        std::size_t shots = 0;               // enemy bullets on the field at their most
        std::uint32_t score = 0;
        bool missed = false;
    };

    Run Play() {
        GameRandom::Seed(0);
        World().Clear();
        game->status = std::make_unique<GameStatus>(Settings());
        // A fresh heroine for each run: a miss leaves her falling for good, as nothing flies her in again.
        PlayerBase pilot;
        currentPlayer = &pilot;
        const int ids[] = {1, 2, 3, 4, 5, 6, 7, 9, 15, 18, 19, 21, 23, 28, 29};
        for (int row = 0; row < 15; ++row) Spawn(ids[row], row);
        Run run;
        for (int frame = 1; frame <= 900; ++frame) {
            pilot.x = 320.0f + 200.0f * std::sin(static_cast<float>(frame) * 0.01f);
            pilot.y = 240.0f + 150.0f * std::sin(static_cast<float>(frame) * 0.023f);
            // Her "shot": every 8th frame, 30 points to the first enemy within 250 px ahead of her.
            if (frame % 8 == 0) {
                World().enemies.Walk([&pilot](EnemyBase& enemy, const boost::weak_ptr<EnemyBase>&) {
                    const float ahead = enemy.x - pilot.x;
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
            if (frame % 100 == 0) run.digests.push_back(WorldDigest(Status(), World()));
        }
        run.score = Status().score;
        run.missed = pilot.falling;
        World().Clear();
        return run;
    }
};

TEST_F(KindsWaveTest, TheWholeWaveRepeatsExactly) {
    const Run first = Play();
    const Run second = Play();
    EXPECT_EQ(first.digests, second.digests);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.missed, second.missed);
    // The wave did fight: shots flew and kills paid.
    EXPECT_GT(first.shots, 10u);
    EXPECT_GT(first.score, 1000u);
}

} // namespace
