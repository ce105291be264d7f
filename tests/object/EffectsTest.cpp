/*
 * Builds visual effects one at a time, draws and updates them until they mark themselves dead, and
 * checks what the device recorded on the way. Effects() is a table of variants that two tests
 * walk, one for lifetimes, cells and strips, the other for random draws; Play is the loop they
 * share with several of the single tests. The fixture supplies what effects look up from outside:
 * the global currentPlayer, a golem to follow and the magic circle picture. The other tests look
 * at one behaviour each, such as following a target or running without a picture.
 */
#include "core/Random.hpp"
#include "object/AfterBunner.hpp"
#include "object/Broken.hpp"
#include "object/EffectAfterimage.hpp"
#include "object/EffectBakufu.hpp"
#include "object/EffectCircle.hpp"
#include "object/EffectHit.hpp"
#include "object/EffectThunder.hpp"
#include "object/Explosion.hpp"
#include "object/Spark.hpp"
#include "object/SymptomBoll.hpp"
#include "player/PlayerBase.hpp"
#include "tests/support/BankFixture.hpp"
#include "tests/support/RandomDraws.hpp"

#include <boost/make_shared.hpp>

#include <array>
#include <functional>
#include <type_traits>
#include <vector>

// Sparks and magic circles are not field objects: walks over every ViewObject must not find them.
static_assert(std::is_base_of_v<ObjectBase, Spark> && !std::is_base_of_v<ViewObject, Spark>);
static_assert(std::is_base_of_v<ObjectBase, EffectCircle> && !std::is_base_of_v<ViewObject, EffectCircle>);

namespace {

const float kPos[2] = {300.0f, 200.0f};
const float kVelocity[2] = {1.0f, -0.5f};
const float kOffset[2] = {10.0f, -10.0f};

// The texture rectangle of a strip, in texture coordinates.
using Cell = std::array<float, 4>;

class EffectsTest : public BankFixture {
protected:
    void SetUp() override {
        BankFixture::SetUp();
        golem = boost::make_shared<ViewObject>();
        golem->x = 400.0f;
        golem->y = 300.0f;
        heroine.x = 100.0f;
        heroine.y = 200.0f;
        // With her position at (100, 200) this puts her centre at (145, 238), the figures
        // BurnerFollowsTheHeroine works from.
        heroine.centerOffsetX = 45;
        heroine.centerOffsetY = 38;
        // A global that points into the fixture, so TearDown has to clear it before the heroine is
        // destroyed.
        currentPlayer = &heroine;
        Picture("houjin.tga", 256, 256);
        houjin = std::make_unique<Image>();
        houjin->Load("Houjin", "houjin.tga", false);
    }
    void TearDown() override {
        currentPlayer = nullptr;
        houjin.reset();
        BankFixture::TearDown();
    }

    struct Run {
        int updates = 0;           // updates until the effect was dead
        std::vector<Cell> cells;   // the distinct rectangles drawn, in order
        std::size_t strips = 0;
    };
    // Draws and updates the effect as the world pass does, frame after frame, until it is dead.
    Run Play(ObjectBase& effect) {
        device->strips.clear();
        Run run;
        // Drawing comes first, so the update that kills an effect still follows a draw: 41 updates
        // give 41 strips. The limit of 1000 ends the loop for an effect that does not die, and its
        // count then fails the comparison.
        while (!effect.dead && run.updates < 1000) {
            effect.Draw();
            effect.Update();
            ++run.updates;
        }
        for (const platform::RecordedStrip& s : device->strips) {
            // Vertices 0 and 3 are opposite corners, top left and bottom right, which is enough to
            // describe the rectangle.
            const Cell cell{s.vertices[0].u, s.vertices[0].v, s.vertices[3].u, s.vertices[3].v};
            // Compares with the last entry only: a cell held for several frames counts once, but
            // one that came back later would count again.
            if (run.cells.empty() || run.cells.back() != cell) run.cells.push_back(cell);
        }
        run.strips = device->strips.size();
        return run;
    }

