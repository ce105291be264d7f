#pragma once
// What every fuzz target shares: a scratch folder of its own that is the working directory while
// the target runs (the game writes "log.txt" and "score.ini" there, and the parsers that read
// files by name read the input from it), removed when the run ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzz {

class Scratch {
public:
    Scratch() {
        // Memory-backed when the machine has it: every input is written once.
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/nivora-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // Writes the input to `name` in the folder; its full path.
    std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        const std::string path = File(name);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) std::abort();
        if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
        std::fclose(file);
        return path;
    }

private:
    std::filesystem::path path_;
};

// The one scratch folder of the process.
inline Scratch& Folder() {
    static Scratch scratch;
    return scratch;
}

// A broken promise of the code under test: libFuzzer keeps the input as a crash.
inline void Require(bool holds) {
    if (!holds) __builtin_trap();
}

} // namespace fuzz
