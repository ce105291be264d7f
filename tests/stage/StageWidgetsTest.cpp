// The stage's widgets on their own: the intro banner, the boss gauge and the test stage's stars.
#include "core/Random.hpp"
#include "stage/BossGauge.hpp"
#include "stage/EffectStar.hpp"
#include "stage/StartScene.hpp"
#include "tests/support/StageFixture.hpp"

#include <boost/make_shared.hpp>

#include <cmath>

namespace {

using namespace stagetest;
using StageWidgetsTest = StageFixture;

TEST_F(StageWidgetsTest, TheBannerHoldsTheStageFor36FramesThenFadesAndWaits100) {
    StartScene banner(3);
    EXPECT_EQ(banner.priority, 0);
    EXPECT_EQ(banner.updateLevel, 120);
    int runningFrames = 0;
    while (banner.bannerRunning) {
        ++runningFrames;  // the stage reads the flag before the world pass
        banner.Update();
    }
    EXPECT_EQ(runningFrames, 36);
    // The letters come to 380 on the 35th update, and the flag drops on the next one, with them at
    // 382.
    EXPECT_EQ(banner.lettersX, 382);
    EXPECT_FLOAT_EQ(banner.overlayAlpha, 1.0f);
    int fadeFrames = 0;
    while (banner.overlayAlpha > 0.0f) {
        banner.Update();
        ++fadeFrames;
    }
    EXPECT_EQ(fadeFrames, 101);
    EXPECT_EQ(banner.frameCount, 1);  // the frame that reached 0 counts
    // Starts at 1 because the last frame of the fade already counted. The banner's whole life is
    // thus 36 + 101 + 99 = 236 updates.
    int waitFrames = 1;
    while (!banner.dead) {
        banner.Update();
        ++waitFrames;
    }
    EXPECT_EQ(waitFrames, 100);
    EXPECT_EQ(banner.digitX, 507);
}

TEST_F(StageWidgetsTest, TheBannerShowsTheRingAndUnderlineOnlyOnceTheLettersHaveArrived) {
    StartScene banner(4);
    const Image& ring = banner.ring;
    // Returns a copy of one drawing's strips, so an earlier result survives the next call.
    const auto drawn = [&] {
        device->strips.clear();
        banner.Draw();
        return device->strips;
    };
    std::vector<platform::RecordedStrip> strips = drawn();
    ASSERT_EQ(strips.size(), 1u + 5u + 1u);  // overlay, five letters, the digit
    EXPECT_EQ(AlphaByte(1.0f), strips[0].vertices[0].color >> 24);
    for (int i = 0; i < 34; ++i) banner.Update();
    EXPECT_EQ(drawn().size(), 7u);
    banner.Update();  // the letters reach 380
    strips = drawn();
    // Ring and underline add two strips. The ring comes right after the overlay, so the letters
    // move to 2 to 6 and the digit to 7.
    ASSERT_EQ(strips.size(), 9u);
    EXPECT_EQ(strips[1].texture, ring.Texture());
    // The digit of stage 4: 24 s, 0 to 24 s + 24, 28 of the sheet, centred at (digitX, 354).
    const platform::RecordedStrip& digit = strips[7];
    const float sheetWidth = static_cast<float>(banner.letters.Info().width);
    EXPECT_FLOAT_EQ(digit.vertices[0].u * sheetWidth, 96.0f);
    // The quad is placed by its corner: half of 24 to the left of digitX and, below, half of 28
    // above 354.
    EXPECT_FLOAT_EQ(digit.vertices[0].x + 0.5f, static_cast<float>(banner.digitX - 12));
    EXPECT_FLOAT_EQ(digit.vertices[0].y + 0.5f, 354.0f - 14.0f);
}

// A boss the gauge watches, with hit points set by the test.
class Watched : public EnemyBase {
public:
    // The hit points must be set here: the gauge takes its maximum from the boss when it is built.
    explicit Watched(int hitPoints) { hp = hitPoints; }
    // Does nothing, so the hit points change only when the test sets them.
    void Act() override {}
};

TEST_F(StageWidgetsTest, TheGaugeFillsAtTwoDrainsAtAHalfAndGoesWithItsBoss) {
    Image sheet;
    // The gauge is given no image, so the sheet has to be loaded under this name before it draws.
    sheet.Load("BossGauge", "gfx/boss_gauge.tga", false);
    auto boss = boost::make_shared<Watched>(1000);
    BossGauge gauge(boss);
    EXPECT_EQ(gauge.priority, 0);
    EXPECT_EQ(gauge.updateLevel, 255);
    EXPECT_FLOAT_EQ(gauge.maxHp, 1000.0f);
    // 128 updates of 2 pixels fill the whole 256; the extra update after them checks that it goes
    // no further.
    for (int i = 0; i < 128; ++i) gauge.Update();
    EXPECT_FLOAT_EQ(gauge.shownLength, 256.0f);
    gauge.Update();
    EXPECT_FLOAT_EQ(gauge.shownLength, 256.0f);

    boss->hp = 500;  // target 128
    for (int i = 0; i < 10; ++i) gauge.Update();
    // Half a pixel a frame: 256 - 10 * 0.5 = 251.
    EXPECT_FLOAT_EQ(gauge.shownLength, 251.0f);
    for (int i = 0; i < 500; ++i) gauge.Update();
    EXPECT_FLOAT_EQ(gauge.shownLength, 128.5f);  // within half a pixel above the target it rests

    // The fill: s pixels of the sheet's right half over a quad rising from y 438.
    device->strips.clear();
    gauge.Draw();
    ASSERT_EQ(device->strips.size(), 2u);
    const platform::RecordedStrip& fill = device->strips[0];
    EXPECT_FLOAT_EQ(fill.vertices[0].x + 0.5f, 611.0f);
    // The length of 128.5 is cut to 128 here.
    EXPECT_FLOAT_EQ(fill.vertices[0].y + 0.5f, 437.0f - 128.0f);
    EXPECT_FLOAT_EQ(fill.vertices[3].x + 0.5f, 642.0f);
    EXPECT_FLOAT_EQ(fill.vertices[3].y + 0.5f, 438.0f);
    const ImageInfo& size = sheet.Info();
    EXPECT_FLOAT_EQ(fill.vertices[0].u * static_cast<float>(size.width), 16.0f);
    EXPECT_FLOAT_EQ(fill.vertices[0].v * static_cast<float>(size.height), 128.0f);
    EXPECT_FLOAT_EQ(fill.vertices[3].v * static_cast<float>(size.height), 256.0f);
    // The frame: 16 × 256 centred at (627, 310).
    EXPECT_FLOAT_EQ(device->strips[1].vertices[0].x + 0.5f, 619.0f);
    EXPECT_FLOAT_EQ(device->strips[1].vertices[0].y + 0.5f, 182.0f);

    // The gauge holds the boss only weakly, so this destroys it and the next update finds nothing
    // to watch.
    boss.reset();
    gauge.Update();
    EXPECT_TRUE(gauge.dead);
}

TEST_F(StageWidgetsTest, AGaugeOnABossWithoutHitPointsStaysEmpty) {
    auto boss = boost::make_shared<Watched>(0);
    BossGauge gauge(boss);
    // The maximum stays at the 0 taken on construction, so there is no share to work out: the bar
    // must stay at 0, and the gauge lives on with its boss.
    boss->hp = 50;
    for (int i = 0; i < 10; ++i) gauge.Update();
    EXPECT_EQ(gauge.shownLength, 0.0f);
    EXPECT_FALSE(gauge.dead);
    // The braces matter: with round brackets this line would declare a function.
    BossGauge onNothing{boost::weak_ptr<EnemyBase>()};
    EXPECT_EQ(onNothing.maxHp, 0.0f);
    onNothing.Update();
    EXPECT_TRUE(onNothing.dead);
}

TEST_F(StageWidgetsTest, AStarDrawsItsCellThenItsSpeedAndWrapsToANewRow) {
    Image sheet;
    sheet.Load("gfx/star.tga", false);
    const struct {
        std::uint32_t seed;
    } seeds[] = {{0}, {7}, {12345}, {29}, {32}};  // 29 and 32 give cells left of and above the sheet
    for (const auto& s : seeds) {
        // The four numbers are drawn ahead and the seed is set again, so the star draws the same
        // ones in the same order: column, row, speed, and later the new y.
        GameRandom::Seed(s.seed);
        const int r1 = GameRandom::Next();
        const int r2 = GameRandom::Next();
        const int r3 = GameRandom::Next();
        const int r4 = GameRandom::Next();
        // The low byte is read as signed and the remainder keeps its sign: a byte of 250 is -6,
        // and -6 % 7 = -6.
        const int column = static_cast<std::int8_t>(static_cast<std::uint8_t>(r1)) % 7;
        const int row = static_cast<std::int8_t>(static_cast<std::uint8_t>(r2)) % 3;
        GameRandom::Seed(s.seed);
        EffectStar star(600.5f, 100.0f, &sheet);
        EXPECT_EQ(star.priority, 2500);
        EXPECT_EQ(star.column, column);
        EXPECT_EQ(star.row, row);
        // The row sets the speed band: row 0 gives -35 to -44, row 2 gives -5 to -14 and row -2
        // gives -65 to -74.
        EXPECT_EQ(star.vx, static_cast<float>(-((r3 % 10) - 15 * row + 35)));

        device->strips.clear();
        star.Draw();
        ASSERT_EQ(device->strips.size(), 1u);
        const platform::RecordedStrip& dot = device->strips[0];
        // One texel at its truncated place; a negative cell counts from the far edges.
        EXPECT_FLOAT_EQ(dot.vertices[0].x + 0.5f, 600.0f);
        EXPECT_FLOAT_EQ(dot.vertices[3].x - dot.vertices[0].x, 1.0f);
        EXPECT_FLOAT_EQ(dot.vertices[0].u * static_cast<float>(sheet.Info().width), static_cast<float>(column));
        EXPECT_FLOAT_EQ(dot.vertices[0].v * static_cast<float>(sheet.Info().height), static_cast<float>(row));

        // Just inside the left edge, so a single update carries the star out and makes it come
        // back at 640.
        star.x = 0.1f;
        star.Update();
        EXPECT_EQ(star.x, 640.0f);
        // The fourth number, which also means that Draw has used none.
        EXPECT_EQ(star.y, static_cast<float>(r4 % 480));
    }
}

TEST_F(StageWidgetsTest, StarCellsCoverBothSignsOfTheirRanges) {
    Image sheet;
    GameRandom::Seed(0);
    int minColumn = 0, maxColumn = 0, minRow = 0, maxRow = 0;
    for (int i = 0; i < 2000; ++i) {
        EffectStar star(0.0f, 0.0f, &sheet);
        minColumn = std::min<int>(minColumn, star.column);
        maxColumn = std::max<int>(maxColumn, star.column);
        minRow = std::min<int>(minRow, star.row);
        maxRow = std::max<int>(maxRow, star.row);
        // Even the slowest case moves left: row 2 with a remainder of 0 gives -(0 - 30 + 35) = -5.
        ASSERT_LT(star.vx, 0.0f);
    }
    // Remainders by 7 and by 3 of a signed byte reach from -6 to 6 and from -2 to 2; 2000 stars
    // are enough to meet all four ends with this seed.
    EXPECT_EQ(minColumn, -6);
    EXPECT_EQ(maxColumn, 6);
    EXPECT_EQ(minRow, -2);
    EXPECT_EQ(maxRow, 2);
}

} // namespace
