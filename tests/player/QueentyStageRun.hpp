#pragma once
// The third heroine on the test stage through the stage's own frame, with the keys held as a
// player holds them: every frame's world digest goes into the run's record, each charge and its
// release are checked against the card's payment and the frame's refill, and a second game can be
// started from scratch in the same process to play the same keys again.
#include "player/PlayerQueenty.hpp"
#include "player/SummonManager.hpp"
#include "tests/support/StageFixture.hpp"
#include "tools/play/QueentyKeys.hpp"

#include <boost/shared_ptr.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

// `Record` holds at least `digests`, one a frame, and `manaAfterRelease`, one a release.
template <class Record>
class QueentyStageRun : public stagetest::StageFixture {
protected:
    int Tick() {
        clock.Advance(17);
        const int next = Step();
        run.digests.push_back(WorldDigest());
        Watch();
        return next;
    }
    // What a run looks at after each frame; nothing unless the test says.
    virtual void Watch() {}
    // Her keys, held through this run's frame.
    stageplay::QueentyKeys Keys() {
        return stageplay::QueentyKeys(*keys, *app->input, [this] { Tick(); });
    }
    void HoldFor(std::uint8_t key, int frames) { Keys().HoldFor(key, frames); }
    void Idle(int frames) {
        for (int i = 0; i < frames; ++i) Tick();
    }
    PlayerQueenty& Her() { return dynamic_cast<PlayerQueenty&>(*currentPlayer); }
    boost::shared_ptr<SummonBase> Current() { return Her().summonManager->currentSummon.lock(); }

    // A fresh record, and the test stage opened with her, played until she has flown in.
    void Begin() {
        run = Record{};
        app->status->heroine = 2;
        app->status->Reset();
        Keys().FlyIn(Open<Stage0Screen>());
    }
    // A charge of `frames` and its release, which pays `cost` before the frame's refill.
    void ChargeAndRelease(int frames, float cost) {
        Keys().Charge(frames);
        Release(cost);
    }
    // A charge until her ring stands on `card`, and its release, which pays `cost`.
    void ChargeToAndRelease(std::int32_t card, float cost) {
        ASSERT_TRUE(Keys().ChargeTo(Her(), card));
        Release(cost);
    }
    // The frame of a release, which pays `cost` before the frame's refill.
    void Release(float cost) {
        const float before = app->status->mana.value;
        Tick();
        const float after = app->status->mana.value;
        EXPECT_NEAR(after, std::max(before - cost, 0.0f) + 0.07f, 1e-4f);
        run.manaAfterRelease.push_back(after);
    }
    // A second game from scratch, in the same process, as the first one was made.
    void Restart() {
        app->screen.reset();
        StopGame();
        Stage0Screen::ForgetPreviousFrame();
        clock.Set(1000);
        DxGraphics::SetFrameReference(0);
        StartGame(commandLine);
        if (HasFatalFailure()) return;
        auto recording = std::make_unique<stagetest::RecordingMusic>();
        music = recording.get();
        app->music = std::move(recording);
    }
    // The same world on every frame of the two games.
    static void ExpectSameWorlds(const Record& second, const Record& first) {
        ASSERT_EQ(second.digests.size(), first.digests.size());
        for (std::size_t frame = 0; frame < first.digests.size(); ++frame)
            ASSERT_EQ(second.digests[frame], first.digests[frame]) << "frame " << frame;
    }

    Record run;
};
