/*
 * Runs the application framework on a headless window and checks window creation and the message
 * loop. Events pushed into the window's queue are taken by Run, shown to PreTranslateMessage and,
 * unless that handles them, dispatched to WindowProc; while the queue is empty, Idle is called. A
 * close request destroys the window, OnDestroy posts the quit, and Run returns its exit code. The
 * probe application records each of these stops, including the Created message from window
 * creation, so tests that compare dispatched messages after a run clear that list first.
 */
#include "lib/FrameApp.hpp"
#include "platform/display/HeadlessDisplay.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Type = MessageType;

// A FrameApp on the headless window whose slots record what the loop does with them.
struct ProbeApp : FrameApp {
    ProbeApp() : FrameApp("some words", std::make_unique<platform::HeadlessDisplay>()) {}

    // The downcast holds because the constructor above supplies a HeadlessDisplay.
    platform::HeadlessWindow& Headless() { return static_cast<platform::HeadlessWindow&>(WindowSystem()); }
    platform::Window* MainWindow() const { return window; }

    int Idle(int idleCount) override {
        idleCounts.push_back(idleCount);
        // Without a hook the answer is 0, which lets the loop stop idling and wait for an event.
        return onIdle ? onIdle(*this, idleCount) : 0;
    }
    bool PreTranslateMessage(Message* msg) override {
        preTranslated.push_back(msg->type);
        return swallowKeys && msg->type == Type::KeyDown;
    }
    bool OnCreate(const WindowCreation* creation) override {
        // A missing record becomes a visible text, so the title comparison fails instead of a null
        // pointer being read.
        createdTitle = creation ? creation->title : "<none>";
        createdBeforeReturn = WindowSystem().IsCreated();
        return acceptCreate;
    }
    long WindowProc(platform::Window& w, const Message& msg) override {
        dispatched.push_back(msg.type);
        // The message must go on to the base: a close request that stopped here would never
        // destroy the window, and Run would not end.
        return FrameApp::WindowProc(w, msg);
    }
    void OnDestroy() override {
        destroyed = true;
        // The base posts the quit that ends Run, so recording alone would leave the loop waiting.
        FrameApp::OnDestroy();
    }

    std::function<int(ProbeApp&, int)> onIdle;
    std::vector<int> idleCounts;
    std::vector<Type> preTranslated;
    std::vector<Type> dispatched;
    std::string createdTitle;  // from the record OnCreate received
    bool createdBeforeReturn = false;
    bool swallowKeys = false;
    bool acceptCreate = true;
    bool destroyed = false;
};

TEST(FrameAppDefaults, SlotsDoWhatTheFrameworkSays) {
    FrameApp app("bench", std::make_unique<platform::HeadlessDisplay>());
    EXPECT_EQ(FrameApp::Current(), &app);
    EXPECT_EQ(app.CommandLine(), "bench");
    EXPECT_TRUE(app.Init());
    EXPECT_EQ(app.Idle(1), 0);
    Message msg;
    EXPECT_FALSE(app.PreTranslateMessage(&msg));
    EXPECT_TRUE(app.OnCreate(nullptr));
    app.OnDestroy();  // posts the quit with exit code 0
    platform::WindowEvent event;
    ASSERT_TRUE(app.WindowSystem().TakeEvent(event));
    EXPECT_EQ(event.type, platform::EventType::Quit);
    EXPECT_EQ(event.exitCode, 0);
}

TEST(FrameAppDefaults, WithoutADisplayGivenThePlatformChoosesOne) {
    FrameApp app("");
    EXPECT_NE(dynamic_cast<platform::HeadlessDisplay*>(&app.Display()), nullptr); // the tests run headless
}

TEST(FrameAppDefaults, TheGlobalPointerGoesWithTheApp) {
    {
        FrameApp app("", std::make_unique<platform::HeadlessDisplay>());
        EXPECT_EQ(FrameApp::Current(), &app);
    }
    EXPECT_EQ(FrameApp::Current(), nullptr);
}

TEST(FrameAppWindow, CreateMainWindowMakesAShownWindowOfClassWindow) {
    ProbeApp app;
    EXPECT_EQ(app.MainWindow(), nullptr);
    ASSERT_TRUE(app.CreateMainWindow("NivoraShot"));
    EXPECT_EQ(app.MainWindow(), &app.WindowSystem());
    EXPECT_EQ(app.RegisteredClass().name, "Window");
    EXPECT_EQ(app.Headless().Layout().title, "NivoraShot");
    EXPECT_EQ(app.Headless().Layout().x, platform::kDefaultPosition);  // the framework leaves placing to the system
    EXPECT_TRUE(app.Headless().Layout().icon.rgba.empty());            // and has no icon of its own
    EXPECT_TRUE(app.Headless().Shown());
    // Created arrives through the static procedure, with the record, while the window exists.
    EXPECT_EQ(app.dispatched, std::vector<Type>{Type::Created});
    EXPECT_EQ(app.createdTitle, "NivoraShot");
    EXPECT_TRUE(app.createdBeforeReturn);
}

