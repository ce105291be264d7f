/*
 * Checks how the command line becomes the two start flags. Blanks and punctuation separate words;
 * a word of whatever kind sets invincible, and only the lower-case word bench sets bench as well.
 * The program's arguments are joined into such a line beforehand.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, WordsSetNoMissAndOnlyTheExactWordBenchSetsTheBenchmark) {
    struct Case {
        const char* line;
        bool bench;
        bool invincible;
    };
    const Case cases[] = {
        {"", false, false},
        {"bench", true, true},
        {"Bench", false, true},
        {"x.bench", true, true},   // two words, the second is bench
        {"-bench", true, true},    // the minus sign is dropped
        {"/bench", true, true},
        {"--", false, false},      // punctuation alone gives no word at all
        {"   \t ", false, false},
        {"benchmark", false, true},
        {"fast bench", true, true},
    };
    for (const Case& c : cases) {
        const CommandLineFlags flags = ParseCommandLine(c.line);
        EXPECT_EQ(flags.bench, c.bench) << '"' << c.line << '"';
        EXPECT_EQ(flags.invincible, c.invincible) << '"' << c.line << '"';
    }
}

TEST(CommandLine, ArgumentsAfterTheProgramNameJoinIntoOneLine) {
    // The count includes the program name, so 3 gives the two words after it and 1 gives an empty
    // line.
    const char* argv[] = {"/opt/nivorashot", "-x", "bench", nullptr};
    EXPECT_EQ(JoinArguments(3, argv), "-x bench");
    EXPECT_EQ(JoinArguments(1, argv), "");
}

} // namespace
