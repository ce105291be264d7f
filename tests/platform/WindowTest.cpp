#include "platform/window/HeadlessWindow.hpp"
#include "platform/window/SdlWindow.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::EventType;
using platform::WindowEvent;

// Records what the class procedure receives and answers with `createAnswer` to Created.
struct ProcedureLog {
    std::vector<EventType> seen;
    std::string createdTitle;  // from the record the Created event carries
    bool createdBeforeReturn = false;
    long createAnswer = 0;
};
ProcedureLog* procedureLog = nullptr;

long Recording(platform::Window& window, const WindowEvent& event) {
    procedureLog->seen.push_back(event.type);
    if (event.type == EventType::Created) {
        procedureLog->createdTitle = event.creation ? event.creation->title : "<none>";
        procedureLog->createdBeforeReturn = window.IsCreated();
        return procedureLog->createAnswer;
    }
    return window.DefaultProcedure(event);
}

class WindowQueue : public ::testing::Test {
protected:
    void SetUp() override { procedureLog = &log; }
    void TearDown() override { procedureLog = nullptr; }

    bool Make(platform::Window& window, const char* title = "T") {
        window.RegisterClass({"Window", &Recording});
        platform::WindowCreation creation;
        creation.className = "Window";
        creation.title = title;
        creation.visible = true;
        return window.Create(creation);
    }

    ProcedureLog log;
};

TEST_F(WindowQueue, CreateSendsCreatedWithTheRecordBeforeItReturns) {
    platform::HeadlessWindow window;
    ASSERT_TRUE(Make(window, "NivoraShot"));
    EXPECT_EQ(log.seen, std::vector<EventType>{EventType::Created});
    EXPECT_EQ(log.createdTitle, "NivoraShot");
    EXPECT_TRUE(log.createdBeforeReturn);
    EXPECT_TRUE(window.Shown());
}

TEST_F(WindowQueue, RefusedOrUnregisteredOrFailedCreationLeavesNoWindow) {
    log.createAnswer = -1;
    platform::HeadlessWindow refused;
    EXPECT_FALSE(Make(refused));
    EXPECT_FALSE(refused.IsCreated());
    EXPECT_FALSE(refused.Shown());

    log.createAnswer = 0;
    platform::HeadlessWindow unregistered;
    platform::WindowCreation creation;
    creation.className = "Window";
    EXPECT_FALSE(unregistered.Create(creation));
    EXPECT_EQ(unregistered.CreateCalls(), 0);

    platform::HeadlessWindow failing;
    failing.FailNextCreate();
    EXPECT_FALSE(Make(failing));
    EXPECT_TRUE(Make(failing));  // the next try may succeed
}

TEST_F(WindowQueue, CloseRequestDestroysTheWindowOnceThroughTheDefaultProcedure) {
    platform::HeadlessWindow window;
    ASSERT_TRUE(Make(window));
    window.RequestClose();
    window.RequestClose();
    WindowEvent event;
    while (window.TakeEvent(event)) window.Dispatch(event);
    EXPECT_FALSE(window.IsCreated());
    // The second request reaches no window any more.
    EXPECT_EQ(log.seen, (std::vector<EventType>{EventType::Created, EventType::CloseRequested, EventType::Destroyed}));
    window.RequestClose();
    EXPECT_FALSE(window.EventWaiting());
}

TEST_F(WindowQueue, WaitingIsAskedWithoutTakingPostedEventsComeFirstAndTheQuitLast) {
    platform::HeadlessWindow window;
    ASSERT_TRUE(Make(window));
    EXPECT_FALSE(window.EventWaiting());
    window.PostQuit(7);
    window.PushKeyDown(platform::vk::F1, true);
    EXPECT_TRUE(window.EventWaiting());
    EXPECT_TRUE(window.EventWaiting());
    window.RequestClose();

    WindowEvent event;
    ASSERT_TRUE(window.TakeEvent(event));
    EXPECT_EQ(event.type, EventType::CloseRequested);
    ASSERT_TRUE(window.TakeEvent(event));
    EXPECT_EQ(event.type, EventType::KeyDown);
    EXPECT_EQ(event.key, platform::vk::F1);
    EXPECT_TRUE(event.repeat);
    ASSERT_TRUE(window.TakeEvent(event));
    EXPECT_EQ(event.type, EventType::Quit);
    EXPECT_EQ(event.exitCode, 7);
    EXPECT_FALSE(window.EventWaiting());
    EXPECT_FALSE(window.TakeEvent(event));
}

