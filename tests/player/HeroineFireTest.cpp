// The heroine's volleys by shot level and their cap, the rapid mode, the option's cadence, the
// mana refill and the bomb held down.
#include "tests/support/HeroineFixture.hpp"

#include "object/MyShotManager.hpp"
#include "player/Blast.hpp"
#include "player/FazBall.hpp"
#include "player/NivoraBom.hpp"
#include "player/RapidShot.hpp"

#include <algorithm>

namespace {

using namespace input_bits;

// Drives the heroine with scripted input one frame at a time and infers what she did from counts
// read before and after each frame. Her own shots sit in nivora->shots and are counted by InShots,
// while the option and its shots are looked for through CountListed, so the two sources of fire
// stay apart. Input is queued with Feed before the frames that use it, and mana, levels and bombs
// are set or read through Status.
class HeroineFire : public PlayingHeroineFixture {
protected:
    template <class T>
    int InShots() const {
        int n = 0;
        for (const auto& shot : nivora->shots->objects) n += dynamic_cast<const T*>(shot.get()) != nullptr;
        return n;
    }
};

struct VolleyCase {
    std::int32_t level;
    int perVolley;
    int cap;  // the most her shot list ever holds: volleys go on while it holds fewer than 20
};

class HeroineVolley : public HeroineFire, public testing::WithParamInterface<VolleyCase> {};

TEST_P(HeroineVolley, FiresEveryThirdFrameUpToTheCapUntilShotsPassX700) {
    Status().shotLevel = GetParam().level;
    Feed(Shot, 120);
    std::vector<int> volleyFrames;
    std::size_t most = 0;
    std::size_t before = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        // A volley is recognised by its sound, so the play count has to be taken before the frame
        // runs.
        const std::uint32_t plays = Plays(&CommonResources::shotSe);
        Frame();
        const std::size_t now = nivora->shots->objects.size();
        if (Plays(&CommonResources::shotSe) != plays) {
            volleyFrames.push_back(frame);
            // The difference equals the volley only when no shot leaves the list in the same
            // frame.
            EXPECT_EQ(static_cast<int>(now - before), GetParam().perVolley) << "frame " << frame;
        }
        most = std::max(most, now);
        before = now;
    }
    EXPECT_EQ(static_cast<int>(most), GetParam().cap);
    // Guards the index below: at levels 1 and 2 volleyFrames[5] is read, which needs six entries.
    ASSERT_GE(volleyFrames.size(), 6u);
    // Volleys needed to reach the cap, rounded up: (20 + 3) / 4 = 5 at levels 1 and 2, (24 + 5) /
    // 6 = 4 at level 3.
    const int capped = (GetParam().cap + GetParam().perVolley - 1) / GetParam().perVolley;
    for (int i = 0; i < capped; ++i) EXPECT_EQ(volleyFrames[static_cast<std::size_t>(i)], 3 * (i + 1));
    // Held at the cap until the first volley passes x 700: 13 px a frame from x 183.
    EXPECT_GT(volleyFrames[static_cast<std::size_t>(capped)], 40);
    EXPECT_EQ(InShots<Blast>(), static_cast<int>(nivora->shots->objects.size()));
    EXPECT_EQ(Status().shotLevel, GetParam().level);
}

// Level 3 passes 20 because three volleys leave 18 shots, still fewer than 20, so a fourth goes
// out and makes 24.
INSTANTIATE_TEST_SUITE_P(Levels, HeroineVolley,
                         testing::Values(VolleyCase{1, 4, 20}, VolleyCase{2, 4, 20}, VolleyCase{3, 6, 24}));

TEST_F(HeroineFire, AVolleyLeavesFromHerPlaceByTheLevelsTable) {
    Status().shotLevel = 3;
    // The first volley leaves on the third frame, so three frames give exactly one.
    Feed(Shot, 3);
    Frames(3);
    ASSERT_EQ(nivora->shots->objects.size(), 6u);
    const auto* second = dynamic_cast<const Blast*>(std::next(nivora->shots->objects.begin())->get());
    ASSERT_NE(second, nullptr);
    // (70, 72) from her, one step of (13, 2) flown already.
    EXPECT_EQ(second->x, 100.0f + 70.0f + 13.0f);
    EXPECT_EQ(second->y, 200.0f + 72.0f + 2.0f);
    EXPECT_EQ(second->damage, 4);
    EXPECT_EQ(second->size, 0.5f);
    EXPECT_EQ(second->tilt, 0.11f);
}

