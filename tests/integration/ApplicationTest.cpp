// The whole application in this process, on the backends a headless run is given (the headless
// window, the recording GPU device, the scripted input and the manual mixer): start-up, the
// frame, screen switches, shut-down.
#include "core/Log.hpp"
#include "app/NivorashotApp.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "platform/system/Clock.hpp"
#include "platform/system/MessageBox.hpp"
#include "tests/support/GameFolder.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

namespace {

// What the test screens saw, kept outside them since they come and go.
struct Journal {
    int drawsA = 0;
    int updatesA = 0;
    bool worldEmptyWhenBBuilt = false;
    bool musicGoneWhenBDeleted = false;
    int constructedB = 0;
};
// Shared by the whole process because the factory builds screens without arguments; SetUp assigns
// a fresh one so counts do not carry over between tests.
Journal journal;

class Marker : public ObjectBase {};

// Fills the world and asks for screen 91 on its first step.
class ScreenA : public ScreenBase {
public:
    // Reads theApp, so the pointer must be set before this screen is created. The one object added
    // here is what a later switch has to clear away.
    ScreenA() { theApp->world->Add(new Marker); }
    int Update() override { ++journal.updatesA; return 91; }
    void Draw() override { ++journal.drawsA; }
};

// Stays, counting its frames.
class ScreenStay : public ScreenBase {
public:
    int Update() override { ++journal.updatesA; return 0; }
    void Draw() override { ++journal.drawsA; }
};

// Takes its two readings in the constructor and destructor, the only moments at which the order of
// a switch or a shut-down can be seen from a screen.
class ScreenB : public ScreenBase {
public:
    ScreenB() {
        ++journal.constructedB;
        journal.worldEmptyWhenBBuilt = theApp->world->objects.empty();
    }
    ~ScreenB() override { journal.musicGoneWhenBDeleted = theApp->music == nullptr; }
    int Update() override { return 0; }
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal = Journal{};
        ResetLog();
    }
    void TearDown() override {
        // The application goes while theApp still points to it, because ScreenB's destructor reads
        // theApp->music.
        app.reset();
        theApp = nullptr;
    }

    // The application on the display the platform chooses for a headless run.
    void Start(const char* commandLine = "") {
        // theApp is set before Init, since Init builds the first screen and screens may reach the
        // application through it. A failed ASSERT here leaves only Start, not the test that called
        // it.
        app = std::make_unique<NivorashotApp>(commandLine);
        window = dynamic_cast<platform::HeadlessWindow*>(&app->WindowSystem());
        ASSERT_NE(window, nullptr);
        theApp = app.get();
        ASSERT_TRUE(app->Init());
        device = dynamic_cast<platform::RecordingDevice*>(app->graphics->Device());
        ASSERT_NE(device, nullptr);
    }

    testsupport::TempDir dir;
    // The game reads its pictures and sounds from the working directory.
    testsupport::GameFolder folder{dir, testsupport::GameFolder::Music::On};
    // Declared after dir and folder, so it is destroyed before them even if TearDown did not reset
    // it.
    std::unique_ptr<NivorashotApp> app;
    // Borrowed from the running application: this pointer and the device pointer are dead once app
    // is reset.
    platform::HeadlessWindow* window = nullptr;
    platform::RecordingDevice* device = nullptr;
};

TEST_F(ApplicationTest, StartUpCreatesEverythingAndLogsTheThreeBlocksInOrder) {
    Start();
    EXPECT_NE(app->screen, nullptr);
    EXPECT_NE(app->sound, nullptr);
    EXPECT_NE(app->music, nullptr);
    EXPECT_NE(app->input, nullptr);
    EXPECT_NE(app->world, nullptr);
    EXPECT_NE(app->status, nullptr);
    EXPECT_NE(app->fpsCounter, nullptr);
    EXPECT_EQ(app->settings->ranking.size(), 10u);
    EXPECT_FALSE(app->bench);
    EXPECT_EQ(app->settings->invincible, 0);
    EXPECT_EQ(app->graphics->waitMode, WaitMode::Timer);

    const std::string log = dir.Read("log.txt");
    const auto graphicsBlock = log.find("Direct3DCreate9...OK\n");
    const auto soundBlock = log.find("DirectSound8 ");
    const auto inputBlock = log.find("DirectInput8 ");
    // A missing block gives npos, the largest value, which could satisfy the comparisons below;
    // each position is therefore required to exist first.
    ASSERT_NE(graphicsBlock, std::string::npos) << log;
    ASSERT_NE(soundBlock, std::string::npos) << log;
    ASSERT_NE(inputBlock, std::string::npos) << log;
    EXPECT_LT(graphicsBlock, soundBlock);
    EXPECT_LT(soundBlock, inputBlock);
}