    boost::shared_ptr<ViewObject> golem;
    PlayerBase heroine;
    std::unique_ptr<Image> houjin;
};

// One row of the table. The strips are counted apart from the updates because the two can differ:
// a delayed thunder lives 76 updates but draws 45 strips, and a circle draws 64 in 32 updates. The
// pointer that make returns belongs to the caller.
struct EffectCase {
    const char* name;
    std::function<ObjectBase*(boost::shared_ptr<ViewObject>, CommonResources&)> make;
    int updates;
    int cells;
    std::size_t strips;
    int priority;
    int randomDraws;  // by the constructor; none while it plays
};

// Kept at namespace scope because an effect receives its address; a local of Effects() would be
// gone by the time make is called.
const RECT kWitchFrame{0, 0, 96, 81};

// Nothing is created until a row's make is called, so the AfterBunner row reads currentPlayer at
// that moment and needs the fixture's SetUp to have run.
std::vector<EffectCase> Effects() {
    return {
        {"Explosion", [](auto, auto&) { return new Explosion(kPos, kVelocity, 1.0f); }, 41, 8, 41, 500, 1},
        {"Broken", [](auto, auto&) { return new Broken(kPos, 1.0f, -1.0f); }, 101, 1, 101, 500, 2},
        {"EffectHit", [](auto, auto&) { return new EffectHit(10.0f, 20.0f); }, 15, 5, 15, 500, 0},
        {"Spark", [](auto, auto&) { return new Spark(kPos, 0.5f, 3.0f); }, 95, 1, 95, 500, 0},
        {"Spark by velocity", [](auto, auto&) { return new Spark(1.0f, 2.0f, 3.0f, 4.0f); }, 95, 1, 95, 500, 0},
        {"SymptomBoll", [](auto g, auto&) { return new SymptomBoll(g, kPos, kOffset); }, 101, 1, 101, 900, 0},
        {"EffectThunder", [](auto, auto&) { return new EffectThunder(320.0f, 240.0f, 0.5f, 1.0f, 0.0f); }, 45, 1, 45, 500, 0},
        // 31 updates of delay draw nothing.
        {"EffectThunder delayed", [](auto, auto&) { return new EffectThunder(320.0f, 240.0f, 0.5f, 1.0f, 0.5f); }, 76, 1,
         45, 500, 0},
        {"AfterBunner", [](auto, auto&) { return new AfterBunner(currentPlayer); }, 31, 8, 31, 1000, 0},
        {"EffectAfterimage",
         [](auto, CommonResources& bank) { return new EffectAfterimage(1.0f, 2.0f, &bank.witchRed, &kWitchFrame, 1.5f, 0.3f); },
         101, 1, 101, 1000, 0},
        {"EffectBakufu", [](auto, auto&) { return new EffectBakufu(320.0f, 240.0f, 64); }, 15, 1, 15, 500, 0},
        {"EffectBakufu large", [](auto, auto&) { return new EffectBakufu(320.0f, 240.0f, 640); }, 145, 1, 145, 500, 0},
        // Two layers a frame.
        {"EffectCircle", [](auto, auto&) { return new EffectCircle(320.0f, 240.0f, 0.5f, 1.0f); }, 32, 1, 64, 500, 0},
    };
}

TEST_F(EffectsTest, FramesUntilKilledAndCellsShown) {
    for (const EffectCase& c : Effects()) {
        // The golem stays alive during the run, so SymptomBoll reaches its own limit of 101
        // updates instead of ending with its target.
        std::unique_ptr<ObjectBase> effect(c.make(golem, *app->resources));
        EXPECT_EQ(effect->priority, c.priority) << c.name;
        EXPECT_EQ(effect->updateLevel, 255) << c.name;
        const Run run = Play(*effect);
        EXPECT_EQ(run.updates, c.updates) << c.name;
        EXPECT_EQ(static_cast<int>(run.cells.size()), c.cells) << c.name;
        EXPECT_EQ(run.strips, c.strips) << c.name;
    }
}

// The attract demo replays a stage exactly only if every effect draws as many random numbers
// as it always has: its constructor the table's count, and nothing while it plays.
TEST_F(EffectsTest, RandomDrawsOfEachConstructor) {
    for (const EffectCase& c : Effects()) {
        const std::uint32_t seed = 20261218u;
        // Seeding again for each case gives a known start, so the draws of a constructor can be
        // counted as the distance from the seed to the state it leaves.
        GameRandom::Seed(seed);
        std::unique_ptr<ObjectBase> effect(c.make(golem, *app->resources));
        EXPECT_EQ(testsupport::DrawsBetween(seed, GameRandom::State(), 10), c.randomDraws) << c.name;
        const std::uint32_t before = GameRandom::State();
        Play(*effect);
        EXPECT_EQ(GameRandom::State(), before) << c.name;
    }
}

TEST_F(EffectsTest, DebrisTakesItsPieceBeforeItsAngle) {
    GameRandom::Seed(7u);
    // A second generator with the same seed yields in advance the numbers that the constructor is
    // about to draw.
    SeededRandom same(7u);
    const int first = same.Next();
    const int second = same.Next();
    Broken piece(kPos, 0.0f, 0.0f);
    EXPECT_EQ(piece.piece, first % 7);
    // The remainder gives angles from 0 to 6.27 in steps of 0.01: a draw of 1000 leaves 372 and so
    // 3.72. Swapping the two draws would change both piece and angle for a given seed.
    EXPECT_FLOAT_EQ(piece.angle, static_cast<float>(second % 628) * 0.01f);

    // Broken has used two numbers, so the seed is set again. Explosion draws once, and the first
    // number now becomes its angle.
    GameRandom::Seed(7u);
    Explosion explosion(kPos, kVelocity, 1.0f);
    EXPECT_FLOAT_EQ(explosion.angle, static_cast<float>(first % 628) * 0.01f);
}

TEST_F(EffectsTest, ExplosionStepsThroughTwoRowsOfFourCells) {
    Explosion explosion(kPos, kVelocity, 2.0f);
    const Run run = Play(explosion);
    // Left and top of each cell in pixels, in the order shown. Multiplying u by 256 and v by 192
    // turns the recorded texture coordinates back into these.
    const int cells[8][2] = {{0, 64}, {64, 64}, {128, 64}, {192, 64}, {0, 128}, {64, 128}, {128, 128}, {192, 128}};
    ASSERT_EQ(run.cells.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(run.cells[i][0] * 256.0f, static_cast<float>(cells[i][0])) << "cell " << i;
        EXPECT_FLOAT_EQ(run.cells[i][1] * 192.0f, static_cast<float>(cells[i][1])) << "cell " << i;
        EXPECT_FLOAT_EQ(run.cells[i][2] * 256.0f, static_cast<float>(cells[i][0] + 64)) << "cell " << i;
    }
    // Additive, at 0.7 and fading.
    EXPECT_EQ(device->strips.front().destination, platform::BlendFactor::One);
    EXPECT_EQ(AlphaOf(device->strips.front()), AlphaByte(0.7f));
    EXPECT_LT(AlphaOf(device->strips.back()), AlphaOf(device->strips.front()));
}

TEST_F(EffectsTest, SparksShrinkWithoutFadingAndAfterimagesStartAtMostOpaque) {
    Spark spark(kPos, 0.0f, 2.0f);
    Play(spark);
    for (const platform::RecordedStrip& s : device->strips) EXPECT_EQ(AlphaOf(s), 255);
    EXPECT_GT(device->strips.front().vertices[3].x - device->strips.front().vertices[0].x,
              device->strips.back().vertices[3].x - device->strips.back().vertices[0].x);

    // Built with 1.5, the image must still start at an alpha of 1.0.
    EffectAfterimage image(1.0f, 2.0f, &app->resources->witchRed, &kWitchFrame, 1.5f, 0.0f);
    EXPECT_EQ(image.alpha.value, 1.0f);
    // The spark's strips are still recorded; without this the count of one below would fail.
    device->strips.clear();
    image.Draw();
    ASSERT_EQ(device->strips.size(), 1u);
    EXPECT_EQ(AlphaOf(device->strips[0]), 255);
}

// Each update covers a twentieth of the way to the golem's position plus the offset: x goes from
// 300 toward 410 and reaches 305.5, y from 200 toward 290 and reaches 204.5.
TEST_F(EffectsTest, GolemParticleFollowsItsTargetAndGoesWithIt) {
    SymptomBoll particle(golem, kPos, kOffset);
    particle.Update();
    EXPECT_FLOAT_EQ(particle.x, 300.0f + (400.0f + 10.0f - 300.0f) * 0.05f);
    EXPECT_FLOAT_EQ(particle.y, 200.0f + (300.0f - 10.0f - 200.0f) * 0.05f);
    EXPECT_FALSE(particle.dead);
    // Gives up the fixture's hold on the golem. The particle must not keep its target alive, and
    // ends at the next update.
    golem.reset();
    particle.Update();
    EXPECT_TRUE(particle.dead);
}

// The constructor itself decides this, before any update; 1 is the smallest size that lives.
TEST_F(EffectsTest, FlareOfNoSizeIsDeadFromTheStart) {
    for (int size : {0, -40}) {
        EffectBakufu flare(320.0f, 240.0f, size);
        EXPECT_TRUE(flare.dead) << size;
    }
    EffectBakufu flare(320.0f, 240.0f, 1);
    EXPECT_FALSE(flare.dead);
}

TEST_F(EffectsTest, EffectsWithoutTheirPictureDrawNothing) {
    houjin.reset();  // no heroine registered a magic circle
    currentPlayer = nullptr;
    app->resources->flare.Load("gfx/missing.tga");  // "Flare" is no longer registered
    EXPECT_EQ(graphics->FindImage("Flare"), nullptr);
    EffectCircle circle(320.0f, 240.0f, 0.5f, 1.0f);
    EffectBakufu flare(320.0f, 240.0f, 64);
    AfterBunner burner(nullptr);
    EffectAfterimage image(1.0f, 2.0f, nullptr, nullptr, 1.0f, 0.0f);
    // The lifetimes equal those in the table, so a missing picture or a null player must not
    // shorten or prolong an effect.
    EXPECT_EQ(Play(circle).updates, 32);
    EXPECT_EQ(Play(flare).updates, 15);
    EXPECT_EQ(Play(burner).updates, 31);
    EXPECT_EQ(Play(image).updates, 101);
    EXPECT_TRUE(device->strips.empty());
}

TEST_F(EffectsTest, BurnerFollowsTheHeroine) {
    // The fraction shows that the centre is cut, not rounded: 100.6 + 45 is 145.6 and counts as
    // 145.
    heroine.x = 100.6f;
    AfterBunner burner(&heroine);
    burner.Draw();
    // She moves between two draws with no update in between, so the burner has to read her
    // position while drawing.
    heroine.y = 250.0f;
    // Set directly to reach the end of the animation: the last of the eight rows starts at 7 * 32
    // = 224 of 256.
    burner.frame = 30;
    burner.Draw();
    ASSERT_EQ(device->strips.size(), 2u);
    // Centred 172 to the left of her centre and 16 below: the 256×32 row about (145 - 172, 238 + 16).
    EXPECT_FLOAT_EQ(device->strips[0].vertices[0].x, static_cast<float>(145 - 172 - 128) - 0.5f);
    EXPECT_FLOAT_EQ(device->strips[0].vertices[0].y, static_cast<float>(238 + 16 - 16) - 0.5f);
    EXPECT_FLOAT_EQ(device->strips[1].vertices[0].y, static_cast<float>(288 + 16 - 16) - 0.5f);
    EXPECT_FLOAT_EQ(device->strips[1].vertices[0].v * 256.0f, 7.0f * 32.0f);
}

} // namespace
