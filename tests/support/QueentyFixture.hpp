#pragma once
// Queenty on the heroine's world: the same headless game, scripted input byte, stand-in enemies
// and recording device, with her in the first heroine's place, her card ring beside her and the
// shared random source seeded 0. The frame runs as the stage runs it.
#include "core/Random.hpp"
#include "object/MyShotManager.hpp"
#include "player/FishFlyMng.hpp"
#include "player/FishLaser.hpp"
#include "player/FishShot.hpp"
#include "player/PlayerQueenty.hpp"
#include "player/SummonManager.hpp"
#include "tests/support/HeroineFixture.hpp"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A bullet that stands still: an enemy object that only attacks walking the whole world find.
class StillBullet : public StandInEnemy {
public:
    using StandInEnemy::StandInEnemy;
};

}  // namespace testsupport

class QueentyFixture : public HeroineFixture<PlayerQueenty> {
protected:
    // Queenty as the stage brings her in, then the script of her input.
    void StartQueenty(const std::vector<std::uint8_t>& script = {}) { StartHeroine(script); }
    // Frames with `byte` held.
    void Hold(std::uint8_t byte, int frames) {
        Feed(byte, frames);
        Frames(frames);
    }

    SummonManager& Cards() { return *queenty->summonManager; }
    // A card released at once, as if a charge had ended on it.
    void Summon(std::int32_t card) {
        const std::int32_t kept = Cards().selectedCard;
        Cards().charging = true;
        Cards().selectedCard = card;
        Cards().Release();
        Cards().selectedCard = kept;
    }
    boost::shared_ptr<FishFlyMng> Swarm() {
        return boost::dynamic_pointer_cast<FishFlyMng>(Cards().currentSummon.lock());
    }
    // The kinds of the current swarm's fish, oldest first: 'S' a FishShot, 'L' a FishLaser.
    std::string FishKinds() {
        std::string kinds;
        if (const auto swarm = Swarm())
            for (const FishFly& fish : swarm->fish) kinds += dynamic_cast<const FishShot*>(&fish) ? 'S' : 'L';
        return kinds;
    }

    // A grid of still enemies, `columns` by `rows`, 40 px apart from the centre (left, top),
    // registered as the stage registers the map's enemies; `bullets` more below them added with
    // plain Add, as bullets are.
    std::vector<boost::shared_ptr<testsupport::StandInEnemy>> AddGrid(float left, float top, int columns, int rows,
                                                                    std::int32_t hitPoints, int bullets = 0) {
        std::vector<boost::shared_ptr<testsupport::StandInEnemy>> grid;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                grid.push_back(AddKeptEnemy(left + 40.0f * column, top + 40.0f * row, hitPoints));
        for (int i = 0; i < bullets; ++i) {
            auto bullet = World().AddShared(new testsupport::StillBullet(left + 40.0f * i, top + 40.0f * rows, hitPoints));
            grid.push_back(bullet);
        }
        return grid;
    }

    boost::shared_ptr<PlayerQueenty>& queenty = player;
};

// Queenty flown in and parked at (100, 200), her centre at (145, 238); the random source seeded 0
// from here.
class PlayingQueentyFixture : public QueentyFixture {
protected:
    void SetUp() override {
        QueentyFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        StartQueenty();
        FlyIn();
        queenty->x = 100.0f;
        queenty->y = 200.0f;
        GameRandom::Seed(0);
    }
};