TEST_F(ApplicationTest, RunsHundredsOfFramesOverTheGeneratedDataAndClosesCleanly) {
    Start("bench");
    // Start-up may present too, so the 300 frames are counted as a difference: one present for
    // each Idle.
    const int presentsBefore = device->presentCount;
    for (int frame = 0; frame < 300; ++frame) ASSERT_EQ(app->Idle(frame + 1), 1);
    EXPECT_EQ(device->presentCount, presentsBefore + 300);
    EXPECT_FALSE(device->strips.empty()); // the first screen shows the frame rate
    EXPECT_NE(app->graphics->FindImage("Black"), nullptr);
    // Queued before Run, which would otherwise have nothing to end its loop. Afterwards the app
    // object still lives, but its screen and resources are already released.
    window->PushCloseRequested();
    EXPECT_EQ(app->Run(), 0);
    EXPECT_EQ(app->screen, nullptr);
    EXPECT_EQ(app->resources, nullptr);
}

TEST_F(ApplicationTest, BenchmarkModeRunsUnpacedAndCannotMiss) {
    Start("bench");
    EXPECT_TRUE(app->bench);
    EXPECT_EQ(app->settings->invincible, 1);
    // In a window device creation picks the timer; the benchmark overrides it afterwards.
    EXPECT_NE(dir.Read("log.txt").find("\t\x83\x5E\x83\x43\x83\x7D\x81\x5B\x83\x82\x81\x5B\x83\x68\x8B\x4E\x93\xAE\n"),
              std::string::npos);
    EXPECT_EQ(app->graphics->waitMode, WaitMode::NoWait);
    EXPECT_EQ(app->status->heroine, 0);
}

TEST_F(ApplicationTest, OneFrameDrawsThenUpdatesAndASwitchEmptiesTheWorldFirst) {
    // A held clock: however slow the machine, the frame-rate period cannot end in this frame.
    platform::FakeClock clock(5000);
    Start();
    app->graphics->waitMode = WaitMode::NoWait;
    app->screenFactory.Register(90, &CreateScreen<ScreenA>);
    app->screenFactory.Register(91, &CreateScreen<ScreenB>);
    // The old screen is destroyed first. With a single reset(CreateObject(...)) the argument is
    // evaluated before the old screen goes, so both would exist at once and the old one's clean-up
    // could touch what the new one had just put into the world.
    app->screen.reset();
    app->screen.reset(app->screenFactory.CreateObject(90));
    ASSERT_EQ(app->world->objects.size(), 1u);

    const int presentsBefore = device->presentCount;
    // This single call covers the whole switch: ScreenA draws, its Update returns 91, the world is
    // emptied, and then ScreenB is built. The world held one object just before, so finding it
    // empty in ScreenB's constructor proves the clearing came first.
    EXPECT_EQ(app->Idle(1), 1);
    EXPECT_EQ(journal.drawsA, 1);   // drawn once, then updated, then replaced
    EXPECT_EQ(journal.updatesA, 1);
    EXPECT_EQ(journal.constructedB, 1);
    EXPECT_TRUE(journal.worldEmptyWhenBBuilt);
    EXPECT_EQ(device->presentCount, presentsBefore + 1);
    EXPECT_EQ(app->fpsCounter->FrameCount(), 1);
}

