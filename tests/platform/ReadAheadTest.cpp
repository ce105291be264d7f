/*
 * Checks that pictures decoded ahead on a thread come out exactly as a direct decode would give
 * them. The fixture writes three good files and names one that does not exist, and its helper
 * compares both routes in result, size, pixels and error text. The tests vary the order of taking
 * and end the object while work is still pending.
 */
#include "platform/image/ImageDecoder.hpp"
#include "platform/image/ReadAhead.hpp"
#include "tests/support/ImageFiles.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

class PictureReadAheadTest : public testing::Test {
protected:
    // Three pictures of different sizes and colours, and a name with no file behind it.
    PictureReadAheadTest()
        : files{dir.Write("a.tga", testimage::Tga32(2, 3, testimage::Solid(2, 3, 10, 20, 30))),
                dir.Write("b.tga", testimage::Tga32(5, 1, testimage::Solid(5, 1, 40, 50, 60, 70))),
                dir.File("missing.tga"),
                dir.Write("c.tga", testimage::Tga32(4, 4, testimage::Solid(4, 4, 1, 2, 3)))} {}

    // Takes `file` and checks that it gives what decoding it now gives.
    void ExpectAsDecoded(platform::PictureReadAhead& ahead, const std::string& file) {
        platform::Pixels early, now;
        std::string earlyError, nowError;
        // No value means the file is not on offer; false means it was tried and failed. The
        // missing file must give false with the same error text, not an empty result.
        const std::optional<bool> taken = ahead.Take(file, early, earlyError);
        ASSERT_TRUE(taken.has_value()) << file;
        EXPECT_EQ(*taken, platform::DecodeImageFile(file, now, nowError)) << file;
        EXPECT_EQ(early.width, now.width) << file;
        EXPECT_EQ(early.height, now.height) << file;
        EXPECT_EQ(early.rgba, now.rgba) << file;
        EXPECT_EQ(earlyError, nowError) << file;
    }

    // Must stay declared before the list: members are initialised in this order, and the list's
    // initialiser already writes into the directory.
    testsupport::TempDir dir;
    std::vector<std::string> files;
};

} // namespace

TEST_F(PictureReadAheadTest, EachFileIsTakenOnceAsItDecodesInWhateverOrder) {
    for (const bool lastFirst : {false, true}) {
        platform::PictureReadAhead ahead(files);
        std::vector<std::string> order = files;
        if (lastFirst) std::reverse(order.begin(), order.end());  // asked before the thread reaches it
        for (const std::string& file : order) ExpectAsDecoded(ahead, file);

        platform::Pixels pixels;
        std::string error;
        // A take uses up the entry, so asking again gives no value, just as for a name that was
        // never in the list.
        EXPECT_FALSE(ahead.Take(files[0], pixels, error).has_value()) << "taken a second time";
        EXPECT_FALSE(ahead.Take(dir.File("never asked.tga"), pixels, error).has_value());
    }
}

TEST_F(PictureReadAheadTest, WhatIsNotTakenGoesWithIt) {
    std::vector<std::string> many;
    // 200 copies of the four names make 800 entries, enough that the thread is unlikely to finish
    // before the object ends.
    for (int i = 0; i < 200; ++i) many.insert(many.end(), files.begin(), files.end());
    for (int round = 0; round < 20; ++round) {
        platform::PictureReadAhead ahead(many);  // ends at once, its thread in the middle of the list
    }
    platform::PictureReadAhead ahead(many);
    // After the abrupt endings a new object on the same files must still deliver.
    ExpectAsDecoded(ahead, files[1]);
}
