/*
 * Measures speed under load: UpdateBackground adds up real time and frames while it sends waves
 * through OnEvent, and DrawBackground prints both totals.
 */
#include "stage/Stage0Screen.hpp"

#include "core/Random.hpp"
#include "enemy/EnemyKinds.hpp"
#include "lib/myInput.hpp"
#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/Text.hpp"
#include "platform/system/Clock.hpp"
#include "stage/EffectStar.hpp"

#include <optional>
#include <string>

namespace {

constexpr int kStars = 100;
constexpr int kWaveRows = 15;

// The clock of the test stage's previous frame, whichever visit it was.
std::optional<std::uint32_t> previousFrameMs;

} // namespace

void Stage0Screen::ForgetPreviousFrame() { previousFrameMs.reset(); }

Stage0Screen::Stage0Screen() : StageScreen(0) {
    starSheet.Load("gfx/star.tga", false);
    for (int i = 0; i < kStars; ++i) {
        // Drawn in separate statements because the order in which arguments are evaluated is not
        // fixed; y comes first.
        const int yDraw = GameRandom::Next();
        const int xDraw = GameRandom::Next();
        theGame->world->Add(
            new EffectStar(static_cast<float>(xDraw % 640), static_cast<float>(yDraw % 480), &starSheet));
    }
}

void Stage0Screen::UpdateBackground() {
    const std::uint32_t now = platform::Milliseconds();
    // With no earlier frame to measure from, the first one counts as 0 ms.
    if (!previousFrameMs) previousFrameMs = now;
    // Tested before the addition, so the total can end a little above the limit; after that both
    // numbers stand still.
    if (clockMs < kCountedMs) {
        clockMs += platform::ElapsedMs(*previousFrameMs, now);
        frameCount += 1;
        // The count has already gone up, so the first wave comes on frame 16, not at once.
        if (frameCount % kWaveFrames == 0) {
            for (int row = 0; row < kWaveRows; ++row) OnEvent(enemy_kind::kRabit1, row);
        }
    }
    // Kept up to date even after the counting has stopped.
    previousFrameMs = now;
    if (theGame->input->ConfirmPressed()) ExitStage(kToTitle);
}

void Stage0Screen::DrawBackground() {
    DrawString(20, 40, "Time", 1.0f);
    DrawString(180, 40, std::to_string(clockMs).c_str(), 1.0f);
    DrawString(20, 60, "Frame", 1.0f);
    DrawString(180, 60, std::to_string(frameCount).c_str(), 1.0f);
}
