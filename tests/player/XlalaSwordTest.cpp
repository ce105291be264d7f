// Xlala's sword: the reach, the swing by direction and what each cut deals, shields and costs,
// one enemy a frame, the blade's length by mana, the trail starting on the blade, and its draw.
#include "tests/support/XlalaFixture.hpp"

#include "lib/Image.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr float kEighth = 0.7853982f;

class XlalaSword : public PlayingXlalaFixture {
protected:
    // An enemy at her centre whose box covers the whole field: always under the blade.
    boost::shared_ptr<testsupport::StandInEnemy> Everywhere(std::int32_t hitPoints) {
        auto enemy = AddKeptEnemy(CentreX(), CentreY(), hitPoints);
        enemy->hitRect = RECT{-2000, -2000, 2000, 2000};
        return enemy;
    }
    // One frame of the drawn sword aimed toward direction k, as her Control and the pass give it.
    void Step(std::int32_t k) {
        Sword().SetTargetAngle(static_cast<float>(k) * kEighth);
        Sword().Update();
    }
};

TEST_F(XlalaSword, TheHandMovesOutTwentyAFrameToAHundred) {
    Sword().Start();
    std::vector<float> reach;
    for (int frame = 0; frame < 6; ++frame) {
        Sword().Update();
        reach.push_back(Sword().reach);
    }
    EXPECT_EQ(reach, (std::vector<float>{20, 40, 60, 80, 100, 100}));
    EXPECT_EQ(Sword().handX, CentreX() + 100.0f);
    EXPECT_EQ(Sword().handY, CentreY());
}

struct SwingRow {
    const char* name;
    std::int32_t k;
    int first;  // the frames from the draw on which the blade swings; 0 for none
    int last;
};

const SwingRow kSwingRows[] = {
    {"Down", 2, 1, 30}, {"DownRight", 1, 2, 23}, {"Left", 4, 0, 0}, {"Up", 6, 0, 0}, {"UpLeft", 5, 0, 0},
};

class XlalaSwing : public XlalaSword, public testing::WithParamInterface<SwingRow> {};