TEST(FrameAppWindow, RefusedOrFailedCreationLeavesNoWindow) {
    ProbeApp refusing;
    // Has to be set beforehand, because OnCreate runs inside CreateMainWindow.
    refusing.acceptCreate = false;
    EXPECT_FALSE(refusing.CreateMainWindow("NivoraShot"));
    EXPECT_EQ(refusing.MainWindow(), nullptr);
    EXPECT_FALSE(refusing.Headless().Shown());
    EXPECT_FALSE(refusing.Headless().IsCreated());
    EXPECT_EQ(refusing.dispatched, std::vector<Type>{Type::Created}); // no Destroyed for a refused window
}

// A class registered under another name than the creation record's: no window is made.
struct MisnamedApp : ProbeApp {
    void PreCreateWindow(WindowClass* windowClass, WindowCreation*) override { windowClass->name = "Other"; }
};

TEST(FrameAppWindow, AWindowOfAnUnregisteredClassIsNotMade) {
    MisnamedApp app;
    EXPECT_FALSE(app.CreateMainWindow("NivoraShot"));
    // The class name is checked before the backend is asked, so not even a failed attempt is
    // counted.
    EXPECT_EQ(app.Headless().CreateCalls(), 0);
    EXPECT_TRUE(app.dispatched.empty());
}

TEST(FrameAppWindow, FailedBackendCreationLeavesNoWindow) {
    ProbeApp app;
    // Here the class is in order and the backend itself fails, so the window pointer must stay
    // null.
    app.Headless().FailNextCreate();
    EXPECT_FALSE(app.CreateMainWindow("NivoraShot"));
    EXPECT_EQ(app.MainWindow(), nullptr);
}

TEST(FrameLoop, IdlesWhileTheQueueIsEmptyAndRestartsTheCountAfterEachEvent) {
    ProbeApp app;
    ASSERT_TRUE(app.CreateMainWindow("NivoraShot"));
    app.dispatched.clear();
    // Counts across the whole run, unlike the count passed to Idle, which starts again after an
    // event.
    int calls = 0;
    app.onIdle = [&](ProbeApp& a, int) {
        ++calls;
        if (calls == 3) a.Headless().PushKeyDown(platform::vk::Space);
        if (calls == 5) a.Headless().PushCloseRequested();
        return 1;
    };
    EXPECT_EQ(app.Run(), 0);
    // The third call queues a key, so the fourth and fifth arrive as 1 and 2. The fifth queues the
    // close request, and the quit that follows from it is taken before Idle can run again.
    EXPECT_EQ(app.idleCounts, (std::vector<int>{1, 2, 3, 1, 2}));
    // Destroyed is not in this list: it goes straight to the window procedure and does not pass
    // through the queue.
    EXPECT_EQ(app.preTranslated, (std::vector<Type>{Type::KeyDown, Type::CloseRequested}));
    // The close request reaches the default procedure, which destroys the window: OnDestroy
    // posts the quit that ends the loop.
    EXPECT_EQ(app.dispatched, (std::vector<Type>{Type::KeyDown, Type::CloseRequested, Type::Destroyed}));
    EXPECT_TRUE(app.destroyed);
    EXPECT_FALSE(app.Headless().IsCreated());
}

TEST(FrameLoop, ASecondCloseRequestFindsNoWindow) {
    ProbeApp app;
    ASSERT_TRUE(app.CreateMainWindow("NivoraShot"));
    app.dispatched.clear();
    app.Headless().PushCloseRequested();
    app.Headless().PushCloseRequested();
    // Both requests are queued before the loop starts, so the quit caused by the first lands
    // behind the second, which is therefore still taken from the queue.
    EXPECT_EQ(app.Run(), 0);
    // The window is destroyed once; the second request reaches no procedure.
    EXPECT_EQ(app.dispatched, (std::vector<Type>{Type::CloseRequested, Type::Destroyed}));
    EXPECT_EQ(app.preTranslated, (std::vector<Type>{Type::CloseRequested, Type::CloseRequested}));
}

TEST(FrameLoop, IdleReturningZeroWaitsForTheNextEvent) {
    ProbeApp app;
    ASSERT_TRUE(app.CreateMainWindow("NivoraShot"));
    int waits = 0;
    // The hook runs when the loop waits on an empty queue. It posts 3 because OnDestroy would post
    // 0, so the result shows which quit ended the loop.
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
    // Queued behind the key, so the key is handled first and Run still ends.
    app.Headless().PostQuit(0);
    app.Run();
    EXPECT_EQ(app.preTranslated, std::vector<Type>{Type::KeyDown});
    EXPECT_TRUE(app.dispatched.empty());
}

} // namespace
