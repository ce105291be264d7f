#include "core/Log.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Log, EachStartUpLeavesOnlyItsOwnMessagesInShiftJis) {
    testsupport::TempDir dir;
    ResetLog(); // no file yet: nothing to delete, nothing happens
    Log("Direct3DCreate9...");
    Log("OK\n");
    Log("\t使用可能VRAM = %dMB\n", 128);
    EXPECT_EQ(dir.Read("log.txt"), "Direct3DCreate9...OK\n\t\x8E\x67\x97\x70\x89\xC2\x94\x5C" "VRAM = 128MB\n");

    ResetLog();
    EXPECT_FALSE(dir.Exists("log.txt"));
    Log("second\n");
    EXPECT_EQ(dir.Read("log.txt"), "second\n");
}

TEST(Log, UnwritableLogDropsMessagesQuietly) {
    testsupport::TempDir dir;
    std::filesystem::create_directory(dir.Path() / "log.txt"); // a directory cannot be opened to append
    Log("lost\n");
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "log.txt"));
}

} // namespace
