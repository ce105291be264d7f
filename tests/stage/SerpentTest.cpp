// The serpent of stage 3: how it is built and enters, how its segments pass hits on to the head,
// its script, and its death: the coins, the order in which the parts burst, the clear, and
// segments that outlive the head.
#include "enemy/CoinL.hpp"
#include "enemy/EnemyBullet.hpp"
#include "object/EffectHit.hpp"
#include "stage/stage3/SerpentCommand.hpp"
#include "tests/stage/Stage3Fixture.hpp"

#include <boost/weak_ptr.hpp>

#include <cmath>
#include <map>
#include <typeinfo>

using namespace stage3test;

namespace {

constexpr float kPi = 3.1415927f;

class SerpentTest : public Stage3Fixture {
protected:
    void TearDown() override {
        StageFixture::TearDown();
        currentPlayer = nullptr;
        heroine.reset();
    }

    // A stand-in heroine at (x, y) as the current one, outside the world list.
    void PlaceHeroine(float x, float y) {
        heroine = std::make_unique<PlayerBase>();
        heroine->x = x;
        heroine->y = y;
        currentPlayer = heroine.get();
    }

    // Weak references to the parts in the world, by part.
    std::map<const SerpentBase*, boost::weak_ptr<ObjectBase>> Watch() const {
        std::map<const SerpentBase*, boost::weak_ptr<ObjectBase>> refs;
        for (const auto& object : app->world->objects)
            if (auto* part = dynamic_cast<SerpentBase*>(object.get())) refs[part] = object;
        return refs;
    }

    std::unique_ptr<PlayerBase> heroine;
};

TEST_F(SerpentTest, IsBuiltWithItsScalesPrioritiesAndDelaysAndEntersBehindTwentyOneRegisteredSegments) {
    Stage3Screen& stage = PlayingStage();
    Serpent& head = *static_cast<Serpent*>(stage.parkedBoss.get());
    EXPECT_EQ(CurrentSerpent, &head);
    EXPECT_EQ(head.hp, 20000);
    EXPECT_EQ(head.x, 1024.0f);
    EXPECT_EQ(head.y, 560.0f);
    ASSERT_EQ(head.segments.size(), 42u);
    ASSERT_EQ(head.historyX.size(), 81u);
    EXPECT_EQ(head.historyX.back(), 740.0f);
    EXPECT_EQ(head.historyY.front(), 480.0f);
    for (std::size_t i = 0; i < 41; ++i) {
        SCOPED_TRACE(i);
        auto* body = dynamic_cast<Body*>(head.segments[i]);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->scale, i == 0 ? 0.9f : i == 40 ? 0.83f : 1.0f);
        EXPECT_EQ(body->priority, 1001 + static_cast<int>(i));
        EXPECT_EQ(body->deathDelay, i == 0 ? 121 : i == 40 ? 161 : 121 + static_cast<int>(i));
        EXPECT_EQ(body->leader, i == 0 ? static_cast<SerpentBase*>(&head) : head.segments[i - 1]);
        EXPECT_EQ(body->x, body->leader->x + 18.0f);
        EXPECT_EQ(body->hp, 999999999);
    }
    auto* tail = dynamic_cast<Tail*>(head.segments[41]);
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(tail->priority, 1042);
    EXPECT_EQ(tail->deathDelay, 0);
    ASSERT_NE(head.fin, nullptr);
    EXPECT_EQ(head.fin->anchor, head.segments[2]);
    EXPECT_EQ(head.fin->priority, 1004);
    EXPECT_EQ(head.fin->deathDelay, 122);

    EnterSerpent(stage);
    std::vector<const EnemyBase*> registered;
    for (const auto& [serial, entry] : app->world->enemies) registered.push_back(entry.enemy);
    ASSERT_EQ(registered.size(), 22u);
    for (std::size_t i = 0; i < 21; ++i) EXPECT_EQ(registered[i], head.segments[2 * i]);
    EXPECT_EQ(registered.back(), &head);
    EXPECT_EQ(Linked<SerpentBase>().size(), 44u);
    for (const SerpentBase* part : Linked<SerpentBase>()) EXPECT_FALSE(part->IsEnemy());
    // By priority the tail runs first and the head last.
    app->world->Sort();
    const std::vector<SerpentBase*> order = Linked<SerpentBase>();
    EXPECT_EQ(order.front(), tail);
    EXPECT_EQ(order.back(), &head);
}

