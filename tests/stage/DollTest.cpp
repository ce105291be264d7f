// The Doll: its strength by difficulty, the parts it sheds, its three scripts, its commands and
// daggers, what it pays and how it ends.
#include "enemy/Coin.hpp"
#include "enemy/CoinL.hpp"
#include "enemy/CoinS.hpp"
#include "enemy/EnemyBullet.hpp"
#include "enemy/EnemyNormalBullet3.hpp"
#include "object/Explosion.hpp"
#include "stage/BossDeath.hpp"
#include "stage/stage1/Doll.hpp"
#include "stage/stage1/DollCommand.hpp"
#include "stage/stage1/DollParts.hpp"
#include "stage/WaitCommand.hpp"
#include "stage/stage1/WaitDagger.hpp"
#include "tests/stage/Stage1Fixture.hpp"

#include <boost/make_shared.hpp>

#include <cmath>

using namespace stage1test;

namespace {

class DollTest : public Stage1Fixture {
protected:
    // A Doll in the world and its registry, as its entry puts it there.
    Doll& EnterDoll() {
        // The fixture holds a share of its own, so the Doll outlives a Clear of the world until
        // the next EnterDoll replaces it.
        doll = boost::static_pointer_cast<Doll>(app->world->AddEnemy(new Doll));
        return *doll;
    }
    // A new Doll on an empty field at the given difficulty.
    Doll& EnterDollAt(int level) {
        app->world->Clear();
        // The level goes first: the Doll already has its full strength for that level when
        // EnterDoll returns, before any Act.
        SetLevel(level);
        return EnterDoll();
    }
    // The Doll's frames without the rest of the world.
    void Act(int frames) {
        for (int i = 0; i < frames; ++i) doll->Act();
    }
    std::vector<DollBase*> Parts() const {
        std::vector<DollBase*> parts;
        // The Doll is a DollBase too and has to be left out. The result is empty until the parts
        // are shed, and a pointer in it owns nothing.
        for (DollBase* p : InWorld<DollBase>())
            if (p != doll.get()) parts.push_back(p);
        return parts;
    }
    float Radius(const boost::weak_ptr<DollBase>& part) const {
        // Measures the part's offset from the Doll, not its position in the world. The part must
        // exist, so this is for use once partsSpawned is true.
        auto p = part.lock();
        return std::hypot(p->offsetX, p->offsetY);
    }

    boost::shared_ptr<Doll> doll;
};

TEST_F(DollTest, StrengthByDifficultyAndTheThreeQuarterAndHalfThresholds) {
    const int fullHp[] = {25000, 40000, 50000, 55000};
    PlaceHeroine(100.0f, 200.0f);
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        Doll& d = EnterDollAt(level);
        EXPECT_EQ(d.hp, fullHp[level]);
        EXPECT_EQ(d.maxHp, fullHp[level]);
        EXPECT_EQ(CurrentDoll, &d);

        // The first two thresholds include their own value and the quarter does not. At 25000, the
        // parts come at 18750 but not at 18751, the ring at 12500 but not at 12501, while 6250
        // still keeps the radius at 150 and only 6249 widens it to 200.
        d.hp = fullHp[level] * 3 / 4 + 1;
        Act(1);
        EXPECT_FALSE(d.partsSpawned);
        d.hp = fullHp[level] * 3 / 4;
        Act(1);
        EXPECT_TRUE(d.partsSpawned);

        d.hp = fullHp[level] / 2 + 1;
        Act(1);
        EXPECT_FALSE(d.ringStarted);
        d.hp = fullHp[level] / 2;
        Act(1);
        EXPECT_TRUE(d.ringStarted);
        EXPECT_FLOAT_EQ(Radius(d.head), 150.0f);

        d.hp = fullHp[level] / 4;
        Act(1);
        EXPECT_FLOAT_EQ(Radius(d.head), 150.0f);
        d.hp = fullHp[level] / 4 - 1;
        Act(1);
        EXPECT_FLOAT_EQ(Radius(d.head), 200.0f);
    }
}