TEST(WindowFrame, HeadlessFrameAddsItsBorders) {
    platform::HeadlessWindow window({800, 600}, {4, 30, 4, 4});
    const platform::Rect outer = window.AdjustForFrame({0, 0, 640, 480});
    EXPECT_EQ(outer.left, -4);
    EXPECT_EQ(outer.top, -30);
    EXPECT_EQ(outer.Width(), 648);
    EXPECT_EQ(outer.Height(), 514);
    EXPECT_EQ(window.PrimaryDisplaySize().width, 800);
}

// The SDL backend on SDL's dummy video driver (set for every headless test).
class SdlBackend : public WindowQueue {};

TEST_F(SdlBackend, MakesAWindowItsDeviceCanReachAndClosesIt) {
    platform::SdlWindow window;
    const platform::Size display = window.PrimaryDisplaySize();
    EXPECT_GT(display.width, 0);
    EXPECT_GT(display.height, 0);
    EXPECT_EQ(window.SdlHandle(), nullptr);
    ASSERT_TRUE(Make(window, "NivoraShot"));
    ASSERT_NE(window.SdlHandle(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window.SdlHandle()), "NivoraShot");
    int w = 0, h = 0;
    SDL_GetWindowSize(window.SdlHandle(), &w, &h);
    EXPECT_EQ(w, 640);  // no size given: the game's own
    EXPECT_EQ(h, 480);

    window.RequestClose();
    WindowEvent event;
    while (window.TakeEvent(event)) window.Dispatch(event);
    EXPECT_FALSE(window.IsCreated());
    EXPECT_EQ(window.SdlHandle(), nullptr);
}

TEST_F(SdlBackend, SystemEventsBecomeTheGamesEvents) {
    platform::SdlWindow window;
    ASSERT_TRUE(Make(window));
    WindowEvent event;
    while (window.TakeEvent(event)) {}  // whatever the window's creation queued

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F1;
    key.key.repeat = 1;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    ASSERT_EQ(SDL_PushEvent(&focus), 1);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&close), 1);

    EXPECT_TRUE(window.EventWaiting());
    ASSERT_TRUE(window.TakeEvent(event));
    EXPECT_EQ(event.type, EventType::KeyDown);
    EXPECT_EQ(event.key, platform::vk::F1);
    EXPECT_TRUE(event.repeat);
    ASSERT_TRUE(window.TakeEvent(event));
    EXPECT_EQ(event.type, EventType::Activated);
    EXPECT_TRUE(event.active);
    ASSERT_TRUE(window.TakeEvent(event));
    EXPECT_EQ(event.type, EventType::CloseRequested);
}

TEST(SdlKeys, VirtualKeyTable) {
    struct Case {
        int sdl;
        int vk;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, platform::vk::Escape}, {SDLK_F1, platform::vk::F1}, {SDLK_F12, platform::vk::F1 + 11},
        {SDLK_a, 'A'}, {SDLK_z, 'Z'}, {SDLK_0, '0'}, {SDLK_9, '9'}, {SDLK_RETURN, platform::vk::Return},
        {SDLK_KP_ENTER, platform::vk::Return}, {SDLK_LEFT, platform::vk::Left}, {SDLK_DOWN, platform::vk::Down},
        {SDLK_MENU, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::SdlWindow::VirtualKeyOf(c.sdl), c.vk) << c.sdl;
}

} // namespace