TEST_F(HeroineFire, RapidModeIsSlowAndPaysManaWhileTheOptionFiresWhatever) {
    nivora->AddOption();
    nivora->AddOption();  // one option at most
    EXPECT_EQ(CountListed<FazBall>(), 1);
    Status().mana.Set(50.0f);
    Feed(Shot | Sub | Right, 14);
    float x = nivora->x;
    Frames(14);
    // Added step by step so that the float rounding matches her own fourteen moves; a single
    // multiplication could differ in the last bit and fail the exact comparison.
    for (int i = 0; i < 14; ++i) x += 1.33333f;
    EXPECT_EQ(nivora->x, x);
    EXPECT_EQ(nivora->shotMode, 1);
    EXPECT_EQ(nivora->subAction, 0);  // Sub with Shot from the start: no sight
    EXPECT_EQ(InShots<RapidShot>(), 7 * 4);  // a rapid volley every second frame
    // Each frame costs 0.15 and refills 0.035, so fourteen frames take 1.61 and leave about 48.39.
    EXPECT_NEAR(Mana(), 50.0f - 14 * (0.15f - 0.035f), 1e-3f);

    const int inShots = static_cast<int>(nivora->shots->objects.size());
    const std::uint32_t plays = Plays(&CommonResources::shotSe);
    Feed(Shot | Sub, 21);
    std::vector<int> optionShots;
    for (int frame = 1; frame <= 21; ++frame) {
        // Set again before every frame to stay just short of the 0.15 a frame costs; one refill of
        // 0.035 would already lift it to 0.184.
        Status().mana.Set(0.149f);
        const int before = CountListed<RapidShot>();
        Frame();
        if (CountListed<RapidShot>() > before) optionShots.push_back(frame);
    }
    EXPECT_EQ(Plays(&CommonResources::shotSe), plays);
    // Her list may shrink as earlier shots leave, but must not grow.
    EXPECT_LE(static_cast<int>(nivora->shots->objects.size()), inShots);
    // Any 21 frames in a row hold exactly three shots of a seven-frame cadence, wherever it stands
    // when the loop begins.
    ASSERT_EQ(optionShots.size(), 3u);
    EXPECT_EQ(optionShots[1] - optionShots[0], 7);
    EXPECT_EQ(optionShots[2] - optionShots[1], 7);
}

TEST_F(HeroineFire, TheOptionFollowsAndShootsEverySeventhFrameIntoTheWorld) {
    nivora->AddOption();
    Feed(Shot, 29);
    std::vector<int> shotFrames;
    for (int frame = 1; frame <= 29; ++frame) {
        const int before = CountListed<Blast>();
        Frame();
        if (CountListed<Blast>() > before) shotFrames.push_back(frame);
    }
    // A first shot on frame 1 would give five, on 1, 8, 15, 22 and 29; four means the first one
    // comes later.
    ASSERT_EQ(shotFrames.size(), 4u);
    for (std::size_t i = 1; i < shotFrames.size(); ++i) EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], 7);
    const FazBall* ball = nivora->option.lock().get();
    EXPECT_LT(ball->x, nivora->x);
    EXPECT_GT(ball->x, -100.0f);
}

struct RefillCase {
    std::int8_t gameLevel;
    std::uint8_t input;
    float amount;
};

class HeroineRefill : public HeroineFire, public testing::WithParamInterface<RefillCase> {};

TEST_P(HeroineRefill, RefillsByGameLevelAndShot) {
    Settings().GameLevel = GetParam().gameLevel;
    Status().mana.Set(50.0f);
    Feed(GetParam().input, 1);
    Frame();
    // One frame of Shot is too short for a volley, which needs three, so only the refill changes
    // the mana.
    EXPECT_EQ(Mana(), 50.0f + GetParam().amount);
}

// Holding Shot halves the refill at each game level, and levels 2 and 3 share the same amounts.
INSTANTIATE_TEST_SUITE_P(Table, HeroineRefill,
                         testing::Values(RefillCase{0, 0, 0.1f}, RefillCase{1, 0, 0.07f}, RefillCase{2, 0, 0.05f},
                                         RefillCase{3, 0, 0.05f}, RefillCase{0, Shot, 0.05f},
                                         RefillCase{1, Shot, 0.035f}, RefillCase{2, Shot, 0.025f},
                                         RefillCase{3, Shot, 0.025f}));

TEST_F(HeroineFire, BomHeldReleasesABombAndTheNextExactly180FramesLater) {
    EXPECT_EQ(Status().bombs, 3);
    Feed(Bom, 400);
    std::vector<int> releases;
    for (int frame = 1; frame <= 400; ++frame) {
        const int bombs = Status().bombs;
        Frame();
        if (Status().bombs != bombs) releases.push_back(frame);
    }
    // 400 frames reach the third release at 361 and use up the three bombs she starts with.
    EXPECT_EQ(releases, (std::vector<int>{1, 181, 361}));
    EXPECT_EQ(Status().bombs, 0);
    // Frames 361 to 400 are 40 in all, so the frame of the release already takes one off the 180.
    EXPECT_EQ(nivora->invincibleFrames, 180 - 40);
}

}  // namespace