TEST_F(SerpentTest, ASegmentPassesHitsOnToTheHeadReducedAndStillShowsTheHit) {
    Stage3Screen& stage = PlayingStage();
    Serpent& head = EnterSerpent(stage);
    SerpentBase& segment = *head.segments[4];
    const struct {
        const char* what;
        std::int32_t headHp;
        bool byShot;
        std::int32_t amount;
        std::int32_t taken;
    } cases[] = {
        {"a shot of 12", 1000, true, 12, 0},
        {"a shot of 13", 1000, true, 13, 1},
        {"a shot of 130", 1000, true, 130, 10},
        {"plain damage of 25", 1000, false, 25, 3},
        {"plain damage of 9", 1000, false, 9, 1},
        {"a head at 0", 0, true, 1300, 0},
        {"a head at 0, plain", 0, false, 1300, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        head.hp = c.headHp;
        const std::size_t flashes = Linked<EffectHit>().size();
        if (c.byShot) {
            EXPECT_EQ(segment.DamageByShot(c.amount, segment.x + 30.0f, segment.y), 1);
            EXPECT_EQ(Linked<EffectHit>().size(), flashes + 1);
        } else {
            segment.Damage(c.amount);
        }
        EXPECT_EQ(head.hp, c.headHp - c.taken);
        EXPECT_EQ(segment.hp, 999999999);
        EXPECT_FALSE(head.dying);
    }
}

// Touching any segment is a miss; the fin, whose rectangle is never given, touches nothing.
TEST_F(SerpentTest, TheFinNeverTouchesTheHeroineWhileEverySegmentAndTheHeadDo) {
    Stage3Screen& stage = PlayingStage();
    Serpent& head = EnterSerpent(stage);
    std::vector<SerpentBase*> parts = head.segments;
    parts.push_back(&head);
    parts.push_back(head.fin);
    for (SerpentBase* part : parts) {
        // Her hit rectangle centred on the part, so a rectangle of no size would lie inside it.
        PlaceHeroine(part->x - 45.0f, part->y - 43.0f);
        part->CheckPlayerContact();
        EXPECT_EQ(heroine->falling, part != head.fin) << typeid(*part).name();
    }
}

TEST_F(SerpentTest, WeavesInUntilTheLeftEdgeThenRefillsOnTheNextFrameWithoutRunningACommand) {
    PlaceHeroine(100.0f, 240.0f);
    Serpent head;
    int frames = 0;
    while (head.x > 0.0f && frames < 2000) {
        head.Act();
        ++frames;
        EXPECT_LE(head.y, 560.0f + 129.0f);
    }
    EXPECT_NEAR(frames, 513, 3);
    EXPECT_TRUE(head.commandQueue.Empty());
    const float x = head.x, y = head.y;
    head.Act();
    EXPECT_EQ(head.commandQueue.Size(), 4u);
    EXPECT_EQ(head.x, x);
    EXPECT_EQ(head.y, y);
    // The cycle: to a point, chase with bullets, to a point, chase with needles; each point drawn
    // y first from the serpent's own generator, six draws in all.
    SeededRandom random(12345678);
    float points[3][2];
    for (auto& point : points) {
        const int yDraw = random.Next();
        point[1] = static_cast<float>(100 + yDraw % 580);
        const int xDraw = random.Next();
        point[0] = static_cast<float>(100 + xDraw % 640);
    }
    auto* first = dynamic_cast<TargetMoveCommand*>(&head.commandQueue.Front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->targetX, points[0][0]);
    EXPECT_EQ(first->targetY, points[0][1]);
    EXPECT_EQ(head.random.Next(), random.Next());
    // The hit square follows the mouth, its offsets truncated.
    const float a = head.angle + kPi - 0.3f;
    EXPECT_EQ(head.hitRect.left, static_cast<std::int32_t>(20.0f * std::cos(a)) - 32);
    EXPECT_EQ(head.hitRect.bottom, static_cast<std::int32_t>(20.0f * std::sin(a)) + 32);
}

TEST_F(SerpentTest, ASteeringStepTurnsAtMostThreeHundredthsOfTheClampAndSwimsThreePixels) {
    Serpent head;
    head.x = 300.0f;
    head.y = 200.0f;
    const struct {
        float targetX, targetY;
        float turn;  // of the heading
    } cases[] = {
        {400.0f, 200.0f, 0.0f},          // ahead: straight on
        {300.0f, 300.0f, kPi / 2 * 0.03f},  // a quarter turn to the right, a step of it
        {200.0f, 201.0f, 0.075f},        // almost behind: the clamp
        {300.0f, 100.0f, -kPi / 2 * 0.03f},
    };
    for (const auto& c : cases) {
        head.x = 300.0f;
        head.y = 200.0f;
        head.angle = kPi;  // heading 0: to the right
        const float heading = head.SteerToward(c.targetX, c.targetY);
        EXPECT_NEAR(heading, c.turn, 1e-4f);
        EXPECT_NEAR(std::hypot(head.x - 300.0f, head.y - 200.0f), 3.0f, 1e-4f);
        EXPECT_FLOAT_EQ(head.angle, heading + kPi);
    }
}

TEST_F(SerpentTest, AChaseAfterAnUnreachableHeroineEndsAfter181UpdatesFiringEveryTenthFrame) {
    Stage3Screen& stage = PlayingStage();
    Serpent& head = EnterSerpent(stage);
    PlaceHeroine(5000.0f, 5000.0f);
    MeShotCommand chase(head, 100.0f, 100.0f);
    const std::size_t bullets = Linked<EnemyBullet>().size();
    int updates = 0;
    while (!chase.done && updates < 1000) {
        chase.Update();
        ++updates;
    }
    EXPECT_EQ(updates, 181);
    EXPECT_EQ(chase.targetX, 5000.0f + static_cast<float>(currentPlayer->centerOffsetX));
    EXPECT_EQ(head.jawTarget, -0.5f);
    EXPECT_EQ(Linked<EnemyBullet>().size() - bullets, 18u);  // Normal: every 10 frames
}

// The whole death through the stage's own frames, with the Coin setting off.
TEST_F(SerpentTest, DiesIntoThirtyCoinsAndBurstsTailFirstThenHeadToTailAndClearsOnTheHeadsFrame120) {
    app->settings->Coin = 0;
    Stage3Screen& stage = PlayingStage();
    Serpent& head = EnterSerpent(stage);
    for (int i = 0; i < 5; ++i) Step();
    const auto refs = Watch();
    const std::vector<SerpentBase*> segments = head.segments;
    const Fin* fin = head.fin;
    const std::size_t coins = Linked<CoinL>().size();
    const std::uint32_t score = app->status->score;
    head.Damage(head.hp);
    EXPECT_TRUE(head.dying);
    EXPECT_EQ(Linked<CoinL>().size() - coins, 30u);
    EXPECT_EQ(app->status->score - score, 40000u);
    for (const SerpentBase* part : segments) EXPECT_TRUE(part->dying);
    EXPECT_TRUE(fin->dying);

    std::map<const SerpentBase*, int> burst;  // the frame each part was gone
    int clearFrame = 0;
    for (int frame = 1; frame <= 200; ++frame) {
        const bool headThere = !refs.at(&head).expired();
        const int headFrame = headThere ? head.deathFrame : -1;
        Step();
        if (!clearFrame && stage.clearState != 0) {
            clearFrame = frame;
            ASSERT_TRUE(headThere);
            EXPECT_EQ(head.deathFrame, 120);
            EXPECT_EQ(headFrame, 119);
        }
        for (const auto& [part, ref] : refs) {
            const boost::shared_ptr<ObjectBase> alive = ref.lock();
            if (!burst.count(part) && (!alive || alive->dead)) burst[part] = frame;
        }
    }
    EXPECT_EQ(clearFrame, 120);
    EXPECT_EQ(burst.at(segments[41]), 1);  // the tail, at once
    EXPECT_EQ(burst.at(&head), 120);
    for (std::size_t i = 0; i < 41; ++i) EXPECT_EQ(burst.at(segments[i]), i == 40 ? 161 : 121 + static_cast<int>(i)) << i;
    EXPECT_EQ(burst.at(fin), burst.at(segments[1]));
}

// The head is freed on its frame 120; the bodies fall on for up to 41 frames with their hit
// points, and whatever hits them then reaches nothing.
TEST_F(SerpentTest, HitsOnAFallingSegmentAfterTheHeadIsFreedChangeNothing) {
    Stage3Screen& stage = PlayingStage();
    Serpent& head = EnterSerpent(stage);
    Step();
    const auto refs = Watch();
    const boost::weak_ptr<ObjectBase> headRef = refs.at(&head);
    Body* last = dynamic_cast<Body*>(head.segments[40]);
    const boost::weak_ptr<ObjectBase> lastRef = refs.at(last);
    head.Damage(head.hp);
    while (!headRef.expired() && stage.clearState < 5) Step();
    ASSERT_TRUE(headRef.expired());
    ASSERT_FALSE(lastRef.expired());
    EXPECT_EQ(CurrentSerpent, nullptr);
    const std::uint32_t score = app->status->score;
    last->Damage(1400);
    EXPECT_EQ(last->DamageByShot(500, last->x, last->y), 1);
    EXPECT_EQ(last->hp, 999999999);
    EXPECT_EQ(app->status->score, score);
}

// A stage that ends before its boss event leaves its serpent parked: the head goes with the stage
// and takes its segments along (the leak check sees it).
TEST_F(SerpentTest, AStageDeletedBeforeItsBossEventFreesTheWholeSerpent) {
    BuildStage();
    ASSERT_NE(CurrentSerpent, nullptr);
    EXPECT_TRUE(Linked<SerpentBase>().empty());
    app->screen.reset();
    EXPECT_EQ(CurrentSerpent, nullptr);
}

}  // namespace
