#pragma once
#include <string>

// What the command line asks for. Any word at all makes the heroine unable to miss; the word
// "bench", exactly, also selects the benchmark mode.
struct CommandLineFlags {
    bool bench = false;
    bool invincible = false;
};

// Splits the command line into words (white space and punctuation separate words and are
// dropped, so "-bench" and "x.bench" hold the word "bench") and reads the flags from them.
CommandLineFlags ParseCommandLine(const std::string& commandLine);

// The program's arguments after its name, joined by single spaces into one command line.
std::string JoinArguments(int argc, const char* const* argv);
