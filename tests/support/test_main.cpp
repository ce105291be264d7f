// The main of every test program. Headless programs run SDL on its dummy video and audio drivers
// (a value already set in the environment is kept); the display tests use the real ones.
#include "object/WorldDigest.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

// With NIVORA_DIGEST_DIR set, every digest of the running game a test takes is written, one line
// each, to a file of that folder named after the test: the same tests in two builds (normal and
// sanitized) must write the same files.
class DigestRecord : public ::testing::EmptyTestEventListener {
public:
    explicit DigestRecord(std::string dir) : dir_(std::move(dir)) {}

    void OnTestStart(const ::testing::TestInfo& test) override {
        std::string name = std::string(test.test_suite_name()) + "." + test.name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        // The file is made with the first digest: a test that takes none leaves none.
        auto out = std::make_shared<std::ofstream>();
        WatchWorldDigests([out, path = dir_ + "/" + name](std::uint64_t digest) {
            if (!out->is_open()) out->open(path);
            *out << std::hex << digest << "\n";
        });
    }
    void OnTestEnd(const ::testing::TestInfo&) override { WatchWorldDigests({}); }

private:
    std::string dir_;
};

} // namespace

int main(int argc, char** argv) {
#ifdef NIVORA_HEADLESS
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    if (const char* dir = std::getenv("NIVORA_DIGEST_DIR"); dir && *dir) {
        ::testing::UnitTest::GetInstance()->listeners().Append(new DigestRecord(dir));
    }
    return RUN_ALL_TESTS();
}
