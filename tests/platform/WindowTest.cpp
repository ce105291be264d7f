/*
 * Exercises the window's event queue, its frame arithmetic and the SDL backend without a real
 * desktop. The headless window takes injected keys, close requests and process signals, while the
 * SDL one gets its events through SDL's own queue; both hand them out through TakeEvent as the
 * game's event types. A close request counts only while the window exists, and destroying the
 * headless window leaves what is already queued in place. Taking an event removes it, so a test
 * drains the queue where it needs a known start.
 */
#include "platform/window/HeadlessWindow.hpp"
#include "platform/window/SdlWindow.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

using platform::EventType;
using platform::WindowEvent;

platform::WindowLayout Layout(const char* title = "T") {
    platform::WindowLayout layout;
    layout.title = title;
    return layout;
}

// Every event waiting, taken in order.
std::vector<EventType> Drain(platform::Window& window) {
    std::vector<EventType> types;
    WindowEvent event;
    while (window.TakeEvent(event)) types.push_back(event.type);
    return types;
}

// A failure forced by FailNextCreate is used up by one attempt, so the second Create succeeds.
// While a window exists a further Create is refused and must leave the existing layout untouched.
TEST(WindowQueue, OneWindowAtATimeAndAFailedOneCanBeTriedAgain) {
    platform::HeadlessWindow window;
    window.FailNextCreate();
    EXPECT_FALSE(window.Create(Layout()));
    EXPECT_FALSE(window.IsCreated());
    ASSERT_TRUE(window.Create(Layout("NivoraShot")));
    EXPECT_EQ(window.Layout().title, "NivoraShot");
    EXPECT_FALSE(window.Shown()); // made hidden: showing is asked for
    EXPECT_FALSE(window.Create(Layout("Second")));
    EXPECT_EQ(window.Layout().title, "NivoraShot");
    window.Destroy();
    EXPECT_FALSE(window.IsCreated());
    EXPECT_TRUE(window.Create(Layout("Again")));
}

TEST(WindowQueue, CloseRequestsReachOnlyAWindowThatExists) {
    platform::HeadlessWindow window;
    window.RequestClose();
    EXPECT_FALSE(window.EventWaiting());
    ASSERT_TRUE(window.Create(Layout()));
    window.RequestClose();
    window.Destroy();
    window.RequestClose();
    EXPECT_EQ(Drain(window), std::vector<EventType>{EventType::CloseRequested}); // asked while it was there
}

TEST(WindowQueue, WaitingIsAskedWithoutTakingPostedEventsComeFirstAndTheQuitLast) {
    platform::HeadlessWindow window;
    ASSERT_TRUE(window.Create(Layout()));
    EXPECT_FALSE(window.EventWaiting());
    // Queued in the reverse of the order expected below: quit, key, close come back as close, key,
    // quit. The order follows the kind of event, not the time it was added.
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

TEST(WindowQueue, AHeadlessRunClosesOnTheDesktopsTerminationSignal) {
    platform::HeadlessWindow window;
    ASSERT_TRUE(window.Create(Layout()));
    window.CloseOnTerminationSignals();
    // raise returns only after the handler has run, so the close request is already queued when
    // Drain looks.
    ASSERT_EQ(std::raise(SIGTERM), 0); // would end the test program without the handler
    EXPECT_EQ(Drain(window), std::vector<EventType>{EventType::CloseRequested});
    // SIGINT needs a handler of its own. The first Drain emptied the queue, so the single request
    // found here comes from this signal.
    ASSERT_EQ(std::raise(SIGINT), 0);
    EXPECT_EQ(Drain(window), std::vector<EventType>{EventType::CloseRequested});
}

TEST(WindowFrame, HeadlessFrameAddsItsBorders) {
    // The second argument gives the borders, 4 on the left and 30 on top among them. The width
    // grows to 640 + 4 + 4 = 648 and the height to 480 + 30 + 4 = 514, while the corner moves out
    // to (-4, -30) so that the inner area stays at (0, 0).
    platform::HeadlessWindow window({800, 600}, {4, 30, 4, 4});
    const platform::Rect outer = window.AdjustForFrame({0, 0, 640, 480});
    EXPECT_EQ(outer.left, -4);
    EXPECT_EQ(outer.top, -30);
    EXPECT_EQ(outer.Width(), 648);
    EXPECT_EQ(outer.Height(), 514);
    EXPECT_EQ(window.PrimaryDisplaySize().width, 800);
}

// The SDL backend on SDL's dummy video driver (set for every headless test).
TEST(SdlBackend, MakesTheWindowAndKeepsItsNativeWindowHiddenAfterItGoes) {
    platform::SdlWindow window;
    const platform::Size display = window.PrimaryDisplaySize();
    EXPECT_GT(display.width, 0);
    EXPECT_GT(display.height, 0);
    ASSERT_TRUE(window.Create(Layout("NivoraShot")));
    SDL_Window* native = window.Native();
    ASSERT_NE(native, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(native), "NivoraShot");
    int w = 0, h = 0;
    SDL_GetWindowSize(native, &w, &h);
    EXPECT_EQ(w, 640);  // no size given: the game's own
    EXPECT_EQ(h, 480);
    window.Show();
    EXPECT_EQ(SDL_GetWindowFlags(native) & SDL_WINDOW_HIDDEN, 0u);

    // Gone for the game, the native window stays (hidden) for whatever still draws into it,
    // and becomes the window again when one is made.
    window.Destroy();
    EXPECT_FALSE(window.IsCreated());
    EXPECT_EQ(window.Native(), native);
    EXPECT_NE(SDL_GetWindowFlags(native) & SDL_WINDOW_HIDDEN, 0u);
    ASSERT_TRUE(window.Create(Layout("Again")));
    EXPECT_EQ(window.Native(), native);
    EXPECT_STREQ(SDL_GetWindowTitle(native), "Again");
}

TEST(SdlBackend, SystemEventsBecomeTheGamesEvents) {
    platform::SdlWindow window;
    ASSERT_TRUE(window.Create(Layout()));
    Drain(window); // whatever the window's creation queued

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F1;
    key.key.repeat = 1;
    // A result of 1 means SDL queued the event; 0 would mean an event filter dropped it.
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    // No window id is filled in, so the backend has to accept window events that carry id 0.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    ASSERT_EQ(SDL_PushEvent(&focus), 1);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&close), 1);

    EXPECT_TRUE(window.EventWaiting());
    WindowEvent event;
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
    // Letters map to their upper-case character although SDL's codes are lower case, both Enter
    // keys give the same result, and the function keys are consecutive, so F12 is F1 + 11. A key
    // without a mapping gives 0.
    const Case cases[] = {
        {SDLK_ESCAPE, platform::vk::Escape}, {SDLK_F1, platform::vk::F1}, {SDLK_F12, platform::vk::F1 + 11},
        {SDLK_a, 'A'}, {SDLK_z, 'Z'}, {SDLK_0, '0'}, {SDLK_9, '9'}, {SDLK_RETURN, platform::vk::Return},
        {SDLK_KP_ENTER, platform::vk::Return}, {SDLK_LEFT, platform::vk::Left}, {SDLK_DOWN, platform::vk::Down},
        {SDLK_MENU, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::SdlWindow::VirtualKeyOf(c.sdl), c.vk) << c.sdl;
}

} // namespace
