/*
 * Checks the main window on a headless display: its place and size, the records it is created
 * from, and how the message loop treats keys, activation and quitting. Input is queued before Run
 * is called, so the loop works through a fixed script and returns. The outcome is then read from
 * the window and from showFps.
 */
#include "app/GameIcon.hpp"
#include "app/NivorashotApp.hpp"
#include "platform/display/HeadlessDisplay.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// x and y are the corner of the outer frame: half of what the display leaves over once the borders
// are added to the 640 by 480 client area. With no borders on 1024 by 768 that is 384 / 2 and 288
// / 2.
struct WindowCase {
    platform::Size display;
    platform::FrameBorders borders;
    int x, y;
};

// The cast is unchecked and holds because each test here builds its application on a
// HeadlessDisplay.
platform::HeadlessWindow& Headless(NivorashotApp& app) {
    return static_cast<platform::HeadlessWindow&>(app.WindowSystem());
}

TEST(GameWindow, ClientAreaIs640By480CentredAndNegativeOnASmallDisplay) {
    const WindowCase cases[] = {
        {{1024, 768}, {}, 192, 144},
        {{1024, 768}, {3, 25, 3, 3}, 189, 130},     // outer 646×508
        {{1025, 769}, {3, 25, 4, 4}, 189, 130},     // outer 647×509: (1025-647)/2 = 189
        {{600, 400}, {3, 25, 3, 3}, -23, -54},      // truncated toward zero: -46/2, -108/2
        {{639, 479}, {}, 0, 0},                     // -1/2 truncates to 0
    };
    const platform::Pixels icon = MakeGameIcon();
    for (const WindowCase& c : cases) {
        NivorashotApp app("", std::make_unique<platform::HeadlessDisplay>(c.display, c.borders));
        ASSERT_TRUE(app.CreateMainWindow("NivoraShot"));
        const platform::HeadlessWindow& w = Headless(app);
        EXPECT_EQ(w.Layout().x, c.x) << c.display.width;
        EXPECT_EQ(w.Layout().y, c.y) << c.display.height;
        EXPECT_EQ(w.ClientSize().width, 640);
        EXPECT_EQ(w.ClientSize().height, 480);
        EXPECT_EQ(w.Layout().title, "NivoraShot");
        EXPECT_EQ(w.Layout().icon.width, 32);
        // Compares pixel by pixel with an icon made separately, so MakeGameIcon has to give the
        // same picture each time.
        EXPECT_EQ(w.Layout().icon.rgba, icon.rgba);
        EXPECT_TRUE(w.Shown());
    }

    // The records as the application fills them: it is the creation parameter, and the
    // window is visible from its creation.
    NivorashotApp app("", std::make_unique<platform::HeadlessDisplay>());
    WindowClass windowClass;
    WindowCreation creation;
    // Called directly, without making a window, to see the records as they are filled.
    app.PreCreateWindow(&windowClass, &creation);
    EXPECT_EQ(creation.param, &app);
    EXPECT_TRUE(creation.visible);
}

TEST(GameWindow, EveryF1KeyDownTogglesTheFrameRateAndEscClosesTheWindow) {
    NivorashotApp app("", std::make_unique<platform::HeadlessDisplay>());
    ASSERT_TRUE(app.CreateMainWindow("NivoraShot"));
    platform::HeadlessWindow& w = Headless(app);
    w.PushKeyDown(platform::vk::F1);
    w.PushKeyDown(platform::vk::F1, true);  // held: the keyboard's auto-repeat counts too
    w.PushKeyDown(platform::vk::F1, true);
    w.PushKeyDown(platform::vk::Escape);
    // showFps starts false and three toggles leave it true; were this fourth one counted, it would
    // end false.
    w.PushKeyDown(platform::vk::F1);        // still queued behind the close request's turn
    EXPECT_EQ(app.Run(), 0);
    EXPECT_FALSE(w.IsCreated());
    // Three toggles before Esc; the key-down after it finds no window to reach.
    EXPECT_TRUE(app.showFps);
}

TEST(GameWindow, ActivationAndOtherKeysLeaveTheWindowOpen) {
    NivorashotApp app("", std::make_unique<platform::HeadlessDisplay>());
    ASSERT_TRUE(app.CreateMainWindow("NivoraShot"));
    platform::HeadlessWindow& w = Headless(app);
    w.PushActivated(false);
    w.PushActivated(true);
    w.PushKeyDown(platform::vk::Space);
    // Ends the loop without closing the window, so IsCreated tells whether something before it
    // did.
    w.PostQuit(0);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(w.IsCreated());
    EXPECT_FALSE(app.showFps);
}

} // namespace