TEST_P(XlalaSwing, CutsEightTimesHarderAndShieldsLongerOnSwingingFrames) {
    const SwingRow& row = GetParam();
    Status().shotLevel = 2;
    const auto enemy = Everywhere(1000000);
    Sword().Start();
    const std::int32_t cut = 60 + 7 * 2 + 10;  // mana 40
    for (int frame = 1; frame <= 40; ++frame) {
        const bool swings = frame >= row.first && frame <= row.last;
        enemy->shield = 0;
        Status().mana.Set(40.0f);
        const std::int32_t hp = enemy->hp;
        const std::uint32_t impacts = Sword().impactSe.Plays();
        Step(row.k);
        EXPECT_EQ(Sword().swinging, swings) << "frame " << frame;
        EXPECT_EQ(hp - enemy->hp, swings ? 8 * cut : cut) << "frame " << frame;
        EXPECT_EQ(enemy->shield, swings ? 14 : 4) << "frame " << frame;
        EXPECT_EQ(Mana(), 40.0f - 0.9f) << "frame " << frame;
        EXPECT_EQ(Sword().impactSe.Plays(), impacts + 1) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, XlalaSwing, testing::ValuesIn(kSwingRows),
                         [](const testing::TestParamInfo<SwingRow>& info) { return info.param.name; });

TEST_F(XlalaSword, AnEnemyAtTheCutsDamageIsDestroyedForMoreMana) {
    Status().shotLevel = 1;
    Status().mana.Set(20.0f);
    const auto enemy = Everywhere(60 + 7 + 5);  // the still cut's damage at 20 mana
    Sword().Start();
    Step(0);
    EXPECT_EQ(enemy->hp, 0);
    EXPECT_TRUE(enemy->dying || enemy->dead);
    EXPECT_EQ(Mana(), 20.0f - 1.7f);
    EXPECT_EQ(Sword().impactSe.Plays(), 1u);
}

TEST_F(XlalaSword, AShieldHoldsOffTheNextHurtForItsCount) {
    const struct {
        std::int32_t k;
        int nextHurt;  // the frame of contact after a cut that hurts again
    } rows[] = {{0, 5}, {2, 15}};
    for (const auto& row : rows) {
        const auto enemy = Everywhere(1000000);
        Sword().Start();
        Step(row.k);
        ASSERT_LT(enemy->hp, 1000000);
        for (int contact = 1; contact <= row.nextHurt; ++contact) {
            const std::int32_t hp = enemy->hp;
            const float mana = Mana();
            Step(row.k);
            EXPECT_EQ(enemy->hp < hp, contact == row.nextHurt) << row.k << " contact " << contact;
            if (contact < row.nextHurt) {
                EXPECT_EQ(Mana(), mana);
            }
        }
        enemy->Kill();
        World().RemoveEnemy(enemy.get());
    }
}

TEST_F(XlalaSword, AShieldedEnemyFirstInTheRegistryKeepsTheNextUncut) {
    const auto first = Everywhere(1000);
    const auto second = Everywhere(1000);
    first->shield = 3;
    Sword().Start();
    Step(0);
    EXPECT_EQ(first->shield, 2);
    EXPECT_EQ(first->hp, 1000);
    EXPECT_EQ(second->hp, 1000);
    EXPECT_EQ(Sword().impactSe.Plays(), 0u);
    // Only one a frame even when both can be hurt.
    first->shield = 0;
    Step(0);
    EXPECT_LT(first->hp, 1000);
    EXPECT_EQ(second->hp, 1000);
}

TEST_F(XlalaSword, TheBladeRunsFromSeventyPxAtNoManaToTwoHundredThirtyAtFull) {
    Status().shotLevel = 3;
    const auto enemy = Everywhere(100000);
    const struct {
        float mana;
        float length;
        std::int32_t cut;
    } rows[] = {{0.0f, 70.0f, 60 + 21}, {100.0f, 230.0f, 60 + 21 + 25}};
    for (const auto& row : rows) {
        Status().mana.Set(row.mana);
        enemy->shield = 0;
        const std::int32_t hp = enemy->hp;
        Sword().Start();
        Step(0);
        EXPECT_EQ(Sword().bladeLength, row.length);
        EXPECT_EQ(Sword().tipX - Sword().baseX, row.length);
        EXPECT_EQ(hp - enemy->hp, row.cut);
    }
}

TEST_F(XlalaSword, TheTrailStartsOnTheBladeSoNothingBehindHerIsCut) {
    Status().mana.Set(50.0f);
    // At her hand's height, far behind her and above and below the blade.
    const auto behind = AddKeptEnemy(CentreX() - 130.0f, CentreY(), 1000);
    const auto above = AddKeptEnemy(CentreX() + 150.0f, CentreY() - 40.0f, 1000);
    Sword().Start();
    EXPECT_EQ(Sword().lagBaseX, CentreX() + 100.0f);
    EXPECT_EQ(Sword().lagTipX, CentreX() + 100.0f + 150.0f);
    for (int frame = 0; frame < 2; ++frame) {
        Step(0);
        for (const float y : {Sword().baseY, Sword().tipY, Sword().lagBaseY, Sword().lagTipY})
            EXPECT_NEAR(y, CentreY(), 1e-3f) << "frame " << frame;
        EXPECT_GT(Sword().lagBaseX, CentreX());
        EXPECT_EQ(behind->hp, 1000);
        EXPECT_EQ(above->hp, 1000);
    }
}

TEST_F(XlalaSword, NothingHappensWithoutAHeroine) {
    const auto enemy = Everywhere(1000);
    Sword().Start();
    currentPlayer = nullptr;
    Sword().Update();
    EXPECT_EQ(enemy->hp, 1000);
    EXPECT_EQ(Sword().reach, 0.0f);
}

// The four draws of a sword laid out by hand: blade at angle 0 from (200, 100) to (300, 100), its
// trailing copy at (210, 120) to (310, 130).
class XlalaSwordDraw : public XlalaSword {
protected:
    void Lay() {
        Saver& s = Sword();
        s.bladeAngle = 0.0f;
        s.handX = 200.7f;
        s.handY = 100.2f;
        s.baseX = 200.0f;
        s.baseY = 100.0f;
        s.tipX = 300.0f;
        s.tipY = 100.0f;
        s.lagBaseX = 210.0f;
        s.lagBaseY = 120.0f;
        s.lagTipX = 310.0f;
        s.lagTipY = 130.0f;
    }
    // A recorded strip's corners in quad order (top left, top right, bottom right, bottom left),
    // back in screen pixels.
    static std::vector<QuadPoint> Corners(const platform::RecordedStrip& strip) {
        const int order[4] = {0, 1, 3, 2};
        std::vector<QuadPoint> corners;
        for (const int i : order) corners.push_back({strip.vertices[i].x + 0.5f, strip.vertices[i].y + 0.5f});
        return corners;
    }
    static void ExpectCorners(const platform::RecordedStrip& strip, const std::vector<QuadPoint>& expected,
                              const char* what) {
        const std::vector<QuadPoint> corners = Corners(strip);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << what << " corner " << i;
            EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << what << " corner " << i;
        }
    }
    static void ExpectSource(const platform::RecordedStrip& strip, float top, float bottom, const char* what) {
        EXPECT_FLOAT_EQ(strip.vertices[0].u, 0.0f) << what;
        EXPECT_FLOAT_EQ(strip.vertices[1].u, 1.0f) << what;
        EXPECT_FLOAT_EQ(strip.vertices[0].v, top) << what;
        EXPECT_FLOAT_EQ(strip.vertices[2].v, bottom) << what;
    }
};

