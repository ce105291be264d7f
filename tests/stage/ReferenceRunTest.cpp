// The game as it was recorded: the attract demo's file, stage 1 flown by the steady pilot and the
// benchmark run must give exactly the values taken when they were last known good. A change to
// any of them is a change to how the game plays.
#include "object/WorldDigest.hpp"
#include "tests/stage/Stage1Fixture.hpp"
#include "tools/play/PlayStage.hpp"
#include "tests/support/Sha256.hpp"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace stage1test;

namespace {

// Prints the values a run gave, in the form of the tables below.
void Show(const char* name, const std::vector<std::uint64_t>& digests) {
    // No line break follows the name, because the first value brings its own: index 0 is divisible
    // by 3, so the loop starts a new row there.
    std::printf("%s:", name);
    // Every third value starts a new row indented by four spaces. Each is padded to 16 hex digits
    // with the u suffix, so 0x1f prints as 0x000000000000001fu and a whole run can be pasted
    // between the braces of a table. The cast is needed because std::uint64_t may be unsigned
    // long, which %llx does not accept.
    for (std::size_t i = 0; i < digests.size(); ++i) std::printf("%s0x%016llxu,", i % 3 == 0 ? "\n    " : " ",
                                                                  static_cast<unsigned long long>(digests[i]));
    std::printf("\n");
}

// The comparison is exact, so the hash has to stay in lower-case hex without separators.
constexpr const char* kDemoSha256 = "a7d1f2db32371cf62349e7f8f1a377b88bf1d40e422abd47eccecf98cd362df5";

// Stage 1 by the steady pilot, heroine unable to miss: the frame on which it returns 11 and the
// world digest every 100 frames.
constexpr int kStage1ExitFrame = 19542;
// 195 values, one for each full hundred of the 19542 frames. Entry i, counted from 0, belongs to
// frame (i + 1) * 100, so a first difference at entry 4 means the play parted after frame 400 and
// by frame 500. The last 42 frames have no digest and are held only by the exit frame.
const std::vector<std::uint64_t> kStage1Digests = {
    0xdb68e06b6871d816u, 0x5bde44432329b9a1u, 0x56d01114a3810bc6u,
    0xf7882ada065bb01bu, 0x0364f2b20ec61a5cu, 0x3c1149cf875257adu,
    0x53378d9f98354d46u, 0xb716ef55cd4ebab9u, 0x7ad4c0eb045ea01fu,
    0x8f67ea8beda420c2u, 0x95bf7bd48f983300u, 0x46e908b177484a89u,
    0xe9052ae3b80e08dcu, 0x045dd65521c2041au, 0x3071f8a9b23f10b6u,
    0x1410ec3c1534acfcu, 0xfc0b81b3914ad49eu, 0x7e4f89c9b2ace67cu,
    0xaba08d889708b40eu, 0x5f3494574dec94e9u, 0x3af3ec60d84242feu,
    0xe4b2f7159dc98ad3u, 0x5221747a2aace13du, 0x7fcd0c72e3054c72u,
    0x7f93c5e5e447705fu, 0x26c1c706fd8c4bd7u, 0x5955c5c619d8fbedu,
    0x4fb455210a833b0bu, 0xd7c2ee656a968753u, 0xdd11cde5d25ec6e1u,
    0x879b9c0133aa912cu, 0xe1eb3e55b1861b7au, 0xbac6ec20b2884234u,
    0x202920d5805c76f1u, 0x9250e0e8cfa27f16u, 0xe6e73fe32e22180au,
    0x5feb5ef68227f76bu, 0x5e3df0dc52bab154u, 0x9c412ef82ac03984u,
    0xc8c7e9d4fd4bd029u, 0xfc1ce1fc8ba344e9u, 0x9a143fd7f38da7a3u,
    0xdb52d815c1f5a00cu, 0xebd59af2fd148c64u, 0xe02fc40894312336u,
    0xd8cf183708944bb7u, 0x01d2079c1f29e4a6u, 0x58b0ad1e3a3c1193u,
    0x1e6595c095625295u, 0x4ae0ea59a907552bu, 0xd3ca3d80cf603bd8u,
    0x6386db7b8898fba7u, 0x934583c4d88c406cu, 0x550b8734fe45738au,
    0xa5507ce9a1f8e084u, 0x5f82c8f5cef9476du, 0x1978d27f7b87e437u,
    0x912b3ac31bbdbadbu, 0x0a0519f5fd4d8bbeu, 0x887be220ff8970a5u,
    0x7d9b312cf4e209c8u, 0x0f7ed4eccc0975f6u, 0xdeeb2f91e6ad255au,
    0xc3850607d3e0a1c1u, 0x4dc27c3bb556c460u, 0x1763cd52dc30466bu,
    0xbe7e50be3ff9cef1u, 0x35f80c7ef2eea377u, 0xff5cb62c3a5159f0u,
    0x5ce367af34a570bdu, 0x8c7029da87f64a12u, 0xf9cc545a683cf5ebu,
    0x999d348acfef6813u, 0x3ead6f007b589940u, 0xbc8bc11dd5355562u,
    0x59f78ab1a2ff34d7u, 0xafbac38d51f47f5bu, 0x3f8bf4bdf5da5f7fu,
    0xb28e11498117db97u, 0x5acb4f0e0d7a359du, 0x8d2b191056d3c3f4u,
    0x68c3ed78113e7447u, 0x475eb38eda8615d1u, 0x0f881baaf878b8a7u,
    0x05696570d05c272fu, 0x14ca4b3be1f92116u, 0x3bc5d7f753ea886au,
    0x34c2ce368c9b509au, 0xd9824a4c896d6178u, 0xaf1182ce5a9cf43au,
    0x4bb87510e19f91f4u, 0x716275ebf358c973u, 0x949d7e102a569709u,
    0x8c1057e6ff9b827eu, 0xd75baafbd7ab7965u, 0x2cb19d642c417cc7u,
    0x0d1a03c667e3852eu, 0x34b37d461001b34cu, 0xbd07a4df3fbf964fu,
    0xbb632c7cfcee7474u, 0x5fa0f33d28b45484u, 0x4765741769fa8df5u,
    0xd01aff133bc38587u, 0xb41e212792e5c715u, 0xf3c52f9bec06c762u,
    0xac65d5ed77e3f5f4u, 0xa5d9429f80ef2bc1u, 0x456d147939f6527au,
    0x4be48f4303705d68u, 0x12cb5ab10d3ed610u, 0x68bd3939d12d6763u,
    0x3cefefc63cc2b0a5u, 0x0f3977f83ea6025bu, 0x0b440c63d2152367u,
    0x4a7e7aa594aaaccfu, 0x50a92c57c4977b81u, 0x09f57514583d232du,
    0x68de37696121276eu, 0xd3969967f8231910u, 0xfe18f926752ebd17u,
    0xe876ea13b8d40c57u, 0x90ddfd8ed8f190cau, 0x651b34b285a888deu,
    0x2b967b0649b7a9fbu, 0x9349a8df3369b98eu, 0x0eb50d54c5149ef8u,
    0x020578b81b71ec61u, 0x7e8f87972b433de7u, 0x90b2791c8e56937au,
    0x750b71b4ab9fe485u, 0x0c2d7182a3e19126u, 0xa32e1f10572649bcu,
    0xdc38e935df0265c9u, 0xf20755e1abd19de2u, 0xd949de68c3259eb1u,
    0xbe6700d5613c57a7u, 0x61796c54fb4f2b62u, 0x9a269a940144d3cdu,
    0x62b3408b4e55a456u, 0x4e9d501d422ae511u, 0x00b6ee4af933f3a4u,
    0xad980ae3cf48e463u, 0xfe256f7411e663abu, 0xe35f8a148812f871u,
    0x4b7f71348322f586u, 0x2dfe0ad8e766d347u, 0xff23338c228f6a56u,
    0xf20aef06f640e6e3u, 0xf26aa8dc0a921391u, 0x89b87631ab3e8431u,
    0xf9a6ef4cd200ec7fu, 0x703d096266ba62f4u, 0xd6bbe1e2bda63cabu,
    0xc7a39f5309dac016u, 0x66f2bfe486050815u, 0xc35902fd32a1e96bu,
    0xd30c63faaf5a160au, 0xd39e1fc1b05b0a24u, 0xa7d53e95945a2211u,
    0x80429db07bcc878bu, 0xc0f091c2458f8aa5u, 0xfb8faf7650537414u,
    0xf56b6a6d3da8cc52u, 0x2d309c9fc6143e2du, 0xb3ca83af50346c86u,
    0x8e10331dec0b7898u, 0x5e62c0e8639e7b8bu, 0xf7b5926e64578375u,
    0xa35b7e9fb9f5224fu, 0x5fa2907208e68c67u, 0x4efb44101cf330c2u,
    0xe29a36a2f57e18bdu, 0x2b2e6dc417c5987eu, 0xd835a3310a4fe1e5u,
    0x49b3bb5431320733u, 0x1794cce283346d4cu, 0xaa9ff9b15564a3c3u,
    0x84def0c91005f7ffu, 0x4a70eb188dc219bfu, 0x74b17a6a657ea847u,
    0x7db12fde9ebbee83u, 0x500e5f55de8ab106u, 0xcd74c0ee3ba0bcffu,
    0x71c463462ad0ea30u, 0xfde5b6408831430du, 0xb27bd45acde4ebc8u,
    0x324a0b6dde9b74bau, 0x899b8f2ad48d53f0u, 0xfeb75747f83a331eu,
    0x0be7bb7048838897u, 0xdcda27e60e48456du, 0x0ad4906fe4e8f08du,
    0xe0fbf025155c43a3u, 0x6aac0e7b32d88b02u, 0x30e44f11f16899f1u
};

// The benchmark mode's world digest every 100 frames of 3,600.
const std::vector<std::uint64_t> kBenchDigests = {
    0xfc788fa9a5385c4fu, 0xa49c1dcd1e4c656du, 0xef6b6e5a0483de3fu,
    0xe1e7691088709649u, 0x8052ba121dbe1af3u, 0x9aff8329c8940ae0u,
    0x3442392f20d0b6eeu, 0xd81ef3ee9f94957du, 0x08de810b909c9b99u,
    0x4dc5556a5559f25cu, 0x4eb919b6abf03460u, 0xec73cb87956b0c75u,
    0x66cb7ccd6784b287u, 0xd963affe11cdc4ceu, 0x62567347b4fc22dcu,
    0x08acb4605f5db055u, 0x4c4d7b1e123d070cu, 0x1765adf95ebec497u,
    0xfb8006bfa945b139u, 0x371dee07819fad88u, 0x51b58ccf527d2345u,
    0x531d77d41cad6610u, 0x1d33c0c61ad1dc7au, 0x5bfc9e06294e29c9u,
    0x706d9f8def93527du, 0x76bc2dbe3ef81beeu, 0x85e4743b22edf16au,
    0xc01e1d65910f45b6u, 0xb596901ff570aa94u, 0x13d9f6ec6e210a73u,
    0x737745429c880513u, 0xc21d27be455ba268u, 0xd58a47d33903e4d6u,
    0x1087091a6b6cf85fu, 0x99a2a367815de3ecu, 0x9396c9aabb8f581eu
};

// Only the bytes of the demo file are compared here; nothing is played. A new recording therefore
// needs a new hash, even if it shows the same play.
TEST(ReferenceRun, TheStage1DemoIsTheRecordedOne) {
    const std::filesystem::path file = std::filesystem::path(NIVORA_DATA_DIR) / "map" / "stage1.demo";
    // A data tree without the demo skips the test instead of failing it. A file that exists but
    // can't be opened is not skipped: it reads as empty and fails on the hash.
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no recorded demo at " << file;
    // Binary mode keeps the bytes as they are on disk. In text mode Windows would turn CR LF into
    // LF, and the hash would differ.
    std::ifstream in(file, std::ios::binary);
    // The stream-buffer iterators take every byte, whitespace included. The extra parentheses
    // around the first one keep the line from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(testsupport::Sha256(bytes), kDemoSha256);
}

class ReferenceStage1 : public Stage1Fixture {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the option is already in place
    // when the set-up code runs.
    ReferenceStage1() { commandLine = "nomiss"; }
};

TEST_F(ReferenceStage1, ThePilotsRunGivesTheRecordedDigestsAndEndsOnTheRecordedFrame) {
    // The explicit auto& return type matters: without it the lambda would return a Stage1Screen by
    // value instead of the stage BuildStage opened. The 100 is the digest spacing and must agree
    // with the table. The empty callback leaves the run untouched.
    const stagetest::StageRun run = PlayFreshRun([this]() -> auto& { return BuildStage(); },
                                                 stageplay::SteadyPilotOf(), 40000, 100, [](Stage1Screen&, int) {});
    // These are EXPECTs, not ASSERTs, so after a wrong exit the frame count and digests are still
    // compared and the new values still printed.
    EXPECT_EQ(run.next, 11);
    EXPECT_EQ(run.frames, kStage1ExitFrame);
    // Vectors of different length are unequal too, so a run that ends before frame 19500 fails
    // here even if all its digests match.
    EXPECT_EQ(run.digests, kStage1Digests);
    // HasFailure covers every check above. After an intended change to the game, the printed
    // values replace kStage1ExitFrame and kStage1Digests together, as both come from the same run.
    if (HasFailure()) {
        std::printf("stage 1 exit frame %d\n", run.frames);
        Show("stage 1 digests", run.digests);
    }
}

class ReferenceBench : public stagetest::StageFixture {
protected:
    ReferenceBench() { commandLine = "bench"; }
};

TEST_F(ReferenceBench, TheBenchmarkRunGivesTheRecordedDigests) {
    std::vector<std::uint64_t> digests;
    // 36 blocks of 100 frames make the 3,600 frames, and one digest per block makes the 36 table
    // entries. Changing either count means recording the table again.
    for (int block = 0; block < 36; ++block) {
        for (int i = 0; i < 100; ++i) {
            // The clock moves before each Idle and by the same amount, so the pace of the run is
            // fixed here and does not hang on how fast the test machine is.
            clock.Advance(17);
            app->Idle(1);
        }
        // Taken after the block's last Idle has returned, so the first digest describes the world
        // after frame 100, not the starting state.
        digests.push_back(WorldDigest());
    }
    EXPECT_EQ(digests, kBenchDigests);
    if (HasFailure()) Show("bench digests", digests);
}

}  // namespace
