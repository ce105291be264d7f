#include "core/GameData.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::vector<RankEntry> Defaults() {
    GameData d;
    d.DefaultRanking();
    return d.ranking;
}

TEST(Ranking, NoFileGivesTheDefaultTable) {
    testsupport::TempDir dir;
    GameData d;
    d.LoadRanking();
    ASSERT_EQ(d.ranking.size(), 10u);
    EXPECT_EQ(d.ranking.front(), RankEntry(100000, "QOR", 2));
    EXPECT_EQ(d.ranking.back(), RankEntry(10000, "DUQ", 0));
    EXPECT_EQ(d.RankName(3), "WOQ");
    EXPECT_FALSE(dir.Exists("score.ini"));
}

TEST(Ranking, SavedFileReadsBackTheSame) {
    testsupport::TempDir dir;
    GameData d;
    d.DefaultRanking();
    d.ranking[4] = RankEntry(60000, "   ", 3);
    d.ranking[0] = RankEntry(999999999, "A-Z", 1);
    d.SaveRanking();
    EXPECT_EQ(dir.Read("score.ini").substr(0, 17), "999999999,A-Z,1\r\n");
    EXPECT_FALSE(dir.Exists("score.ini.tmp"));
    GameData back;
    back.LoadRanking();
    EXPECT_EQ(back.ranking, d.ranking);
}

TEST(Ranking, InsertionAtTheEdges) {
    const struct { std::uint32_t score; int place; } cases[] = {
        {10000, -1},   // equal to the tenth: no change
        {9999, -1},
        {10001, 9},    // one point more: place 10, the old tenth is dropped
        {100000, 1},   // equal to the first: below it
        {100001, 0},
        {0xFFFFFFFFu, 0}, // compared unsigned
    };
    for (const auto& c : cases) {
        GameData d;
        d.DefaultRanking();
        d.InsertRank(RankEntry(c.score, "NEW", 1));
        ASSERT_EQ(d.ranking.size(), 10u);
        if (c.place < 0) {
            EXPECT_EQ(d.ranking, Defaults()) << c.score;
        } else {
            EXPECT_EQ(d.ranking[c.place], RankEntry(c.score, "NEW", 1)) << c.score;
            EXPECT_NE(d.ranking.back().name, "DUQ") << c.score;
        }
    }
}

TEST(Ranking, DamagedFilesLoadIntoTenSaneEntries) {
    const struct { const char* name; std::string file; } cases[] = {
        {"empty", ""},
        {"short", "500000,ABC,1\n"},
        {"no line end on the last line", "500000,ABC,1"},
        {"non-numeric", "lots,ABC,hard\n"},
        {"high bytes and control characters", "1,\xff\x80\x01,1\r\n"},
        {"long name", "5,ABCDEFGHIJ,1\n"},
        {"missing fields", "5,ABC\n,,\n7\n"},
        {"huge numbers", "99999999999999999999999999,ABC,99999999999999999999\n"},
        {"negative level and score", "-1,ABC,-7\n"},
        {"binary junk", std::string("\0\0\0,\0,\0\n", 9)},
    };
    for (const auto& c : cases) {
        testsupport::TempDir dir;
        dir.Write("score.ini", c.file);
        GameData d;
        d.LoadRanking();
        ASSERT_EQ(d.ranking.size(), 10u) << c.name;
        for (const RankEntry& e : d.ranking) {
            EXPECT_LE(e.name.size(), 3u) << c.name;
            for (char ch : e.name) {
                EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << c.name;
                EXPECT_LE(static_cast<unsigned char>(ch), 0x7E) << c.name;
            }
            EXPECT_GE(e.level, 0) << c.name;
            EXPECT_LE(e.level, 3) << c.name;
        }
    }
}

TEST(Ranking, FileLinesAreKeptInOrderAndCompletedFromTheDefaults) {
    testsupport::TempDir dir;
    dir.Write("score.ini", "85000,AAA,1\r\n5,B\xff" "C,9\r\n,,\r\n");
    GameData d;
    d.LoadRanking();
    ASSERT_EQ(d.ranking.size(), 10u);
    EXPECT_EQ(d.ranking[0], RankEntry(100000, "QOR", 2));
    EXPECT_EQ(d.ranking[1], RankEntry(90000, "ROZ", 2));
    EXPECT_EQ(d.ranking[2], RankEntry(85000, "AAA", 1));
    EXPECT_EQ(d.ranking[9], RankEntry(5, "B C", 3));
}

