// Enfini: its fade in, pause and script, its drift and vanishing, the sword patterns, its fall
// into the clear; and the swords: their fade, their blade contact and their ends.
#include "enemy/Coin.hpp"
#include "enemy/CoinL.hpp"
#include "object/ConvexPolygon.hpp"
#include "stage/stage5/EnfiniCommand.hpp"
#include "stage/stage5/EnfiniSword.hpp"
#include "tests/stage/Stage5Fixture.hpp"

#include <cmath>

using namespace stage5test;

namespace {

// Steps Enfini and the swords by hand, one Update call to a frame, and compares the result with
// exact frame counts, positions and headings. LastFight builds a fresh running stage and returns
// the boss that StartLastBoss released into it. The pattern tests build a sword command on that
// boss and run it outside the boss's own queue, then look at the swords it put in the world. The
// contact tests use a stage without the last fight and read a hit from the heroine's falling flag.
constexpr float kPi = 3.1415927f;

class Stage5EnfiniTest : public Stage5Fixture {
protected:
    // The last fight of a running stage 5: Enfini in the world, faded out at its start.
    Enfini& LastFight(int level = 1) {
        // The level goes in before the stage is built, so code that reads it during construction
        // already sees the one asked for.
        SetLevel(level);
        Stage5Screen& stage = PlayingStage5();
        stage.StartLastBoss();
        // Starting the fight opens its own music. Dropping those calls lets the death test expect
        // a list of exactly one "Stop".
        music->calls.clear();
        // The reference is good only until the next LastFight, which destroys this stage before
        // building another.
        return *CurrentEnfini;
    }
    // Swords of exactly the type T in the world.
    template <class T>
    int Swords() const {
        // EnfiniSword3 is also an EnfiniSword, so a count by base type would take homing swords
        // for straight ones.
        return CountExactly<T>();
    }
    // The updates a command takes to finish.
    static int RunToEnd(Command& command, int limit = 5000) {
        // Counts from this call, not from the command's first update, so updates made earlier are
        // not included. A command that never finishes gives -1 and fails the comparison instead of
        // hanging.
        for (int n = 1; n <= limit; ++n) {
            command.Update();
            if (command.done) return n;
        }
        return -1;
    }
};

TEST_F(Stage5EnfiniTest, ItFadesInForOneHundredAndOneFramesWaitsNinetyAndThenTheScriptBegins) {
    Enfini& enfini = LastFight();
    EXPECT_EQ(enfini.hp, 60000);
    for (int frame = 1; frame <= 100; ++frame) {
        enfini.Update();
        ASSERT_EQ(enfini.fadeState, 1) << frame;
    }
    EXPECT_LT(enfini.alpha, 1.0f);
    enfini.Update();
    EXPECT_EQ(enfini.alpha, 1.0f);
    EXPECT_EQ(enfini.fadeState, 0);
    EXPECT_EQ(enfini.x, 500.0f);
    EXPECT_EQ(enfini.y, 240.0f);

    // The wait of 90 on updates 102 to 191, the refill on 192, the first step from 193: its
    // first homing sword 61 updates later.
    for (int frame = 102; frame < 253; ++frame) {
        // The frame number equals the updates made so far. The refill on 192 plus 61 gives 253, so
        // 252 is the last frame here and the single update after the loop brings the sword.
        enfini.Update();
        ASSERT_EQ(Swords<EnfiniSword3>(), 0) << frame;
    }
    EXPECT_EQ(enfini.commandQueue.Size(), 14u);
    enfini.Update();
    EXPECT_EQ(Swords<EnfiniSword3>(), 1);
}

TEST_F(Stage5EnfiniTest, AfterSixDriftTargetsItVanishesAndComesBackAtTheNextPointOfItsGenerator) {
    Enfini& enfini = LastFight();
    // The fade in has to be over first: the loop below runs only while fadeState is 0 and would
    // otherwise end at once with no frames counted.
    for (int frame = 1; frame <= 101; ++frame) enfini.Update();
    ASSERT_EQ(enfini.fadeState, 0);
    int frames = 0;
    while (enfini.fadeState == 0 && frames < 5000) {
        enfini.Update();
        ++frames;
    }
    // Each of the six targets takes 180 updates, 1080 in all. Had it never vanished, the loop
    // would stop at 5000 and fail here.
    EXPECT_EQ(frames, 6 * 180);
    EXPECT_EQ(enfini.fadeState, -1);

    // While it is gone the script waits, and shots still find it.
    const std::size_t queued = enfini.commandQueue.Size();
    frames = 0;
    while (enfini.fadeState == -1 && frames < 500) {
        enfini.Update();
        ++frames;
        // A box of 10 by 10 around its position, rebuilt after each update because the position
        // changes when it returns.
        const RECT onIt{static_cast<int>(enfini.x) - 5, static_cast<int>(enfini.y) - 5, static_cast<int>(enfini.x) + 5,
                        static_cast<int>(enfini.y) + 5};
        ASSERT_TRUE(enfini.HitTestRect(onIt));
    }
    EXPECT_EQ(frames, 101);
    EXPECT_EQ(enfini.alpha, 0.0f);
    // An unchanged queue length over the whole absence shows that no step was finished or added.
    EXPECT_EQ(enfini.commandQueue.Size(), queued);

    // One generator: six targets of two draws each, then the return point, x first.
    SeededRandom random(122);
    // A second generator with the same seed is moved past the twelve draws of the drift, so its
    // next two are those of the return point. An extra draw anywhere in the drift would shift both
    // coordinates.
    for (int i = 0; i < 12; ++i) random.Next();
    const int xDraw = random.Next();
    const int yDraw = random.Next();
    // The return point lies in x 500 to 599 and y 80 to 479. An x draw of 250, for example, gives
    // 500 + 50 = 550.
    EXPECT_EQ(enfini.x, 500.0f + static_cast<float>(xDraw % 100));
    EXPECT_EQ(enfini.y, 80.0f + static_cast<float>(yDraw % 400));
    EXPECT_EQ(enfini.baseX, enfini.x);
}

TEST_F(Stage5EnfiniTest, TheFanOfStraightSwordsByDifficultyAfterThePose) {
    const struct {
        int level;
        int swords;
    } cases[] = {{0, 6}, {1, 11}, {2, 16}, {3, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Enfini& enfini = LastFight(c.level);
        currentPlayer->x = 100.0f;
        currentPlayer->y = 300.0f;
        TaskSwordCommand2 fan(enfini);
        fan.Update();
        EXPECT_EQ(enfini.poseTimer, 120);
        // With the first update above, this makes 102 without a sword; the 103rd fires the first
        // one.
        for (int n = 2; n < 103; ++n) fan.Update();
        EXPECT_EQ(Swords<EnfiniSword>(), 0);
        fan.Update();
        EXPECT_EQ(Swords<EnfiniSword>(), 1);
        // The other swords follow three updates apart and the command ends with the last. At level
        // 1 that is 3 × 10 = 30 more updates, 133 in all.
        EXPECT_EQ(RunToEnd(fan), 3 * (c.swords - 1));
        std::vector<EnfiniSword*> swords;
        for (EnfiniSword* s : InWorld<EnfiniSword>()) swords.push_back(s);
        ASSERT_EQ(static_cast<int>(swords.size()), c.swords);
        const float aim = enfini.AngleToPlayer();
        for (size_t i = 0; i < swords.size(); ++i) {
            // The fan starts five steps of a 32nd of pi before the aim and grows only at its far
            // end. Six swords end on the aim itself, eleven end five steps past it, and nineteen
            // end thirteen past it. Checking by index relies on the swords being listed in firing
            // order.
            EXPECT_NEAR(swords[i]->heading, aim - 5.0f * kPi / 32.0f + static_cast<float>(i) * kPi / 32.0f, 1e-5f);
            EXPECT_EQ(swords[i]->x, enfini.CentreX() + 20.0f);
        }
        // At Normal the fan is centred on her.
        if (c.level == 1) {
            EXPECT_NEAR(swords[5]->heading, aim, 1e-5f);
        }
    }
}

TEST_F(Stage5EnfiniTest, TheRingsOfHomingSwordsAndTheElevenThatRepeatEveryCycle) {
    // Each ring has 32 swords, so 64 is two rings and 96 is three.
    const struct {
        int level;
        int swords;
    } cases[] = {{0, 64}, {1, 96}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Enfini& enfini = LastFight(c.level);
        TaskSwordCommand3 rings(enfini);
        // Easy still waits for the third turn it does not fire.
        EXPECT_EQ(RunToEnd(rings), 543);
        const std::vector<EnfiniSword3*> swords = InWorld<EnfiniSword3>();
        ASSERT_EQ(static_cast<int>(swords.size()), c.swords);
        EXPECT_EQ(swords[0]->braking, 0.1f);
        // The last sword belongs to the second ring on Easy and to the third on Normal, and only
        // the third brakes at the weaker 0.03.
        EXPECT_EQ(swords.back()->braking, c.level == 0 ? 0.1f : 0.03f);
        // The ring starts at heading 0 in steps of a 16th of pi, so its last sword stops one step
        // short of a full turn.
        EXPECT_FLOAT_EQ(swords[31]->heading, 31.0f * kPi / 16.0f);
    }

    Enfini& enfini = LastFight(1);
    std::vector<float> headings[2];
    for (auto& cycle : headings) {
        // A new command for each cycle must give the same headings again, so its random sequence
        // may not run on from the cycle before.
        TaskSwordCommand1 eleven(enfini);
        EXPECT_EQ(RunToEnd(eleven), 11 * 61);
        for (EnfiniSword3* sword : InWorld<EnfiniSword3>()) {
            cycle.push_back(sword->heading);
            EXPECT_GE(sword->heading, -0.78f);
            EXPECT_LE(sword->heading, 0.78f);
            EXPECT_EQ(sword->x, enfini.CentreX() - 30.0f);
            // Without this the second cycle's list would also hold the eleven swords of the first.
            sword->Kill();
        }
    }
    ASSERT_EQ(headings[0].size(), 11u);
    EXPECT_EQ(headings[1], headings[0]);
}

TEST_F(Stage5EnfiniTest, TheLeftwardWavesOfPairsAndOfSingleSwords) {
    Enfini& enfini = LastFight(1);
    TaskSwordCommand4 pairs(enfini);
    EXPECT_EQ(RunToEnd(pairs), 64);
    EXPECT_EQ(Swords<EnfiniSword>(), 64);
    TaskSwordCommand5 line(enfini);
    EXPECT_EQ(RunToEnd(line), 195);
    // Nothing updates or removes the 64 swords of the pairs, so the 65 of the line, one for every
    // three updates, add to them.
    EXPECT_EQ(Swords<EnfiniSword>(), 64 + 65);
    for (EnfiniSword* sword : InWorld<EnfiniSword>()) {
        EXPECT_EQ(sword->heading, kPi);
        // The swords have not been updated since they were made, so this is still their starting
        // place, 100 to the right of the centre.
        EXPECT_EQ(sword->x, enfini.CentreX() + 100.0f);
    }
}

TEST_F(Stage5EnfiniTest, ItsDeathSignalsTheDefeatPaysAndEndsTheStageIntoTheEnding) {
    Enfini& enfini = LastFight(1);
    Stage5Screen& stage = static_cast<Stage5Screen&>(*app->screen);
    const std::uint32_t score = app->status->score;
    // Damage equal to all its hit points kills it in one call, and the score, coins, music and
    // miss flag are checked before any further update.
    enfini.Damage(enfini.hp);
    EXPECT_EQ(app->status->score, score + 80000u);
    EXPECT_EQ(CountInWorld<CoinL>(), 729);
    EXPECT_EQ(music->calls, std::vector<std::string>{"Stop"});
    EXPECT_TRUE(currentPlayer->missDisabled);
    // These 179 updates leave the clear sequence unstarted; the 180th begins it.
    for (int frame = 1; frame < 180; ++frame) enfini.Update();
    EXPECT_EQ(stage.clearState, 0);
    enfini.Update();
    EXPECT_EQ(stage.clearState, 1);
    EXPECT_EQ(StepUntilExit(3000), 15);
}

// The sword's contact, with the heroine's hit rectangle at 142..148 × 240..246.
class Stage5SwordTest : public Stage5EnfiniTest {
protected:
    void SetUp() override {
        Stage5EnfiniTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so this one
        // must stop by itself before it uses a game that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        PlayingStage5();
        // The hit rectangle is relative to her position: 100 + 42 = 142 on the left and 200 + 40 =
        // 240 at the top.
        currentPlayer->x = 100.0f;
        currentPlayer->y = 200.0f;
        Unhurt();
    }
    bool Hit() const { return currentPlayer->falling; }
    // Up again after a hit, and not invincible.
    void Unhurt() {
        // The cases of a test share one heroine, so a hit left standing would count for the next
        // case too.
        currentPlayer->falling = false;
        currentPlayer->invincibleFrames = 0;
    }
};

TEST_F(Stage5SwordTest, ASwordTouchesOnlyOnceFullyFadedIn) {
    const struct {
        bool homing;
        int updates;
    } cases[] = {{false, 15}, {true, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.homing);
        Unhurt();
        // The sword has no speed and lies across the middle of her rectangle from the start, so
        // only its fade can delay the hit.
        std::unique_ptr<EnfiniSword> sword(c.homing ? new EnfiniSword3(145.0f, 243.0f, 0.0f, 0.0f, 0.1f)
                                                    : new EnfiniSword(145.0f, 243.0f, 0.0f, 0.0f));
        int touched = 0;
        for (int n = 1; n <= 30 && !touched; ++n) {
            sword->Update();
            if (Hit()) touched = n;
        }
        EXPECT_EQ(touched, c.updates);
        EXPECT_EQ(sword->alpha, 1.0f);
    }
}

TEST_F(Stage5SwordTest, TheBladeHitsWhenItCrossesAnEdgeOfHerRectangleAndOnlyThen) {
    // The blade reaches 80 to either side of its position. From 145 - 79 = 66 the tip is at 146,
    // inside her 142 to 148; from 145 - 84 = 61 it is at 141, one short. From 145 + 83 = 228
    // leftward it ends at 148, exactly on her right edge.
    const struct {
        const char* what;
        float x, y, heading;
        RECT hers;
        bool hit;
    } cases[] = {
        {"across her", 145.0f, 243.0f, 0.3f, {42, 40, 48, 46}, true},
        {"the tip through her", 145.0f - 79.0f, 243.0f, 0.0f, {42, 40, 48, 46}, true},
        {"the tip short of her", 145.0f - 84.0f, 243.0f, 0.0f, {42, 40, 48, 46}, false},
        {"wholly inside a large rectangle", 145.0f, 243.0f, 0.0f, {-200, -200, 200, 200}, false},
        // A leftward blade lies exactly on the line of her top edge, far away.
        {"on her top edge's line, apart", 500.0f, 240.0f, kPi, {42, 40, 48, 46}, false},
        {"on her top edge, touching it", 145.0f + 83.0f, 240.0f, kPi, {42, 40, 48, 46}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Unhurt();
        currentPlayer->hitRect = c.hers;
        EnfiniSword sword(c.x, c.y, c.heading, 0.0f);
        // Contact counts only at full alpha. Setting it by hand and calling the check directly
        // avoids the updates of the fade.
        sword.alpha = 1.0f;
        sword.CheckPlayerContact();
        EXPECT_EQ(Hit(), c.hit);
    }
    // The segment test alone counts the far blade on the edge's line as crossing.
    const Rectangle hers{142.0f, 240.0f, 148.0f, 246.0f};
    // 80 × sin(kPi) is only about 0.000007, less than a float near 240 can hold, so both ends lie
    // at y 240. The blade spans x 420 to 580, far right of her edge at 148.
    const float dx = 80.0f * std::cos(kPi), dy = 80.0f * std::sin(kPi);
    EXPECT_TRUE(RectHitsSegment(hers, Segment{500.0f + dx, 240.0f + dy, 500.0f - dx, 240.0f - dy}));
    EXPECT_FALSE(BladeHitsRect(hers, 500.0f + dx, 240.0f + dy, 500.0f - dx, 240.0f - dy));
}

TEST_F(Stage5SwordTest, AStraightSwordLivesSevenHundredAndTwentyOneUpdatesWhereverItIs) {
    auto sword = app->world->AddShared(new EnfiniSword(320.0f, 240.0f, kPi, 7.0f));
    EXPECT_EQ(sword->priority, 100);
    int updates = 0;
    // At speed 7 leftward it is far off the field long before its end, so the count shows that
    // leaving does not shorten its life.
    while (!sword->dead && updates < 2000) {
        sword->Update();
        ++updates;
    }
    EXPECT_EQ(updates, 721);
    EXPECT_EQ(CountInWorld<Coin>(), 0);
}

TEST_F(Stage5SwordTest, AHomingSwordFlyingOutBeyondItsReachGoesQuietlyOneComingBackStays) {
    // The limit lies between 117 and 119 beyond the 640 × 480 field: 640 + 119 = 759 on the right,
    // 480 + 119 = 599 below. A sword goes only if it is past the limit, heads farther out and is
    // in phase 2.
    const struct {
        const char* what;
        float x, y, heading;
        int phase;
        bool gone;
    } cases[] = {
        {"left, heading left", -119.0f, 240.0f, kPi, 2, true},
        {"left, heading back", -119.0f, 240.0f, 0.0f, 2, false},
        {"left, inside the reach", -117.0f, 240.0f, kPi, 2, false},
        {"right, heading right", 759.0f, 240.0f, 0.0f, 2, true},
        {"above, heading up", 320.0f, -119.0f, -kPi / 2.0f, 2, true},
        {"below, heading down", 320.0f, 599.0f, kPi / 2.0f, 2, true},
        {"below, heading along", 320.0f, 599.0f, kPi, 2, false},
        {"left, still aiming", -119.0f, 240.0f, kPi, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto sword = app->world->AddShared(new EnfiniSword3(c.x, c.y, c.heading, 0.0f, 0.1f));
        // Setting the phase skips braking and aiming, and with no speed the sword stays at the
        // place the case gives.
        sword->phase = c.phase;
        sword->Update();
        EXPECT_EQ(sword->dead, c.gone);
        EXPECT_FALSE(sword->dying);
        EXPECT_EQ(CountInWorld<Coin>(), 0);
        sword->Kill();
    }
}

TEST_F(Stage5SwordTest, AHomingSwordBrakesTurnsToHerAimsASecondAndShoots) {
    auto sword = app->world->AddShared(new EnfiniSword3(500.0f, 100.0f, 0.0f, 5.0f, 0.1f));
    int braked = 0, aimed = 0;
    for (int n = 1; n <= 200 && sword->phase != 2; ++n) {
        sword->Update();
        if (!braked && sword->phase == 1) braked = n;
        if (sword->phase == 2) aimed = n;
    }
    // Speed 5 less 0.1 an update takes 50 updates; rounding in the repeated subtraction may move
    // the end by one.
    EXPECT_GE(braked, 49);
    EXPECT_LE(braked, 51);
    EXPECT_EQ(aimed - braked, 60);
    EXPECT_EQ(sword->speed, 5.0f);
    // It points at her within a few degrees.
    const float bearing = currentPlayer->AngleFrom(sword->x, sword->y);
    // The remainder brings the difference into minus pi to pi, so headings a whole turn apart
    // count as equal. The tolerance of 0.1 is a little under six degrees.
    EXPECT_NEAR(std::remainder(sword->heading - bearing, 2.0f * kPi), 0.0f, 0.1f);
}

}  // namespace