TEST_F(XlalaSwordDraw, TrailGlowGripEdgeInThatOrder) {
    Status().shotLevel = 1;
    Lay();
    device->strips.clear();
    Sword().Draw();
    ASSERT_EQ(device->strips.size(), 4u);
    const auto& trail = device->strips[0];
    const auto& glow = device->strips[1];
    const auto& grip = device->strips[2];
    const auto& edge = device->strips[3];
    const platform::TextureId blade = Sword().bladeImage.Texture();
    EXPECT_EQ(trail.texture, blade);
    EXPECT_EQ(glow.texture, blade);
    EXPECT_EQ(grip.texture, Sword().gripImage.Texture());
    EXPECT_EQ(edge.texture, blade);

    // Up is the first perpendicular of a blade pointing right, down the second.
    ExpectCorners(trail, {{200, 100}, {300, 100}, {310, 114}, {210, 104}}, "trail");
    ExpectCorners(glow, {{200, 90}, {300, 90}, {300, 110}, {200, 110}}, "glow");
    ExpectCorners(edge, {{200, 100}, {300, 100}, {300, 116}, {200, 116}}, "edge");
    // Rows 48..64 of the 64-row picture for the trail and the edge, 0..32 for the glow.
    ExpectSource(trail, 0.75f, 1.0f, "trail");
    ExpectSource(glow, 0.0f, 0.5f, "glow");
    ExpectSource(edge, 0.75f, 1.0f, "edge");
    // The grip: 128 px square about the truncated hand.
    EXPECT_FLOAT_EQ(grip.vertices[0].x, 200.0f - 64.0f - 0.5f);
    EXPECT_FLOAT_EQ(grip.vertices[0].y, 100.0f - 64.0f - 0.5f);

    for (const auto* strip : {&trail, &glow, &edge}) {
        EXPECT_EQ(strip->source, platform::BlendFactor::SrcAlpha);
        EXPECT_EQ(strip->destination, platform::BlendFactor::One);
    }
    EXPECT_EQ(grip.destination, platform::BlendFactor::InvSrcAlpha);
}

TEST_F(XlalaSwordDraw, TheGlowWidensWithTheShotLevel) {
    for (const std::int32_t level : {1, 2, 3}) {
        Status().shotLevel = level;
        Lay();
        device->strips.clear();
        Sword().Draw();
        ASSERT_EQ(device->strips.size(), 4u);
        const float half = 10.0f * static_cast<float>(level);
        ExpectCorners(device->strips[1], {{200, 100 - half}, {300, 100 - half}, {300, 100 + half}, {200, 100 + half}},
                      "glow");
    }
}

TEST_F(XlalaSwordDraw, TheGripTurnsWithTheBlade) {
    Lay();
    Sword().bladeAngle = 1.5707964f;
    device->strips.clear();
    Sword().Draw();
    ASSERT_EQ(device->strips.size(), 4u);
    // A quarter turn clockwise puts the picture's top left corner at the top right.
    EXPECT_NEAR(device->strips[2].vertices[0].x, 200.0f + 64.0f - 0.5f, 1e-3f);
    EXPECT_NEAR(device->strips[2].vertices[0].y, 100.0f - 64.0f - 0.5f, 1e-3f);
}

}  // namespace
