// The enemy factory as start-up fills it: every kind of the event maps by its id, built as the
// kind's own class with its size, hit rectangle, hit points, debris and first velocity.
#include "enemy/EnemyAlpha.hpp"
#include "enemy/EnemyBMajyo.hpp"
#include "enemy/EnemyBigRabit.hpp"
#include "enemy/EnemyBlueApple.hpp"
#include "enemy/EnemyGMajyo.hpp"
#include "enemy/EnemyPiyoko.hpp"
#include "enemy/EnemyPumpkin.hpp"
#include "enemy/EnemyRabit1.hpp"
#include "enemy/EnemyRabit2.hpp"
#include "enemy/EnemyRedApple.hpp"
#include "enemy/EnemyRedRabit1.hpp"
#include "enemy/EnemyRedRabit2.hpp"
#include "enemy/EnemyRedRabit3.hpp"
#include "enemy/SealBoll.hpp"
#include "enemy/VectorBall.hpp"
#include "tests/support/KindsFixture.hpp"

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace {

using KindsFactoryTest = KindsFixture;

// The table does two jobs. Each row is checked against a newly created object, and the ids
// collected on the way must equal the factory's whole list, in the same ascending order. A kind
// that is registered without a row here, or a row out of order, therefore fails the test.
TEST_F(KindsFactoryTest, EveryMapIdBuildsItsKind) {
    const struct {
        int id;
        std::type_index type;
        int width, height;
        RECT hit;
        int hp, debris;
        float vx, vy;
    } cases[] = {
        {1, typeid(EnemyRabit1), 32, 32, {-11, -11, 11, 11}, 1, 10, -10.0f / 3.0f, 0.0f},
        {2, typeid(EnemyPiyoko), 32, 32, {-11, -11, 11, 11}, 10, 10, -5.0f, 0.0f},
        {3, typeid(EnemyAlpha), 32, 32, {-11, -11, 11, 11}, 20, 10, -4.0f, -1.6f},
        {4, typeid(SealBoll), 86, 75, {-33, -27, 33, 27}, 900, 20, -1.666666f, 0.0f},
        {5, typeid(EnemyRedRabit1), 32, 32, {-11, -11, 11, 11}, 1, 10, -10.0f / 3.0f, 0.0f},
        {6, typeid(EnemyRedRabit2), 32, 32, {-11, -11, 11, 11}, 1, 10, -10.0f / 3.0f, 0.0f},
        {7, typeid(EnemyBigRabit), 64, 64, {-22, -22, 22, 22}, 180, 20, -2.1666f, 0.0f},
        {9, typeid(EnemyRabit2), 32, 32, {-11, -11, 11, 11}, 1, 10, -20.0f / 3.0f, 0.0f},
        {15, typeid(EnemyRedRabit3), 32, 32, {-11, -11, 11, 11}, 1, 10, -10.0f / 3.0f, 0.0f},
        {18, typeid(EnemyRedApple), 32, 32, {-11, -11, 11, 11}, 40, 10, 0.0f, 0.0f},
        {19, typeid(EnemyBlueApple), 32, 32, {-11, -11, 11, 11}, 40, 10, 0.0f, 0.0f},
        {21, typeid(VectorBall), 96, 96, {-38, -38, 38, 38}, 300, 30, 0.0f, 0.0f},
        {23, typeid(EnemyPumpkin), 32, 32, {-11, -11, 11, 11}, 20, 10, -2.0f, 0.0f},
        {28, typeid(EnemyBMajyo), 95, 81, {-42, -35, 42, 35}, 250, 20, -6.6666f, 0.0f},
        {29, typeid(EnemyGMajyo), 95, 81, {-42, -35, 42, 35}, 1100, 20, -3.33333f, 0.0f},
    };
    std::vector<int> ids;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ids.push_back(c.id);
        std::unique_ptr<ObjectBase> object(game->objectFactory.CreateObject(c.id));
        const auto* enemy = dynamic_cast<const EnemyBase*>(object.get());
        // Stops the test here on a null pointer or an object that is no EnemyBase, because the
        // checks below read through the pointer.
        ASSERT_NE(enemy, nullptr);
        // typeid of the dereferenced pointer gives the class the object was really built as, so a
        // kind registered under another kind's class fails even when all its numbers agree.
        EXPECT_EQ(std::type_index(typeid(*enemy)), c.type);
        EXPECT_EQ(enemy->width, c.width);
        EXPECT_EQ(enemy->height, c.height);
        EXPECT_EQ(enemy->hitRect.left, c.hit.left);
        EXPECT_EQ(enemy->hitRect.top, c.hit.top);
        EXPECT_EQ(enemy->hitRect.right, c.hit.right);
        EXPECT_EQ(enemy->hitRect.bottom, c.hit.bottom);
        EXPECT_EQ(enemy->hp, c.hp);
        EXPECT_EQ(enemy->debrisCount, c.debris);
        // Compared exactly, with no tolerance, so a row has to spell the velocity as the same
        // float: -10.0f / 3.0f for kind 1, but the rounded literal -1.666666f for kind 4.
        EXPECT_EQ(enemy->vx, c.vx);
        EXPECT_EQ(enemy->vy, c.vy);
        EXPECT_EQ(enemy->priority, 1000);
        EXPECT_EQ(enemy->updateLevel, 255);
        EXPECT_TRUE(enemy->IsEnemy());
        EXPECT_EQ(enemy->x, 0.0f);  // placing them is the stage's business
        EXPECT_EQ(enemy->y, 0.0f);
    }
    EXPECT_EQ(game->objectFactory.RegisteredIds(), ids);
    // No kind draws at construction.
    EXPECT_EQ(GameRandom::State(), 0u);
}

// There is no result to compare: the test passes when all three calls return for each registered
// id. Drawing both before and after the update covers a kind as it was spawned and after its first
// frame.
TEST_F(KindsFactoryTest, KindsDrawNothingWithoutTheBankOrAGraphicsObject) {
    for (int id : game->objectFactory.RegisteredIds()) {
        const boost::shared_ptr<EnemyBase> enemy = Spawn(id, 5);
        enemy->Draw();
        enemy->Update();
        enemy->Draw();
    }
    SUCCEED();
}

} // namespace