TEST(Ranking, NumbersAreReadTheWayTheCConversionReadsThem) {
    const struct { const char* score; const char* level; std::uint32_t expectedScore; int expectedLevel; } cases[] = {
        {" \t\r12", "1", 12, 1},            // leading white space of every kind
        {"+5", "+2", 5, 2},
        {"12abc", "3x", 12, 3},
        {"abc", "abc", 0, 0},
        {"-1", "1", 0xFFFFFFFFu, 1},        // a negative score reads as a huge one
        {"4294967295", "258", 0xFFFFFFFFu, 2}, // the level keeps its low 8 bits
        {"3000000000", "-1", 3000000000u, 0},  // a level outside 0..3 is brought into range
    };
    for (const auto& c : cases) {
        testsupport::TempDir dir;
        dir.Write("score.ini", std::string(c.score) + ",TST," + c.level + "\n");
        GameData d;
        d.LoadRanking();
        const auto e = std::find_if(d.ranking.begin(), d.ranking.end(), [](const RankEntry& r) { return r.name == "TST"; });
        ASSERT_NE(e, d.ranking.end()) << c.score;
        EXPECT_EQ(e->score, c.expectedScore) << c.score;
        EXPECT_EQ(e->level, c.expectedLevel) << c.score;
    }
}

// A save that fails, in two ways that stop root as well: the old table on disk stays as it was,
// byte for byte.
class FailedSave : public ::testing::Test {
protected:
    void SetUp() override { dir.Write("score.ini", kOld); }
    void Save() {
        GameData d;
        d.DefaultRanking();
        d.SaveRanking();
    }
    static constexpr const char* kOld = "85000,AAA,1\r\n5,BBB,3\r\n";
    testsupport::TempDir dir;
};

TEST_F(FailedSave, ADirectoryWhereTheTemporaryFileGoesLeavesTheOldFileWhole) {
    std::filesystem::create_directory(dir.Path() / "score.ini.tmp");
    Save();
    EXPECT_EQ(dir.Read("score.ini"), kOld);
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "score.ini.tmp")); // left alone
}

TEST_F(FailedSave, AWriteCutShortLeavesTheOldFileWholeAndNoTemporaryFile) {
    // No file may grow past 40 bytes (the table takes about 150) while the save runs.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 40;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    Save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(dir.Read("score.ini"), kOld);
    EXPECT_FALSE(dir.Exists("score.ini.tmp"));
}

// A save killed at any moment (the game crashing or being ended) leaves the file with the old
// table or the new one, whole: never fewer entries, never a mix of both.
TEST(RankingCrash, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewTable) {
    testsupport::TempDir dir;
    // Neither table is the default one, which an empty or cut file would read as.
    GameData old, fresh;
    for (int i = 0; i < 10; ++i) {
        old.ranking.emplace_back(900000u - i * 1000u, std::string(3, static_cast<char>('a' + i)), 1);
        fresh.ranking.emplace_back(4000000000u - i * 7u, std::string(3, static_cast<char>('A' + i)), 3);
    }
    old.SaveRanking();

    std::mt19937 random(31);
    int sawOld = 0, sawFresh = 0;
    for (int kill = 0; kill < 300; ++kill) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Says it has begun, then saves the two tables in turn until it is killed.
            const char go = 1;
            if (::write(started[1], &go, 1) != 1) ::_exit(1);
            for (;;) {
                fresh.SaveRanking();
                old.SaveRanking();
            }
        }
        ::close(started[1]);
        char go = 0;
        ASSERT_EQ(::read(started[0], &go, 1), 1);
        ::close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        GameData back;
        back.LoadRanking();
        ASSERT_TRUE(back.ranking == old.ranking || back.ranking == fresh.ranking)
            << "kill " << kill << ":\n" << dir.Read("score.ini");
        (back.ranking == old.ranking ? sawOld : sawFresh) += 1;
    }
    // The kills landed on both sides of the saves.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawFresh, 0);
}

} // namespace
