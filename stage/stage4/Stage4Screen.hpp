#pragma once
// Stage 4: through the sky above the clouds. A fixed sky with clouds drifting past in depth, a
// floor of low clouds and a ceiling of high ones, now and then a faint fast streak, the waves of
// the event map, and Valkyrie rising from the lower left at the boss event.
#include "lib/Image.hpp"
#include "stage/SceneryRandom.hpp"
#include "stage/StageScreen.hpp"

#include <cstdint>

class EffectKumo;

class Stage4Screen : public StageScreen {
public:
    // The sky's private source starts from this seed in every stage 4.
    static constexpr std::uint32_t kScenerySeed = 5489;

    Stage4Screen();
    // The cloud sheet is no longer published; the images go before the base.
    ~Stage4Screen() override;

    // 10: Valkyrie enters where she was built; the others spawn as usual.
    void OnEvent(int id, int row) override;
    // The cloud stream: a batch of clouds and a streak test on their own periods.
    void UpdateBackground() override;
    void DrawBackground() override;

    // A try at one cloud of the floor or the ceiling, added to the world when it comes. The first
    // sky places it anywhere across the field (its x drawn last, from GameRandom); the stream
    // lets it in beyond the right edge. The cloud made, or null.
    EffectKumo* TryLowCloud(bool firstSky);
    EffectKumo* TryHighCloud(bool firstSky);
    // A low try, then a high one.
    void CloudBatch(bool firstSky);
    // One streak test: a faint cloud twice the size that races across, now and then.
    void StreakTest();

    std::int32_t cloudTimer = 0;
    std::int32_t streakTimer = 0;
    Image backgroundImage;
    Image cloudSheet;
    SceneryRandom sceneryRandom = MakeSceneryRandom(kScenerySeed);

private:
    // The common steps of a cloud of either layer after its chance came: its depth with the
    // spread `sigma`, then scale, alpha and kind from the sky's source.
    EffectKumo* MakeCloud(bool firstSky, bool low);
};

// How far off a cloud is, from 0 (near) to below 100 (far): a normal sample of spread `sigma`
// taken through a fresh lagged Fibonacci engine seeded with `seed`, folded onto 0..100.
double CloudDepth(std::uint32_t seed, double sigma);
// The raw sample behind it.
double CloudDepthSample(std::uint32_t seed, double sigma);
