#pragma once
// The third heroine's keys held as a player holds them, through the caller's own frame (a test's
// step, a benchmark's timed frame), so that every run of her cards scripts them alike: Sub held
// alone charges (her ring's selection moves on after 15 frames of a charge, then every 60) and
// the first frame that finds it let go releases the selected card. Header-only.
#include "lib/myInput.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "player/PlayerBase.hpp"
#include "player/PlayerQueenty.hpp"
#include "player/SummonManager.hpp"
#include "stage/StageScreen.hpp"

#include <cstdint>
#include <functional>
#include <utility>

namespace stageplay {

class QueentyKeys {
public:
    // One frame of the running game, as the caller plays it.
    using Frame = std::function<void()>;

    QueentyKeys(platform::ScriptedInput& keys, const myInput& input, Frame frame)
        : keys_(keys), input_(input), frame_(std::move(frame)) {}

    // Frames until the stage's heroine has flown in and its fade-in is over.
    void FlyIn(const StageScreen& stage) {
        while (stage.FrameLevel() < 255 || (currentPlayer && currentPlayer->entering)) frame_();
    }
    // `key` held for `frames` frames, then let go.
    void HoldFor(std::uint8_t key, int frames) {
        keys_.Hold(key);
        for (int i = 0; i < frames; ++i) frame_();
        keys_.Release(key);
    }
    // A charge of `frames` frames; the next frame releases it.
    void Charge(int frames) { HoldFor(input_.KeySub, frames); }
    // A charge held until her ring stands on `card` (0 to 4: shot fish, laser fish, insect,
    // ancient fish, golem), a frame at least; the next frame releases it. False when a whole turn
    // of the ring went by without it (Sub did not charge).
    bool ChargeTo(const PlayerQueenty& her, std::int32_t card) {
        constexpr int kWholeTurn = 15 + 60 * SummonManager::kCards;
        keys_.Hold(input_.KeySub);
        bool onCard = false;
        for (int held = 0; held < kWholeTurn && !onCard; ++held) {
            frame_();
            onCard = her.summonManager && her.summonManager->charging && her.summonManager->selectedCard == card;
        }
        keys_.Release(input_.KeySub);
        return onCard;
    }

private:
    platform::ScriptedInput& keys_;
    const myInput& input_;
    Frame frame_;
};

}  // namespace stageplay