TEST_F(DollTest, PartsComeInOrderBesideItWithTheirPrioritiesOutsideTheRegistry) {
    PlaceHeroine(100.0f, 200.0f);
    Doll& d = EnterDoll();
    // Puts the Doll at the height where its descent ends, so the places below are checked without
    // running the 425 frames.
    d.baseY = 240.0f;
    d.hp = d.maxHp * 3 / 4;
    Act(1);
    ASSERT_TRUE(d.partsSpawned);
    const std::vector<DollBase*> parts = Parts();
    ASSERT_EQ(parts.size(), 5u);
    struct Expect {
        const std::type_info& type;
        float dx, dy;
        int priority;
    } expect[] = {{typeid(DollHead), 0, -60, 999},
                  {typeid(DollArmL), -20, 0, 1001},
                  {typeid(DollArmR), 15, 0, 999},
                  {typeid(DollLegL), -20, 50, 1001},
                  {typeid(DollLegR), 15, 50, 1001}};
    // The table is matched by index, so it also fixes the order in which the parts enter the
    // world. typeid on the dereferenced pointer gives the part's real type, not DollBase.
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(typeid(*parts[i]), expect[i].type);
        EXPECT_FLOAT_EQ(parts[i]->x, d.x + expect[i].dx);
        EXPECT_FLOAT_EQ(parts[i]->y, d.y + expect[i].dy);
        EXPECT_EQ(parts[i]->priority, expect[i].priority);
        EXPECT_EQ(parts[i]->hp, 99999999);
        EXPECT_FALSE(app->world->enemies.Contains(parts[i]));
    }
    EXPECT_EQ(d.hitRect.top, -30);
    EXPECT_EQ(d.hitRect.bottom, 30);
    // The arms start their swing on the same frame; the head keeps its first place.
    auto head = d.head.lock();
    // The offset is already -70 although the head was placed 60 px above the Doll: on this frame a
    // part's position and its offset do not agree yet.
    EXPECT_FLOAT_EQ(head->offsetY, -70.0f);
    EXPECT_FLOAT_EQ(d.armL.lock()->offsetX, 10.0f * std::sin(0.01f));
}

TEST_F(DollTest, OneHitFromAboveThreeQuartersToHalfShedsThePartsBeforeTheRing) {
    PlaceHeroine(100.0f, 200.0f);
    Doll& d = EnterDoll();
    Act(3);
    // Takes off exactly what leaves half strength, so a single Act finds both thresholds passed.
    // The parts have to be shed first, because the ring sets their offsets.
    d.Damage(d.hp - d.maxHp / 2);
    Act(1);
    EXPECT_TRUE(d.partsSpawned);
    EXPECT_TRUE(d.ringStarted);
    ASSERT_EQ(Parts().size(), 5u);
    // The ring: the head at -pi/2, 150 px out; the next step is already taken.
    EXPECT_NEAR(d.head.lock()->offsetX, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(d.head.lock()->offsetY, -150.0f);
    EXPECT_FLOAT_EQ(d.ringAngle, -3.1415927f / 2.0f + 0.002f);
}

TEST_F(DollTest, HalfStrengthDeletesTheQueueAndTheQuarterKeepsIt) {
    PlaceHeroine(100.0f, 200.0f);
    Doll& d = EnterDoll();
    Act(425);  // the descent
    Act(1);    // script A fills the queue
    ASSERT_EQ(d.commandQueue.Size(), 7u);
    Act(10);
    d.hp = d.maxHp / 2;
    Act(1);
    // Script A's commands are gone; script B is queued the same frame and has not run.
    ASSERT_EQ(d.commandQueue.Size(), 5u);
    auto* wait = dynamic_cast<WaitCommand*>(&d.commandQueue.Front());
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->frames, 60);

    // B opens with its wait of 60, so 70 frames end 10 frames into the AllNormalCommand, which
    // lasts 241. The quarter is thus crossed in the middle of a command.
    Act(70);  // into B's AllNormalCommand
    ASSERT_NE(dynamic_cast<AllNormalCommand*>(&d.commandQueue.Front()), nullptr);
    const size_t queued = d.commandQueue.Size();
    d.hp = d.maxHp / 4 - 1;
    Act(1);
    EXPECT_EQ(d.commandQueue.Size(), queued);
    EXPECT_NE(dynamic_cast<AllNormalCommand*>(&d.commandQueue.Front()), nullptr);
    // B runs out (its AllNormal, a wait of 60, the star of 361 and a wait of 120), then C comes.
    while (!d.commandQueue.Empty()) Act(1);
    // The queue ran empty on the frame before, so this one is the refill frame: C is queued whole
    // and none of it has run. A has seven commands as well, so the size alone does not tell the
    // two scripts apart.
    Act(1);
    EXPECT_EQ(d.commandQueue.Size(), 7u);
    EXPECT_FLOAT_EQ(Radius(d.head), 200.0f);
}

