// A run of the third heroine on the test stage through every card, through the stage's own frame
// with the keys held as a player holds them: cards 0 and 1 make a swarm, card 2 the insect, which
// throws its fans while she holds Shot, card 3 the ancient fish, which hunts the waves for a while,
// and card 4 the golem, which fires a beam at each press of Shot. Each release pays its card
// before the frame's refill, and the same keys give the same world on every frame of a second game.
#include "object/MyShotManager.hpp"
#include "player/AncientFish.hpp"
#include "player/FishFlyMng.hpp"
#include "player/Golem.hpp"
#include "player/Insect.hpp"
#include "tests/player/QueentyStageRun.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct SummonsRecord {
    std::vector<std::uint64_t> digests;
    std::vector<float> manaAfterRelease;
    std::string summoned;  // one letter a release: S swarm, I insect, A ancient fish, G golem
    int fans = 0;
    int rams = 0;
    int beams = 0;
    std::uint32_t score = 0;
};

class SummonsTestStage : public QueentyStageRun<SummonsRecord> {
protected:
    // She cannot miss: the waves would otherwise knock her out of a charge.
    SummonsTestStage() { commandLine = "nomiss"; }

    // What the current creature did this frame.
    void Watch() override {
        const boost::shared_ptr<SummonBase> summon = Current();
        if (const auto* insect = dynamic_cast<const Insect*>(summon.get())) run.fans += insect->fireCooldown == 28;
        if (const auto* fish = dynamic_cast<const AncientFish*>(summon.get())) {
            run.rams += fish->stamina < stamina;
            stamina = fish->stamina;
        }
        if (const auto* golem = dynamic_cast<const Golem*>(summon.get())) run.beams += golem->fireCooldown == 59;
    }

    // A charge of `frames` and its release, which pays `cost`, and the creature it made.
    void Summon(int frames, float cost) {
        ChargeAndRelease(frames, cost);
        NoteSummoned();
    }
    // A charge until her ring stands on `card`, its release and the creature it made.
    void SummonCard(std::int32_t card, float cost) {
        ChargeToAndRelease(card, cost);
        NoteSummoned();
    }
    void NoteSummoned() {
        const boost::shared_ptr<SummonBase> summon = Current();
        run.summoned += dynamic_cast<const FishFlyMng*>(summon.get())  ? 'S'
                        : dynamic_cast<const Insect*>(summon.get())    ? 'I'
                        : dynamic_cast<const AncientFish*>(summon.get()) ? 'A'
                        : dynamic_cast<const Golem*>(summon.get())     ? 'G'
                                                                      : '?';
    }

    SummonsRecord Play() {
        stamina = 2000;
        Begin();
        app->status->mana.Set(100.0f);
        Summon(10, 10.0f);  // card 0
        Summon(20, 10.0f);  // the selection moves on after 15 frames: card 1
        Summon(20, 20.0f);  // the insect
        HoldFor(app->input->KeyShot, 120);
        SummonCard(3, 30.0f);  // the ancient fish, the selection moved on after 15 frames; left to hunt
        Idle(200);
        Summon(20, 20.0f);  // the golem
        Idle(60);
        for (int press = 0; press < 4; ++press) {
            HoldFor(app->input->KeyShot, 100);
            Idle(5);
        }
        run.score = app->status->score;
        return run;
    }

    std::int32_t stamina = 2000;
};

TEST_F(SummonsTestStage, EveryCardSummonsAndPaysAndTheRunRepeatsExactly) {
    const SummonsRecord first = Play();
    EXPECT_EQ(first.summoned, "SSIAG");
    ASSERT_EQ(first.manaAfterRelease.size(), 5u);
    EXPECT_EQ(first.fans, 5);   // one at once in the fade-in, then one every 15 of the 70 frames left
    EXPECT_GT(first.rams, 0);   // the waves come at it
    EXPECT_EQ(first.beams, 4);  // one a press
    EXPECT_GT(first.score, 0u);

    Restart();
    ASSERT_FALSE(HasFatalFailure());
    const SummonsRecord second = Play();
    EXPECT_EQ(second.summoned, first.summoned);
    EXPECT_EQ(second.manaAfterRelease, first.manaAfterRelease);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.rams, first.rams);
    ExpectSameWorlds(second, first);
}

}  // namespace
