// Xlala's controls: what each pattern of Shot and Sub does from rest and with the sword out, the
// eight aims and their sounds, the sword through a miss, her option and bomb, her body's frames.
#include "tests/support/XlalaFixture.hpp"

#include "object/MyShotManager.hpp"
#include "player/Blast.hpp"
#include "player/Vorpal.hpp"
#include "player/XlalaBom.hpp"

#include <cmath>
#include <cstdint>

namespace {

using namespace input_bits;

constexpr float kSlow = 1.33333f;
constexpr float kNormal = 3.666667f;

struct ControlRow {
    const char* name;
    bool swordDrawn;  // Sub alone on the frame before
    std::uint8_t input;
    bool shooting;
    std::int32_t subAction;
    std::int32_t shotMode;
    bool swordOut;
    bool swordOutNextFrame;  // after one more frame with nothing held
    std::uint32_t volleys;
    float speed;
};

const ControlRow kControlRows[] = {
    {"SubAloneDrawsTheSword", false, Sub, true, 1, 0, true, true, 0, kSlow},
    {"SubAndShotFromRestIsTheRapidMode", false, Sub | Shot, true, 0, 1, false, false, 1, kSlow},
    {"ShotAddedToADrawnSwordFiresNothing", true, Sub | Shot, false, 1, 1, true, true, 0, kNormal},
    {"SubReleasedWithShotHeldFiresAndKeepsTheSwordAFrame", true, Shot, true, 0, 0, true, false, 1, kNormal},
    {"SubReleasedKeepsTheSwordOneFrame", true, 0, false, 0, 0, true, false, 0, kSlow},
    {"NothingFromRest", false, 0, false, 0, 0, false, false, 0, kNormal},
    {"ShotFromRestIsTheMainVolley", false, Shot, true, 0, 0, false, false, 1, kNormal},
};

class XlalaControl : public PlayingXlalaFixture, public testing::WithParamInterface<ControlRow> {};

TEST_P(XlalaControl, GivesTheRowsState) {
    const ControlRow& row = GetParam();
    if (row.swordDrawn) {
        Feed(Sub, 1);
        Frame();
        ASSERT_TRUE(SwordOut());
    }
    xlala->shotTimer = 10;
    const std::uint32_t volleys = Plays(&CommonResources::shotSe);
    Feed(row.input, 1);
    Frame();
    EXPECT_EQ(xlala->shooting, row.shooting);
    EXPECT_EQ(xlala->subAction, row.subAction);
    EXPECT_EQ(xlala->shotMode, row.shotMode);
    EXPECT_EQ(SwordOut(), row.swordOut);
    EXPECT_EQ(Plays(&CommonResources::shotSe) - volleys, row.volleys);
    EXPECT_EQ(xlala->moveSpeed, row.speed);
    Feed(0, 1);
    Frame();
    EXPECT_EQ(SwordOut(), row.swordOutNextFrame);
}

INSTANTIATE_TEST_SUITE_P(Patterns, XlalaControl, testing::ValuesIn(kControlRows),
                         [](const testing::TestParamInfo<ControlRow>& info) { return info.param.name; });

class XlalaVolleys : public PlayingXlalaFixture {};

TEST_F(XlalaVolleys, MainEveryFourthFrameUnderTwentyShotsRapidUnderTwentyFive) {
    Status().shotLevel = 1;
    int main = 0;
    for (int frame = 0; frame < 12; ++frame) {
        const std::uint32_t plays = Plays(&CommonResources::shotSe);
        Feed(Shot, 1);
        Frame();
        main += Plays(&CommonResources::shotSe) != plays;
    }
    EXPECT_EQ(main, 3);  // frames 4, 8 and 12

    // A full shot list holds the volley back: 20 for the main volley, 25 for the rapid one.
    auto fill = [this](std::size_t count) {
        xlala->shots->Clear();
        for (std::size_t i = 0; i < count; ++i) xlala->shots->Add(new ObjectBase);
        xlala->shotTimer = 10;
    };
    const struct {
        std::uint8_t input;
        std::size_t count;
        bool fires;
    } caps[] = {{Shot, 19, true}, {Shot, 20, false}, {Shot | Sub, 24, true}, {Shot | Sub, 25, false}};
    for (const auto& cap : caps) {
        fill(cap.count);
        const std::uint32_t plays = Plays(&CommonResources::shotSe);
        Feed(cap.input, 1);
        Frame();
        EXPECT_EQ(Plays(&CommonResources::shotSe) != plays, cap.fires) << int(cap.input) << " " << cap.count;
    }
}

// One tenth of the shortest turn from aim 0 toward the direction, in single precision.
float FirstAim(float target) {
    const float turn = std::fmod(target + 9.424778f, 6.2831854820251465f) - 3.1415927f;
    return std::fmod(turn * 0.1f, 6.2831854820251465f);
}

struct AimRow {
    std::uint8_t keys;
    std::int32_t k;
    float sign;  // which way the first step turns: + clockwise on the screen
};

const AimRow kAimRows[] = {
    {Right, 0, 0.0f},           {Down | Right, 1, 1.0f}, {Down, 2, 1.0f},      {Down | Left, 3, 1.0f},
    {Left, 4, -1.0f},           {Up | Left, 5, -1.0f},   {Up, 6, -1.0f},       {Up | Right, 7, -1.0f},
};

class XlalaAim : public PlayingXlalaFixture {};

TEST_F(XlalaAim, EachDirectionGivesItsKAndTarget) {
    for (const AimRow& row : kAimRows) {
        Feed(0, 2);  // the sword away
        Frames(2);
        ASSERT_FALSE(SwordOut());
        Feed(static_cast<std::uint8_t>(Sub | row.keys), 1);
        Frame();
        EXPECT_EQ(xlala->lastSwordDir, row.k);
        const float expected = FirstAim(static_cast<float>(row.k) * 0.7853982f);
        EXPECT_EQ(Sword().aimAngle, expected) << row.k;
        if (row.sign > 0.0f) {
            EXPECT_GT(Sword().aimAngle, 0.0f) << row.k;
        } else if (row.sign < 0.0f) {
            EXPECT_LT(Sword().aimAngle, 0.0f) << row.k;
        }
        EXPECT_EQ(xlala->moveSpeed, kSlow);
    }
    // The half-turn to the left is taken counter-clockwise, a tenth of pi.
    EXPECT_EQ(FirstAim(4.0f * 0.7853982f), -0.31415927f);
}

TEST_F(XlalaAim, NoDirectionKeepsTheAim) {
    Feed(Sub | Down, 3);
    Frames(3);
    const float aim = Sword().aimAngle;
    Feed(Sub, 5);
    Frames(5);
    EXPECT_EQ(Sword().aimAngle, aim);
    EXPECT_EQ(xlala->lastSwordDir, 2);
}

TEST_F(XlalaAim, TheSwingSoundOncePerChangeTheStartSoundOncePerDraw) {
    Feed(Sub | Right, 3);
    Frames(3);
    EXPECT_EQ(Sword().startSe.Plays(), 1u);
    EXPECT_EQ(Sword().swingSe.Plays(), 1u);
    Feed(Sub | Down, 3);
    Frames(3);
    EXPECT_EQ(Sword().swingSe.Plays(), 2u);
    Feed(Sub, 2);
    Frames(2);
    Feed(0, 2);  // put away
    Frames(2);
    ASSERT_FALSE(SwordOut());
    Feed(Sub | Down, 2);  // drawn again in the last direction: no swing sound
    Frames(2);
    EXPECT_EQ(Sword().startSe.Plays(), 2u);
    EXPECT_EQ(Sword().swingSe.Plays(), 2u);
    Feed(Sub | Left, 1);
    Frame();
    EXPECT_EQ(Sword().swingSe.Plays(), 3u);
    // The direction is hers across entries too.
    xlala->Enter();
    EXPECT_EQ(xlala->lastSwordDir, 4);
}

TEST_F(XlalaAim, TheSwordMovesHerSlowly) {
    Feed(Sub | Right, 1);
    const float x = xlala->x;
    Frame();
    EXPECT_EQ(xlala->x, x + kSlow);
}

class XlalaMiss : public PlayingXlalaFixture {};

TEST_F(XlalaMiss, TheSwordStaysOutThroughTheFallAndEntryAndGoesOnHerFirstFrameWithoutSub) {
    Status().lives = 3;
    Feed(Sub | Right, 10);
    Frames(10);
    ASSERT_TRUE(SwordOut());
    xlala->Miss();
    ASSERT_TRUE(xlala->falling);
    int cuts = 0;
    bool entered = false;
    while (xlala->falling || xlala->entering) {
        entered = entered || xlala->entering;
        // An enemy waits under the blade's middle, wherever she is.
        const float cx = CentreX();
        const float cy = CentreY();
        const auto enemy = AddKeptEnemy(cx + 100.0f + Sword().bladeLength * 0.5f, cy, 100000);
        Frame();
        ASSERT_TRUE(SwordOut());
        // The sword moves before she does: it holds her centre from the start of the frame.
        EXPECT_EQ(Sword().handX, cx + std::cos(Sword().aimAngle) * 100.0f);
        EXPECT_EQ(Sword().handY, cy + std::sin(Sword().aimAngle) * 100.0f);
        cuts += enemy->hp < 100000;
        enemy->Kill();
        World().RemoveEnemy(enemy.get());
    }
    EXPECT_TRUE(entered);
    EXPECT_GT(cuts, 0);
    Feed(0, 1);
    Frame();
    EXPECT_FALSE(SwordOut());
}

class XlalaGear : public PlayingXlalaFixture {};

TEST_F(XlalaGear, HerOptionIsAVorpalWithHerPicturesFiringLikeTheBall) {
    xlala->AddOption();
    const auto vorpal = boost::dynamic_pointer_cast<Vorpal>(xlala->option.lock());
    ASSERT_NE(vorpal, nullptr);
    EXPECT_EQ(vorpal->images, xlala->vorpalImages);
    EXPECT_EQ(vorpal->animCounter, 0);
    xlala->AddOption();  // one is enough
    EXPECT_EQ(CountListed<Vorpal>(), 1);

    auto drawnPicture = [this]() {
        for (const auto& strip : device->strips)
            for (int i = 0; i < 3; ++i)
                if (strip.texture == xlala->vorpalImages[i].Texture()) return i;
        return -1;
    };
    std::vector<int> pictures;
    for (int frame = 0; frame < 24; ++frame) {
        Feed(0, 1);
        Frame();
        pictures.push_back(drawnPicture());
    }
    // The counter is 1 at the first draw; the picture turns at 8 and 16 and back at 24.
    EXPECT_EQ(pictures[0], 0);
    EXPECT_EQ(pictures[6], 0);
    EXPECT_EQ(pictures[7], 1);
    EXPECT_EQ(pictures[15], 2);
    EXPECT_EQ(pictures[23], 0);

    vorpal->fireTimer = 1.0f;
    const int blasts = CountListed<Blast>();
    Feed(Shot, 1);
    Frame();
    EXPECT_GE(CountListed<Blast>() - blasts, 1);
    EXPECT_EQ(vorpal->fireTimer, 0.01666f);  // it fired, then the pass stepped its timer
}

TEST_F(XlalaGear, HerBombIsAnXlalaBom) {
    Status().bombs = 2;
    Feed(Bom, 1);
    Frame();
    EXPECT_EQ(CountListed<XlalaBom>(), 1);
    EXPECT_EQ(Status().bombs, 1);
}

class XlalaBody : public PlayingXlalaFixture {};

TEST_F(XlalaBody, LevelFlightKeepsItsFractionTheOtherFramesAndTheFallAreTruncated) {
    const struct {
        std::uint8_t input;
        bool falling;
        float left;
        float top;
    } rows[] = {
        {0, false, 99.75f, 199.75f},      // level flight, not rounded
        {Up, false, 99.5f, 199.5f},       // up
        {Down, false, 99.5f, 199.5f},     // down
        {0, true, 99.5f, 199.5f},         // the fall, on whole pixels
    };
    for (const auto& row : rows) {
        xlala->x = 100.25f;
        xlala->y = 200.25f;
        xlala->input = row.input;
        xlala->falling = row.falling;
        xlala->fallAngle = 0.0f;
        device->strips.clear();
        xlala->Draw();
        ASSERT_EQ(device->strips.size(), 1u);
        EXPECT_NEAR(device->strips[0].vertices[0].x, row.left, 1e-4f) << int(row.input) << row.falling;
        EXPECT_NEAR(device->strips[0].vertices[0].y, row.top, 1e-4f) << int(row.input) << row.falling;
    }
}

}  // namespace