TEST_F(DollTest, ItDescendsIn425FramesThenScriptAFollows) {
    PlaceHeroine(100.0f, 200.0f);
    Doll& d = EnterDoll();
    Act(424);
    EXPECT_LT(d.baseY, 240.0f);
    // The descent is itself a command, the only one queued. Its last update on frame 425 empties
    // the queue, and script A comes with the refill on frame 426.
    EXPECT_EQ(d.commandQueue.Size(), 1u);
    Act(1);
    EXPECT_GE(d.baseY, 240.0f);
    EXPECT_TRUE(d.commandQueue.Empty());
    Act(1);
    EXPECT_EQ(d.commandQueue.Size(), 7u);
}

// One command run on its own with the Doll standing still, counting what it fires.
class DollCommandTest : public DollTest {
protected:
    void SetUp() override {
        DollTest::SetUp();
        PlaceHeroine(100.0f, 200.0f);
    }
    // Frames until the command is done (at most `limit`).
    int RunUntilDone(Command& c, int limit = 2000) {
        // Counts from 1 and looks at done after the update, so a command that finishes at once
        // gives 1. A command still running at the limit gives -1, which fails the comparison
        // instead of hanging the test.
        for (int frame = 1; frame <= limit; ++frame) {
            c.Update();
            if (c.done) return frame;
        }
        return -1;
    }
    // Computed afresh on each call, so it matches the angle a command fired at only while neither
    // the Doll nor the heroine has moved since.
    float Aim() const { return doll->AngleToPlayer(); }
};

TEST_F(DollCommandTest, SpreadsFireByDifficultyForTheirWhole241Frames) {
    const int bullets[] = {48, 80, 241, 241};
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        EnterDollAt(level);
        // Built on the stack and driven by hand. It must not be appended to a queue, which deletes
        // the commands it holds.
        SpreadCommand spread(*doll);
        // The spray draws from a generator of its own. Equal states before and after show that it
        // takes nothing from the shared one, where an extra draw would shift every later random
        // result.
        const std::uint32_t shared = GameRandom::State();
        EXPECT_EQ(RunUntilDone(spread), 241);
        EXPECT_EQ(CountExactly<EnemyBullet>(), bullets[level]);
        EXPECT_EQ(GameRandom::State(), shared);
    }
}

