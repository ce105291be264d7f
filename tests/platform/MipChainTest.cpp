/*
 * Checks the halving step of a mip chain on tiny grey pictures, small enough to work out by hand.
 * Each case builds its source and its expected result with the same helper, then compares size and
 * bytes.
 */
#include "platform/image/MipChain.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A picture whose pixels have the given values in all four channels, row by row.
platform::Pixels Grey(int width, int height, const std::vector<int>& values) {
    platform::Pixels pixels{width, height, {}};
    for (const int v : values) {
        pixels.rgba.insert(pixels.rgba.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                                               static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v)});
    }
    return pixels;
}

struct HalfCase {
    const char* what;
    int width, height;
    std::vector<int> values;
    int halfWidth, halfHeight;
    std::vector<int> half;
};

} // namespace

TEST(MipChain, EachPixelIsTheRoundedMeanOfItsBlock) {
    // A block has four pixels, or two when one side is already 1. The second block of the 4×2 case
    // sums to 401, and 100.25 rounds down to 100; the pair 0 and 1 has the mean 0.5 and rounds up
    // to 1.
    const HalfCase cases[] = {
        {"2×2 to one", 2, 2, {0, 1, 2, 3}, 1, 1, {2}},  // 6/4 rounds up
        {"4×2, two blocks", 4, 2, {0, 0, 100, 100, 0, 0, 100, 101}, 2, 1, {0, 100}},
        {"a column halves its height only", 1, 4, {10, 20, 30, 50}, 1, 2, {15, 40}},
        {"a row halves its width only", 4, 1, {255, 255, 0, 1}, 2, 1, {255, 1}},
        {"an odd width leaves its last column out", 3, 2, {0, 0, 90, 0, 0, 90}, 1, 1, {0}},
        {"one pixel stays one pixel", 1, 1, {77}, 1, 1, {77}},
    };
    for (const HalfCase& c : cases) {
        const platform::Pixels half = platform::HalfSize(Grey(c.width, c.height, c.values));
        EXPECT_EQ(half.width, c.halfWidth) << c.what;
        EXPECT_EQ(half.height, c.halfHeight) << c.what;
        EXPECT_EQ(half.rgba, Grey(c.halfWidth, c.halfHeight, c.half).rgba) << c.what;
    }
}
