// The bosses' command queue: one command a frame, the front one, and a refill frame that runs
// nothing.
#include "stage/CommandQueue.hpp"
#include "stage/WaitCommand.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// What the test commands did, by name, with the frame of each update.
struct Log {
    // The test's own loop advances this so that a Step can stamp its updates with the frame; it
    // stays 0 in a test that never sets it.
    int frame = 0;
    std::vector<std::pair<char, int>> updates;
    std::vector<char> deleted;
};

// Runs `length` updates, then finishes; notes every update and its deletion.
class Step : public Command {
public:
    Step(Log& log, char name, int length = 1) : log_(log), name_(name), left_(length) {}
    ~Step() override { log_.deleted.push_back(name_); }
    void Update() override {
        log_.updates.emplace_back(name_, log_.frame);
        if (--left_ <= 0) Finish();
    }

private:
    // The destructor writes here too, so the Log must outlive the queue that owns the Step: the
    // tests declare the Log before the queue, and locals are destroyed in reverse order.
    Log& log_;
    char name_;
    int left_;
};

TEST(WaitCommand, IsDoneOnItsNthUpdateAndOnItsFirstForNoFrames) {
    const struct {
        int frames, updatesToDone;
    } cases[] = {{1, 1}, {0, 1}, {-5, 1}, {2, 2}, {120, 120}};
    for (const auto& c : cases) {
        WaitCommand wait(c.frames);
        int updates = 0;
        // The cap turns a wait that never finishes into a failed count instead of a hang.
        while (!wait.done && updates < 1000) {
            wait.Update();
            ++updates;
        }
        EXPECT_EQ(updates, c.updatesToDone) << "WaitCommand(" << c.frames << ")";
    }
}

TEST(CommandQueue, ALoneWaitScriptCyclesEvery121FramesAndTheRefillFrameRunsNothing) {
    CommandQueue queue;
    std::vector<int> refills;
    for (int frame = 1; frame <= 400; ++frame) {
        queue.Run([&](CommandQueue& q) {
            refills.push_back(frame);
            q.Append(new WaitCommand(120));
        });
    }
    // Refill on frame 1, the wait's 120 updates on frames 2 to 121, the next refill on 122: a
    // period of 121. The fifth would fall on frame 485, past the loop.
    EXPECT_EQ(refills, (std::vector<int>{1, 122, 243, 364}));
}

TEST(CommandQueue, AWaitOfNBetweenTwoStepsLeavesNFramesInWhichNoStepActs) {
    for (const int n : {0, 1, 60}) {
        Log log;
        CommandQueue queue;
        queue.Append(new Step(log, 'A', 3));
        queue.Append(new WaitCommand(n));
        queue.Append(new Step(log, 'B'));
        // For n = 60, A updates on frames 1 to 3, the wait on 4 to 63 and B on 64. The refills
        // after that append nothing, so the log stays at four updates.
        for (log.frame = 1; log.frame <= 100; ++log.frame) queue.Run([](CommandQueue&) {});
        ASSERT_EQ(log.updates.size(), 4u);
        EXPECT_EQ(log.updates[2], std::make_pair('A', 3));
        // WaitCommand(0) still takes its one frame.
        EXPECT_EQ(log.updates[3], std::make_pair('B', 3 + std::max(n, 1) + 1)) << n;
        EXPECT_EQ(log.deleted, (std::vector<char>{'A', 'B'}));
    }
}

TEST(CommandQueue, GoingMidCommandDeletesThatCommandAndTheRestUnrun) {
    Log log;
    {
        auto queue = std::make_unique<CommandQueue>();
        queue->Append(new Step(log, 'A', 10));
        queue->Append(new Step(log, 'B'));
        queue->Append(new Step(log, 'C'));
        for (log.frame = 1; log.frame <= 4; ++log.frame) queue->Run([](CommandQueue&) {});
        // The front command stays in the queue while it runs, so A still counts after 4 of its 10
        // updates.
        EXPECT_EQ(queue->Size(), 3u);
    }  // the boss, and its queue with it, goes
    EXPECT_EQ(log.updates.size(), 4u);
    for (const auto& update : log.updates) EXPECT_EQ(update.first, 'A');
    EXPECT_EQ(log.deleted, (std::vector<char>{'A', 'B', 'C'}));
}

TEST(CommandQueue, ClearDropsWhatIsQueuedAndTheNextRunRefills) {
    Log log;
    CommandQueue queue;
    queue.Append(new Step(log, 'A', 5));
    queue.Append(new Step(log, 'B'));
    queue.Run([](CommandQueue&) {});
    queue.Clear();
    EXPECT_TRUE(queue.Empty());
    int refills = 0;
    queue.Run([&](CommandQueue&) { ++refills; });
    EXPECT_EQ(refills, 1);
    // Still the single update from before Clear: neither A nor B ran again.
    EXPECT_EQ(log.updates.size(), 1u);
}

} // namespace