TEST_F(DollCommandTest, EverySprayRepeatsFromItsOwnSeed) {
    SetLevel(2);
    Doll& d = EnterDoll();
    auto spray = [&] {
        // Drops the bullets of the spray before, so the two lists compare from their first bullet.
        // The Doll goes from the world too but lives on through the fixture's pointer.
        app->world->Clear();
        SpreadCommand spread(*doll);
        RunUntilDone(spread);
        std::vector<std::pair<float, float>> v;
        for (EnemyBullet* b : InWorld<EnemyBullet>()) v.emplace_back(b->vx, b->vy);
        return v;
    };
    const auto first = spray();
    EXPECT_EQ(first, spray());
    // r1 turns the aim, r2 sets the speed.
    SeededRandom seed(12345678);
    // The order of the two draws matters. The first turns the aim by -1.00 to +0.99 rad, so a
    // remainder of 150 gives +0.5; the second gives a speed from 2.00 to 2.99.
    const int r1 = seed.Next();
    const int r2 = seed.Next();
    const float angle = Aim() + static_cast<float>(r1 % 200) * 0.01f - 1.0f;
    const float speed = static_cast<float>(r2 % 100) * 0.01f + 2.0f;
    ASSERT_FALSE(first.empty());
    EXPECT_FLOAT_EQ(first[0].first, speed * std::cos(angle));
    EXPECT_FLOAT_EQ(first[0].second, speed * std::sin(angle));
    EXPECT_FLOAT_EQ(InWorld<EnemyBullet>()[0]->x, d.x - 20.0f);
}

TEST_F(DollCommandTest, DaggersFanAboutTheAimOneEverySecondFrame) {
    const int daggers[] = {4, 7, 10, 11};
    for (int level = 0; level < 4; ++level) {
        for (bool clockwise : {true, false}) {
            SCOPED_TRACE(testing::Message() << level << (clockwise ? " clockwise" : " back"));
            Doll& d = EnterDollAt(level);
            DaggerCommand fan(d, clockwise);
            // The first update places nothing and the second places a dagger. Four daggers take 8
            // updates in all, which leaves 7, or 2 * 4 - 1, for RunUntilDone.
            fan.Update();
            EXPECT_TRUE(InWorld<WaitDagger>().empty());
            EXPECT_EQ(RunUntilDone(fan), 2 * daggers[level] - 1);
            const std::vector<WaitDagger*> placed = InWorld<WaitDagger>();
            ASSERT_EQ(placed.size(), static_cast<size_t>(daggers[level]));
            const float n = static_cast<float>(daggers[level] - 1);
            for (size_t k = 0; k < placed.size(); ++k) {
                // With four daggers n is 3, so the clockwise fan stands at -0.375, -0.125, 0.125
                // and 0.375 rad from the aim. The other direction places the same angles in
                // reverse order.
                const float step = static_cast<float>(k) * 0.25f;
                const float angle = clockwise ? Aim() - n * 0.125f + step : Aim() + n * 0.125f - step;
                EXPECT_FLOAT_EQ(placed[k]->angle, angle);
                EXPECT_FLOAT_EQ(placed[k]->x, d.x - 20.0f + 100.0f * std::cos(angle));
                EXPECT_FLOAT_EQ(placed[k]->y, d.y - 20.0f + 100.0f * std::sin(angle));
                EXPECT_TRUE(app->world->enemies.Contains(placed[k]));
            }
        }
    }
}

TEST_F(DollCommandTest, PartVolleysStarsAndWideFansByDifficulty) {
    struct Row {
        int allNormal, penta, wideBullets;
    } rows[] = {{10, 90, 44}, {20, 180, 55}, {30, 200, 77}, {40, 225, 99}};
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        Doll& d = EnterDollAt(level);
        d.hp = d.maxHp / 2;
        d.Act();  // parts and ring
        // Counted after the Act, so that nothing fired before the commands gets into the totals.
        // The world is never updated here, so the bullets pile up and each later check subtracts
        // the earlier ones.
        const int before = CountExactly<EnemyBullet>();
        AllNormalCommand volleys(d);
        EXPECT_EQ(RunUntilDone(volleys), 241);
        EXPECT_EQ(CountExactly<EnemyBullet>() - before, rows[level].allNormal);
        PentaShotCommand star(d);
        EXPECT_EQ(RunUntilDone(star), 361);
        EXPECT_EQ(CountExactly<EnemyBullet>() - before - rows[level].allNormal, rows[level].penta);
        WideCommand wide(d);
        EXPECT_EQ(RunUntilDone(wide), 330);
        // At level 1 a fan is five bullets, the first within 30 updates; 55 bullets over 330
        // updates make 11 such fans.
        EXPECT_EQ(CountExactly<EnemyNormalBullet3>(), rows[level].wideBullets);
    }
}

