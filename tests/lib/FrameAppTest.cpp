#include "lib/FrameApp.hpp"
#include "platform/window/HeadlessWindow.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using platform::EventType;

// A FrameApp on the headless window whose slots record what the loop does with them.
struct ProbeApp : FrameApp {
    ProbeApp() : FrameApp("some words", std::make_unique<platform::HeadlessWindow>()) {}

    platform::HeadlessWindow& Headless() { return static_cast<platform::HeadlessWindow&>(WindowSystem()); }
    platform::Window* MainWindow() const { return window; }

    int Idle(int idleCount) override {
        idleCounts.push_back(idleCount);
        return onIdle ? onIdle(*this, idleCount) : 0;
    }
    bool PreTranslateMessage(platform::WindowEvent* event) override {
        preTranslated.push_back(event->type);
        return swallowKeys && event->type == EventType::KeyDown;
    }
    bool OnCreate(const platform::WindowCreation*) override { return acceptCreate; }
    long WindowProc(platform::Window& w, const platform::WindowEvent& event) override {
        dispatched.push_back(event.type);
        return FrameApp::WindowProc(w, event);
    }
    void OnDestroy() override {
        destroyed = true;
        FrameApp::OnDestroy();
    }

    std::function<int(ProbeApp&, int)> onIdle;
    std::vector<int> idleCounts;
    std::vector<EventType> preTranslated;
    std::vector<EventType> dispatched;
    bool swallowKeys = false;
    bool acceptCreate = true;
    bool destroyed = false;
};

TEST(FrameAppDefaults, SlotsDoWhatTheFrameworkSays) {
    FrameApp app("bench", std::make_unique<platform::HeadlessWindow>());
    EXPECT_EQ(FrameApp::Current(), &app);
    EXPECT_EQ(app.CommandLine(), "bench");
    EXPECT_TRUE(app.Init());
    EXPECT_EQ(app.Idle(1), 0);
    platform::WindowEvent event;
    EXPECT_FALSE(app.PreTranslateMessage(&event));
    EXPECT_TRUE(app.OnCreate(nullptr));
    app.OnDestroy();  // posts the quit with exit code 0
    ASSERT_TRUE(app.WindowSystem().TakeEvent(event));
    EXPECT_EQ(event.type, EventType::Quit);
    EXPECT_EQ(event.exitCode, 0);
}

TEST(FrameAppDefaults, TheGlobalPointerGoesWithTheApp) {
    {
        FrameApp app("", std::make_unique<platform::HeadlessWindow>());
        EXPECT_EQ(FrameApp::Current(), &app);
    }
    EXPECT_EQ(FrameApp::Current(), nullptr);
}

TEST(FrameAppWindow, CreateMainWindowMakesAShownWindowOfClassWindow) {
    ProbeApp app;
    EXPECT_EQ(app.MainWindow(), nullptr);
    ASSERT_TRUE(app.CreateMainWindow("NivoraShot"));
    EXPECT_EQ(app.MainWindow(), &app.WindowSystem());
    EXPECT_EQ(app.Headless().Class().name, "Window");
    EXPECT_EQ(app.Headless().Creation().className, "Window");
    EXPECT_EQ(app.Headless().Creation().title, "NivoraShot");
    EXPECT_EQ(app.Headless().Creation().x, platform::kDefaultPosition);  // the framework leaves placing to the system
    EXPECT_TRUE(app.Headless().Shown());
    EXPECT_EQ(app.dispatched, std::vector<EventType>{EventType::Created});  // through the static procedure
}

TEST(FrameAppWindow, RefusedOrFailedCreationLeavesNoWindow) {
    ProbeApp refusing;
    refusing.acceptCreate = false;
    EXPECT_FALSE(refusing.CreateMainWindow("NivoraShot"));
    EXPECT_EQ(refusing.MainWindow(), nullptr);
    EXPECT_FALSE(refusing.Headless().Shown());
}

TEST(FrameAppWindow, FailedBackendCreationLeavesNoWindow) {
    ProbeApp app;
    app.Headless().FailNextCreate();
    EXPECT_FALSE(app.CreateMainWindow("NivoraShot"));
    EXPECT_EQ(app.MainWindow(), nullptr);
}

TEST(FrameLoop, IdlesWhileTheQueueIsEmptyAndRestartsTheCountAfterEachEvent) {
    ProbeApp app;
    ASSERT_TRUE(app.CreateMainWindow("NivoraShot"));
    app.dispatched.clear();
    int calls = 0;
    app.onIdle = [&](ProbeApp& a, int) {
        ++calls;
        if (calls == 3) a.Headless().PushKeyDown(platform::vk::Space);
        if (calls == 5) a.Headless().PushCloseRequested();
        return 1;
    };
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.idleCounts, (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(app.preTranslated, (std::vector<EventType>{EventType::KeyDown, EventType::CloseRequested}));
    // The close request reaches the default procedure, which destroys the window: OnDestroy
    // posts the quit that ends the loop.
    EXPECT_EQ(app.dispatched,
              (std::vector<EventType>{EventType::KeyDown, EventType::CloseRequested, EventType::Destroyed}));
    EXPECT_TRUE(app.destroyed);
    EXPECT_FALSE(app.Headless().IsCreated());
}

TEST(FrameLoop, IdleReturningZeroWaitsForTheNextEvent) {
    ProbeApp app;
    ASSERT_TRUE(app.CreateMainWindow("NivoraShot"));
    int waits = 0;
    app.Headless().SetWaitHook([&](platform::HeadlessWindow& w) {
        ++waits;
        w.PostQuit(3);
    });
    EXPECT_EQ(app.Run(), 3);  // the quit's own exit code
    EXPECT_EQ(app.idleCounts, std::vector<int>{1});
    EXPECT_EQ(waits, 1);
}

TEST(FrameLoop, AHandledMessageIsNotDispatched) {
    ProbeApp app;
    ASSERT_TRUE(app.CreateMainWindow("NivoraShot"));
    app.dispatched.clear();
    app.swallowKeys = true;
    app.Headless().PushKeyDown(platform::vk::Escape);
    app.Headless().PostQuit(0);
    app.Run();
    EXPECT_EQ(app.preTranslated, std::vector<EventType>{EventType::KeyDown});
    EXPECT_TRUE(app.dispatched.empty());
}

} // namespace
