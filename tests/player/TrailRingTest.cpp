// The lasers' ring of points: the order of the points through every way they come and go, across
// the wrap of the storage and through its growth.
#include "player/TrailRing.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Contents(const TrailRing<int>& ring) { return {ring.begin(), ring.end()}; }

TEST(TrailRing, ShiftingBackRepeatsTheFrontAndDropsTheLastWithoutGrowing) {
    TrailRing<int> ring(4, 0);
    // Written by hand from the front: 1 2 3 4, then shifted as a homing laser's trail is.
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i + 1);
    const std::vector<std::vector<int>> after = {{1, 1, 2, 3}, {1, 1, 1, 2}, {1, 1, 1, 1}};
    for (const std::vector<int>& expected : after) {
        ring.shift_back();
        EXPECT_EQ(Contents(ring), expected);
    }
    // The head moves on between shifts, as the laser's does: each shift drags its track along.
    for (int head = 10; head < 16; ++head) {
        ring.shift_back();
        ring.front() = head;
    }
    EXPECT_EQ(Contents(ring), (std::vector<int>{15, 14, 13, 12}));
    EXPECT_EQ(ring.back(), 12);
    EXPECT_EQ(ring.capacity(), 4u);
}

TEST(TrailRing, KeepsEveryPointInOrderThroughTheWrapAndThroughGrowth) {
    TrailRing<int> ring;
    ring.reserve(5);
    std::vector<int> expected;  // front first
    // Past the wrap of the five slots, then past their end: the ring grows, twice.
    for (int point = 0; point < 23; ++point) {
        ring.push_front(point);
        expected.insert(expected.begin(), point);
        ASSERT_EQ(Contents(ring), expected) << "after " << point;
        if (point % 4 == 3) {  // now and then one ages out at the back
            ring.pop_back();
            expected.pop_back();
        }
    }
    EXPECT_EQ(ring.capacity(), 20u);
    ring.truncate(7);
    expected.resize(7);
    EXPECT_EQ(Contents(ring), expected);
    ring.truncate(9);  // never lengthens
    EXPECT_EQ(ring.size(), 7u);
    const TrailRing<int> copy = ring;
    ring.front() = -1;
    EXPECT_EQ(Contents(copy), expected);
    ring.truncate(0);
    EXPECT_TRUE(ring.empty());
}

}  // namespace