TEST_F(DollCommandTest, AWideFanSpreadsTwoTenthsApartAboutTheAimAt210PxPerSecond) {
    SetLevel(1);
    Doll& d = EnterDoll();
    WideCommand wide(d);
    for (int i = 0; i < 30; ++i) wide.Update();
    const std::vector<EnemyNormalBullet3*> fan = InWorld<EnemyNormalBullet3>();
    ASSERT_EQ(fan.size(), 5u);
    for (size_t i = 0; i < fan.size(); ++i) {
        // Five bullets lie evenly about the aim, at -0.4, -0.2, 0, 0.2 and 0.4 rad.
        const float a = Aim() - 4.0f * 0.1f + 0.2f * static_cast<float>(i);
        EXPECT_FLOAT_EQ(fan[i]->vx, 210.0f * std::cos(a));
        EXPECT_FLOAT_EQ(fan[i]->vy, 210.0f * std::sin(a));
        EXPECT_FLOAT_EQ(fan[i]->x, d.x - 20.0f);
    }
}

TEST_F(DollCommandTest, TheStarRunsFromEachPartToTheOneTwoPlacesOn) {
    Doll& d = EnterDoll();
    d.hp = d.maxHp / 2;
    for (int i = 0; i < 60; ++i) {
        d.Act();
        // The parts have to act as well, since the Doll sets their offsets but the shots start
        // from their positions. Parts() is called anew on each frame because there are none before
        // the first Act.
        for (DollBase* part : Parts()) part->Act();
    }
    const size_t before = InWorld<EnemyBullet>().size();
    d.ShootPentagram();
    const std::vector<EnemyBullet*> all = InWorld<EnemyBullet>();
    ASSERT_EQ(all.size(), before + 5);
    // Around the ring the parts stand as head, right arm, right leg, left leg, left arm. Steps of
    // two places from the head visit all five and come back: 0, 2, 4, 1, 3, 0.
    const boost::weak_ptr<DollBase> star[][2] = {
        {d.head, d.legR}, {d.legR, d.armL}, {d.armL, d.armR}, {d.armR, d.legL}, {d.legL, d.head}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto from = star[i][0].lock(), to = star[i][1].lock();
        // New bullets join the end of the list, so the star's five start at index before, in the
        // order they were fired.
        const EnemyBullet& shot = *all[before + i];
        const float a = std::atan2(to->y - from->y, to->x - from->x);
        EXPECT_FLOAT_EQ(shot.x, from->x);
        EXPECT_FLOAT_EQ(shot.y, from->y);
        EXPECT_FLOAT_EQ(shot.vx, 4.0f * std::cos(a));
        EXPECT_FLOAT_EQ(shot.vy, 4.0f * std::sin(a));
    }
}

TEST_F(DollTest, DaggersWaitTwentyFourFramesAndOneShotDownEarlyPaysNothing) {
    PlaceHeroine(100.0f, 200.0f);
    auto dagger = app->world->AddEnemy(new WaitDagger(300.0f, 200.0f, 0.0f));
    for (int i = 0; i < 24; ++i) dagger->Update();
    EXPECT_FLOAT_EQ(dagger->x, 300.0f);
    // The 25th update is the first to move it, by 0.1 px, along x alone because its angle is 0.
    dagger->Update();
    EXPECT_FLOAT_EQ(dagger->x, 300.1f);

    auto early = app->world->AddEnemy(new WaitDagger(300.0f, 300.0f, 0.0f));
    early->Update();
    // Read before the hit, so a payment made by Damage or by the Update after it would show.
    const std::uint32_t score = app->status->score;
    early->Damage(150);
    early->Update();
    EXPECT_TRUE(early->dead);
    EXPECT_EQ(app->status->score, score);
    EXPECT_EQ(InWorld<Coin>().size(), 0u);
    EXPECT_EQ(InWorld<Explosion>().size(), 1u);
}

