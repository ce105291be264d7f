#pragma once
// The window backend on SDL2. SDL's video starts with the first call that needs it and stops
// with this object. The window is made with OpenGL support unless SDL runs its headless
// "dummy" video driver, which has none; GL contexts are the GPU device's business.
#include "platform/window/Window.hpp"

namespace platform {

class SdlWindow : public Window {
public:
    SdlWindow() = default;
    ~SdlWindow() override;

    Size PrimaryDisplaySize() override;
    Rect AdjustForFrame(Rect client) override { return client; }  // SDL sizes the client area
    void Show() override;
    void WaitEvent() override;
    SDL_Window* SdlHandle() const override { return window_; }

    // The identity of an SDL key code as a vk value (0 for keys the game gives none).
    static int VirtualKeyOf(int sdlKeycode);

protected:
    bool CreateNative(const WindowCreation& creation) override;
    void DestroyNative() override;
    bool PeekSystemEvent() override;
    bool TakeSystemEvent(WindowEvent& event) override;

private:
    bool StartVideo();

    bool videoTried_ = false;
    bool videoReady_ = false;
    SDL_Window* retired_ = nullptr; // destroyed for the game, kept for the drawing context
    SDL_Window* window_ = nullptr;
};

} // namespace platform
