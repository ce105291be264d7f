/*
 * Checks the factory that makes objects by id, and CreateMapEnemy, which makes enemies for the map
 * through it. The factory itself throws on an unknown id, while CreateMapEnemy logs the id,
 * returns null and lets the caller go on. Small local types show through the counter built which
 * constructor or destructor ran.
 */
#include "app/Factories.hpp"
#include "core/Log.hpp"
#include "enemy/EnemyBase.hpp"
#include "enemy/MapEnemy.hpp"
#include "object/ObjectBase.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// First adds 1 and Second adds 100 when made, so the total tells which was built; Scenery adds 1
// when destroyed.
int built = 0;
struct First : ObjectBase { First() { ++built; } };
struct Second : ObjectBase { Second() { built += 100; } };
struct Walker : EnemyBase { void Act() override {} };
struct Scenery : ObjectBase { ~Scenery() override { ++built; } };

TEST(Factories, FirstRegistrationStaysAndUnknownIdsRaiseTheFactorysError) {
    ObjectFactory factory;
    EXPECT_TRUE(factory.Register(7, &CreateEnemy<First>));
    // The refused registration must leave First in place, which the count of 1 below proves.
    EXPECT_FALSE(factory.Register(7, &CreateEnemy<Second>));
    built = 0;
    delete factory.CreateObject(7);
    EXPECT_EQ(built, 1);
    try {
        factory.CreateObject(8);
        FAIL() << "an unknown id must not create anything";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Unknown Type");
    }
}

TEST(Factories, AMapCellOfAnUnknownKindOrOfNoEnemyIsSkippedAndLoggedOncePerId) {
    testsupport::TempDir dir;
    ObjectFactory factory;
    factory.Register(1, &CreateEnemy<Walker>);
    factory.Register(2, &CreateEnemy<Scenery>);
    EnemyBase* known = CreateMapEnemy(factory, 1);
    EXPECT_NE(dynamic_cast<Walker*>(known), nullptr);
    delete known;
    EXPECT_EQ(CreateMapEnemy(factory, 99), nullptr);
    EXPECT_EQ(CreateMapEnemy(factory, 99), nullptr);
    // Set to 0 just before the call, so the 1 can only come from Scenery's destructor.
    built = 0;
    EXPECT_EQ(CreateMapEnemy(factory, 2), nullptr);
    EXPECT_EQ(built, 1) << "what is not an enemy is deleted";
    EXPECT_EQ(CreateMapEnemy(factory, 98), nullptr);
    // One line for each id, in the order they were first met, though 99 was asked for twice.
    EXPECT_EQ(dir.Read("log.txt"), "unknown enemy id 99 in the map: skipped\n"
                                   "unknown enemy id 2 in the map: skipped\n"
                                   "unknown enemy id 98 in the map: skipped\n");
}

} // namespace
