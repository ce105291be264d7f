/*
 * Turns the program's arguments into one line and that line into start-up flags.
 */
#include "app/CommandLine.hpp"

#include <boost/tokenizer.hpp>

CommandLineFlags ParseCommandLine(const std::string& commandLine) {
    CommandLineFlags flags;
    const boost::tokenizer<> words(commandLine);
    for (const std::string& word : words) {
        flags.invincible = true;
        if (word == "bench") flags.bench = true;
    }
    return flags;
}

std::string JoinArguments(int argc, const char* const* argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (!argv[i]) continue;
        // A space goes in only after earlier text, so the line never starts with one.
        if (!line.empty()) line += ' ';
        line += argv[i];
    }
    return line;
}
