// The game's window on a real (virtual) X display.
#include "app/NivorashotApp.hpp"
#include "platform/display/SdlDisplay.hpp"
#include "platform/window/SdlWindow.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(GameWindowOnADisplay, IsAnOpenGLWindowOf640By480CentredWithTheTitle) {
    NivorashotApp app("", std::make_unique<platform::SdlDisplay>());
    ASSERT_TRUE(app.CreateMainWindow("NivoraShot"));
    platform::SdlWindow& window = static_cast<platform::SdlWindow&>(app.WindowSystem());
    SDL_Window* handle = window.Native();
    ASSERT_NE(handle, nullptr);
    EXPECT_NE(SDL_GetWindowFlags(handle) & SDL_WINDOW_OPENGL, 0u);  // ready for the GPU device
    EXPECT_EQ(SDL_GetWindowFlags(handle) & SDL_WINDOW_HIDDEN, 0u);
    EXPECT_STREQ(SDL_GetWindowTitle(handle), "NivoraShot");
    int w = 0, h = 0;
    SDL_GetWindowSize(handle, &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    const platform::Size display = app.WindowSystem().PrimaryDisplaySize();
    int x = 0, y = 0;
    SDL_GetWindowPosition(handle, &x, &y);
    EXPECT_EQ(x, (display.width - 640) / 2);
    EXPECT_EQ(y, (display.height - 480) / 2);

    // Esc through the real queue closes the window and ends the loop; the native window is only
    // hidden, for the GPU device that may still draw into it.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.windowID = SDL_GetWindowID(handle);
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_FALSE(app.WindowSystem().IsCreated());
    EXPECT_NE(SDL_GetWindowFlags(handle) & SDL_WINDOW_HIDDEN, 0u);
}

} // namespace