TEST_F(DollTest, ItPaysThirtyFiveThousandFallsForOneHundredEightyFramesAndItsPartsForOneHundredTwenty) {
    PlaceHeroine(100.0f, 200.0f);
    Doll& d = EnterDoll();
    d.hp = d.maxHp * 3 / 4;
    d.Act();
    // Has to be taken after the Act that sheds the parts; an empty list would let every loop over
    // it pass without checking anything.
    const std::vector<DollBase*> parts = Parts();
    app->status->score = 0;
    d.Damage(d.hp);
    EXPECT_EQ(app->status->score, 35000u);
    EXPECT_EQ(CountExactly<CoinL>(), 225);
    EXPECT_EQ(CountExactly<CoinS>(), 5 * 16);
    for (DollBase* part : parts) EXPECT_TRUE(part->dying);
    // The Doll is already dying, so a second call must not pay again.
    d.DieOnce();
    EXPECT_EQ(app->status->score, 35000u);

    // 119 updates for the Doll and each part, called directly and not through the world. The
    // parts' next one is their 120th and ends them.
    for (int frame = 1; frame < 120; ++frame) {
        for (DollBase* part : parts) part->Update();
        d.Update();
    }
    for (DollBase* part : parts) EXPECT_FALSE(part->dead);
    for (DollBase* part : parts) part->Update();
    for (DollBase* part : parts) EXPECT_TRUE(part->dead);
    // 60 more updates bring the Doll to 179, one short of its end.
    for (int frame = 120; frame < 180; ++frame) d.Update();
    EXPECT_FALSE(d.dead);
    d.Update();
    EXPECT_TRUE(d.dead);
}

TEST_F(DollTest, TheBurstDrawsByEffectLevel) {
    const int draws[] = {9, 817, 1225};
    for (int effect = 0; effect < 3; ++effect) {
        app->settings->Effect = effect;
        Doll& d = EnterDoll();
        const std::uint32_t before = GameRandom::State();
        BossBurst(d);
        // The exact number of draws is fixed because they come from the shared generator: one more
        // or one fewer changes every random result that follows.
        EXPECT_EQ(DrawsBetween(before, GameRandom::State()), draws[effect]) << effect;
        EXPECT_FALSE(d.dead);
    }
}

TEST_F(DollTest, PartsNeverTouchTheHeroineAndABombDoesNotEndThem) {
    Doll& d = EnterDoll();
    d.hp = d.maxHp * 3 / 4;
    d.Act();
    PlayerBase& her = PlaceHeroine(0.0f, 0.0f);
    for (DollBase* part : Parts()) {
        // Brings the heroine onto the part. The same offsets from the Doll do make her fall at the
        // end of the test, which shows that the distance is close enough for a contact.
        her.x = part->x - 45.0f;
        her.y = part->y - 38.0f;
        part->CheckPlayerContact();
        EXPECT_FALSE(her.falling);
        // A part starts with 99999999 hp, so this hit hardly dents it. Parts start dying when the
        // Doll is beaten.
        part->Damage(100000);
        EXPECT_FALSE(part->dying);
    }
    // The Doll itself does touch her.
    her.x = d.x - 45.0f;
    her.y = d.y - 38.0f;
    d.CheckPlayerContact();
    EXPECT_TRUE(her.falling);
}

}  // namespace
