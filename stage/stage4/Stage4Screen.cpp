/*
 * Sets up the stage-4 sky and keeps it filled. The constructor publishes the cloud sheet, scatters
 * the first clouds and parks the boss; after that UpdateBackground runs two timers that lead to
 * CloudBatch and StreakTest. Random values come from two sources, the screen's own sceneryRandom
 * and the shared GameRandom, and each draw moves its source on. Adding, dropping or reordering a
 * draw therefore changes the clouds that follow.
 */
#include "stage/stage4/Stage4Screen.hpp"

#include "core/Random.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/IOggStream.hpp"
#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "stage/SceneryScroll.hpp"
#include "stage/StageEvents.hpp"
#include "stage/stage4/EffectKumo.hpp"
#include "stage/stage4/Valkyrie.hpp"

#include <boost/random/lagged_fibonacci.hpp>
#include <boost/random/normal_distribution.hpp>

#include <cmath>

namespace {

// By the Effect setting: the batches of the first sky, the frames between two batches and
// between two streak tests.
constexpr std::int32_t kFirstSkyBatches[3] = {20, 60, 100};
constexpr std::int32_t kBatchPeriod[3] = {40, 20, 10};
constexpr std::int32_t kStreakPeriod[3] = {120, 100, 80};

// The floor spreads its depths wider than the ceiling.
constexpr double kLowSpread = 300.0;
constexpr double kHighSpread = 100.0;

}  // namespace

// The engine is built afresh from the seed, so the same seed and sigma give the same sample and
// nothing carries over between clouds.
double CloudDepthSample(std::uint32_t seed, double sigma) {
    boost::lagged_fibonacci607 engine(seed);
    boost::normal_distribution<double> normal(0.0, sigma);
    return normal(engine);
}

// The fold wraps instead of clamping: a sample of -250 becomes 250, then a depth of 50.
double CloudDepth(std::uint32_t seed, double sigma) { return std::fmod(std::fabs(CloudDepthSample(seed, sigma)), 100.0); }

Stage4Screen::Stage4Screen() : StageScreen(4) {
    theGame->music->OpenWithLoop("bgm/stage2a.ogg", "bgm/stage2b.ogg");

    backgroundImage.Load("gfx/stage4/background.tga", false);
    backgroundImage.SetRect(0, 0, 1120, 480);
    backgroundImage.SetCenter(0, 0);

    LoadEventMap("map/04_0.tm2");

    sceneryScroll = 1.0f;

    cloudSheet.Load("gfx/kumo1.dds", true);
    kumoImage = &cloudSheet;

    // A batch brings a low cloud about 60 times in 100 and a high one about 20, so 60 batches
    // leave roughly 48 clouds. The Effect level must be 0 to 2, as it indexes the tables.
    const std::int32_t batches = kFirstSkyBatches[EffectLevel()];
    for (std::int32_t i = 0; i < batches; ++i) CloudBatch(true);

    // Built now, so her pictures are loaded with the stage and not in the middle of it.
    parkedBoss.reset(new Valkyrie);
    theGame->music->Play();
}

// The comparison leaves the pointer alone when it already names another sheet.
Stage4Screen::~Stage4Screen() {
    // The clouds that outlive the screen until the world is cleared must find no sheet.
    if (kumoImage == &cloudSheet) kumoImage = nullptr;
}

void Stage4Screen::OnEvent(int id, int row) {
    if (id != stage_event::kBoss) {
        StageScreen::OnEvent(id, row);
        return;
    }
    // Valkyrie comes once, where she was built; a second boss event finds nothing parked.
    EnterParkedBoss(false, "bgm/boss1.ogg");
}

// At level 0 a batch comes on every 40th call. The level is read on each call, and the >= lets a
// shorter period take effect at once even if the timer has already passed it.
void Stage4Screen::UpdateBackground() {
    const std::int32_t effect = EffectLevel();
    cloudTimer += 1;
    if (cloudTimer >= kBatchPeriod[effect]) {
        cloudTimer = 0;
        CloudBatch(false);
    }
    streakTimer += 1;
    if (streakTimer >= kStreakPeriod[effect]) {
        streakTimer = 0;
        StreakTest();
    }
}

void Stage4Screen::DrawBackground() { backgroundImage.Draw(0.0f, 0.0f, 1.0f, 0.0f, 1); }

EffectKumo* Stage4Screen::TryLowCloud(bool firstSky) {
    const int chance = sceneryRandom();
    if (chance % 100 >= 60) return nullptr;
    return MakeCloud(firstSky, true);
}

EffectKumo* Stage4Screen::TryHighCloud(bool firstSky) {
    // Unlike the low try, this chance comes from GameRandom, so a failed high try leaves the sky's
    // own source where it was.
    const int chance = GameRandom::Next();
    if (chance % 100 >= 20) return nullptr;
    return MakeCloud(firstSky, false);
}

void Stage4Screen::CloudBatch(bool firstSky) {
    TryLowCloud(firstSky);
    TryHighCloud(firstSky);
}

EffectKumo* Stage4Screen::MakeCloud(bool firstSky, bool low) {
    // The depth is kept as the double it is sampled as; each value is rounded to float once.
    const int seed = sceneryRandom();
    const double d = CloudDepth(static_cast<std::uint32_t>(seed), low ? kLowSpread : kHighSpread);
    const int scaleDraw = sceneryRandom();
    const double size = low ? (scaleDraw % 200) + 90 : (scaleDraw % 200) + 150;
    // Distance shrinks a cloud to about a twentieth: a size of 200 gives scale 2.0 at depth 0 and
    // nearly 0.1 as the depth nears 100.
    const float scale = static_cast<float>(size * 0.01 * (100.0 - 0.95 * d) * 0.01);
    const int alphaDraw = sceneryRandom();
    const float alpha = low ? static_cast<float>(((alphaDraw % 50) + 50) * 0.01)
                            : static_cast<float>(((alphaDraw % 90) + 10) * 0.01);
    const int kindDraw = sceneryRandom();
    const int kind = kindDraw % 3;
    // Both layers close in on y 360 with distance. Low clouds rise to it from 510 at depth 0, high
    // ones come down to it from -80.
    const float y = low ? static_cast<float>(360.0 + 1.5 * (100.0 - d)) : static_cast<float>(4.4 * d - 80.0);
    // Near clouds pass faster: -0.6 px a frame at depth 0, about -0.1 at the far end.
    const float drift = static_cast<float>(-0.005 * (100.0 - d) - 0.1);
    float x;
    if (firstSky) {
        const int xDraw = GameRandom::Next();
        x = static_cast<float>(xDraw % 640);
    } else {
        // One full scaled row width past the right edge, so that even a large cloud isn't seen
        // popping in.
        x = 640.0f + 256.0f * scale;
    }
    // The returned plain pointer does not keep the cloud alive.
    auto cloud = theGame->world->AddShared(new EffectKumo(x, y, drift, alpha, scale, kind));
    return cloud.get();
}

void Stage4Screen::StreakTest() {
    const int chance = GameRandom::Next();
    // Only remainders 51 to 99 go on, so a little under half of the tests bring a streak.
    if (chance % 100 <= 50) return;
    const int driftDraw = sceneryRandom();
    // From -25 to -44 px a frame, against at most 0.6 for the batch clouds.
    const float drift = static_cast<float>(-((driftDraw % 20) + 25));
    const int yDraw = sceneryRandom();
    const float y = static_cast<float>(160 + yDraw % 240);
    const int kindDraw = sceneryRandom();
    AddToWorld(new EffectKumo(896.0f, y, drift, 0.1f, 2.0f, kindDraw % 3));
}