TEST_F(ApplicationTest, ALostDeviceFrameOnlyTriesToRestore) {
    Start();
    app->screenFactory.Register(92, &CreateScreen<ScreenStay>);
    app->screen.reset();
    app->screen.reset(app->screenFactory.CreateObject(92));
    device->LoseDevice();
    app->Idle(1); // the present reports the loss
    ASSERT_TRUE(app->graphics->deviceLost);
    // The baselines are read after the frame that lost the device, because that frame may still
    // have drawn and updated. The three calls that follow must leave all four counts unchanged.
    const int draws = journal.drawsA;
    const int updates = journal.updatesA;
    const int begins = device->beginCount;
    const int counted = app->fpsCounter->FrameCount();
    for (int i = 0; i < 3; ++i) app->Idle(1);
    EXPECT_EQ(journal.drawsA, draws);
    EXPECT_EQ(journal.updatesA, updates);
    EXPECT_EQ(device->beginCount, begins);
    EXPECT_EQ(app->fpsCounter->FrameCount(), counted);

    device->AllowReset();
    // Recovery takes two calls that draw nothing: one resets, the next clears deviceLost. Only the
    // third draws, so the total ends at draws + 1, not draws + 3.
    app->Idle(1); // reset and reload
    app->Idle(1); // the device answers it works again
    EXPECT_FALSE(app->graphics->deviceLost);
    app->Idle(1);
    EXPECT_EQ(journal.drawsA, draws + 1);
}

TEST_F(ApplicationTest, EscClosesTheWindowMusicGoesBeforeTheScreen) {
    Start();
    app->screenFactory.Register(91, &CreateScreen<ScreenB>);
    app->screen.reset();
    app->screen.reset(app->screenFactory.CreateObject(91));
    // ScreenB's Update returns 0, so the same screen is still in place when the key arrives.
    for (int i = 0; i < 5; ++i) app->Idle(1);
    window->PushKeyDown(platform::vk::Escape);
    EXPECT_EQ(app->Run(), 0);
    // The flag starts false and is written only by ScreenB's destructor, so true means that the
    // destructor ran during Run and found the music already released.
    EXPECT_TRUE(journal.musicGoneWhenBDeleted);
    EXPECT_EQ(app->screen, nullptr);
    EXPECT_EQ(app->music, nullptr);
    EXPECT_EQ(app->world->objects.size(), 0u);
}

TEST_F(ApplicationTest, AFailedDeviceOffersTheBoxRetryTriesAgainAbortEndsWithoutAFrame) {
    // Two rounds. With true, the first box is answered Retry, the device then works, and one box
    // is enough. With false, the retry fails as well, a second box appears and is answered Abort.
    for (const bool retrySucceeds : {true, false}) {
        auto display = std::make_unique<platform::HeadlessDisplay>();
        // Start is not used here because the device must be told to fail before Init. The raw
        // pointer stays valid after the move below, since only ownership of the display changes
        // hands.
        platform::RecordingDevice* failing = &display->Recording();
        failing->failCreate = true;
        int asked = 0;
        platform::MessageBoxScope boxes([&](const platform::BoxRequest& r) {
            EXPECT_EQ(r.text, "初期化失敗");
            // An unexpected box is answered without being counted, so it cannot use up the Retry
            // meant for the device failure.
            if (r.text != "初期化失敗") return platform::BoxAnswer::Ok;
            ++asked;
            EXPECT_EQ(r.buttons, platform::BoxButtons::AbortRetryIgnore);
            if (asked == 1) {
                failing->failCreate = !retrySucceeds;
                return platform::BoxAnswer::Retry;
            }
            return platform::BoxAnswer::Abort;
        });
        ResetLog();
        app = std::make_unique<NivorashotApp>("", std::move(display));
        theApp = app.get();
        // Init returns true even after Abort; the abandoned start shows in the null screen and in
        // Run returning at once.
        EXPECT_TRUE(app->Init());

        EXPECT_NE(dir.Read("log.txt").find("\t\x8F\x89\x8A\xFA\x89\xBB\x8E\xB8\x94\x73\n\n"), std::string::npos);
        if (retrySucceeds) {
            EXPECT_EQ(asked, 1);
            EXPECT_NE(app->screen, nullptr);
        } else {
            EXPECT_EQ(asked, 2);
            EXPECT_EQ(app->screen, nullptr);
            EXPECT_EQ(app->Run(), 0); // ends at once with exit code 0, no frame run
        }
        // Released inside the round, before boxes and the variables its callback captures go out
        // of scope.
        app.reset();
        theApp = nullptr;
    }
}

} // namespace
