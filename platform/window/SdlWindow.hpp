#pragma once
// The window backend on SDL2. SDL's video starts with the first call that needs it and stops
// with this object. The native window is made once, hidden, when the game makes its window or
// when a GPU device needs one to draw into, and it lives as long as this object: the game's
// Destroy only hides it, and the `Display` owning this window ends the GPU device first.
#include "platform/window/Window.hpp"

struct SDL_Window;

namespace platform {

class SdlWindow : public Window {
public:
    SdlWindow() = default;
    ~SdlWindow() override;

    Size PrimaryDisplaySize() override;
    Rect AdjustForFrame(Rect client) override { return client; }  // SDL sizes the client area
    void Show() override;
    void WaitEvent() override;

    // False when SDL's video cannot start on this machine (tried once).
    bool VideoReady();
    // The native window, made hidden (640×480, with OpenGL where the video driver has it) on the
    // first call; null without video.
    SDL_Window* Native();

    // The identity of an SDL key code as a vk value (0 for keys the game gives none).
    static int VirtualKeyOf(int sdlKeycode);

protected:
    bool CreateNative(const WindowLayout& layout) override;
    void DestroyNative() override;
    bool PeekSystemEvent() override;
    bool TakeSystemEvent(WindowEvent& event) override;

private:
    SDL_Window* MakeNative(const WindowLayout& layout);

    bool videoTried_ = false;
    bool videoReady_ = false;
    SDL_Window* native_ = nullptr;
};

} // namespace platform
