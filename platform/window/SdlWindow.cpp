#include "platform/window/SdlWindow.hpp"

#include "platform/window/GameIcon.hpp"

#include <SDL.h>
#include <cstdio>
#include <cstring>

namespace platform {

SdlWindow::~SdlWindow() {
    DestroyNative();
    if (retired_) SDL_DestroyWindow(retired_);
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::StartVideo() {
    if (!videoTried_) {
        videoTried_ = true;
        videoReady_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!videoReady_) std::fprintf(stderr, "video could not start: %s\n", SDL_GetError());
    }
    return videoReady_;
}

Size SdlWindow::PrimaryDisplaySize() {
    SDL_DisplayMode mode{};
    if (StartVideo() && SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
    return {640, 480};
}

bool SdlWindow::CreateNative(const WindowCreation& creation) {
    if (!StartVideo()) return false;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!(driver && std::strcmp(driver, "dummy") == 0)) flags |= SDL_WINDOW_OPENGL;
    const int x = creation.x == kDefaultPosition ? SDL_WINDOWPOS_UNDEFINED : creation.x;
    const int y = creation.y == kDefaultPosition ? SDL_WINDOWPOS_UNDEFINED : creation.y;
    const int w = creation.width == kDefaultPosition ? 640 : creation.width;
    const int h = creation.height == kDefaultPosition ? 480 : creation.height;
    window_ = SDL_CreateWindow(creation.title.c_str(), x, y, w, h, flags);
    if (!window_) {
        std::fprintf(stderr, "the window could not be made: %s\n", SDL_GetError());
        return false;
    }
    if (Class().icon == kGameIcon) {
        const GameIcon icon = MakeGameIcon();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(icon.rgba.data()), icon.size, icon.size, 32, icon.size * 4,
            SDL_PIXELFORMAT_RGBA32);
        if (surface) {
            SDL_SetWindowIcon(window_, surface);
            SDL_FreeSurface(surface);
        }
    }
    return true;
}

void SdlWindow::DestroyNative() {
    // The window is gone for the game at once, but the native window stays (hidden) until the
    // window system itself goes: the graphics device, deleted after the window, still releases
    // its textures in the drawing context made on it.
    if (window_) {
        SDL_HideWindow(window_);
        if (retired_) SDL_DestroyWindow(retired_);
        retired_ = window_;
        window_ = nullptr;
    }
}

void SdlWindow::Show() {
    if (window_) SDL_ShowWindow(window_);
}

void SdlWindow::WaitEvent() {
    if (!StartVideo()) return;
    SDL_WaitEvent(nullptr);
}

bool SdlWindow::PeekSystemEvent() {
    if (!videoReady_) return false;
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

bool SdlWindow::TakeSystemEvent(WindowEvent& event) {
    if (!videoReady_) return false;
    SDL_Event e;
    if (SDL_PollEvent(&e) == 0) return false;
    event = WindowEvent{};
    switch (e.type) {
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            event.type = EventType::Activated;
            event.active = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            event.type = EventType::Activated;
            event.active = false;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            event.type = EventType::CloseRequested;
            break;
        default:
            event.type = EventType::Other;
            break;
        }
        break;
    case SDL_KEYDOWN:
        event.type = EventType::KeyDown;
        event.key = VirtualKeyOf(e.key.keysym.sym);
        event.repeat = e.key.repeat != 0;
        break;
    case SDL_QUIT:
        // A termination signal or the session ending: close like the window's close box.
        event.type = EventType::CloseRequested;
        break;
    default:
        event.type = EventType::Other;
        break;
    }
    return true;
}

int SdlWindow::VirtualKeyOf(int sdlKeycode) {
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return vk::LetterA + (sdlKeycode - SDLK_a);
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) return vk::Digit0 + (sdlKeycode - SDLK_0);
    if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12) return vk::F1 + (sdlKeycode - SDLK_F1);
    switch (sdlKeycode) {
    case SDLK_BACKSPACE: return vk::Backspace;
    case SDLK_TAB: return vk::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return vk::Return;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return vk::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return vk::Control;
    case SDLK_LALT:
    case SDLK_RALT: return vk::Alt;
    case SDLK_PAUSE: return vk::Pause;
    case SDLK_ESCAPE: return vk::Escape;
    case SDLK_SPACE: return vk::Space;
    case SDLK_LEFT: return vk::Left;
    case SDLK_UP: return vk::Up;
    case SDLK_RIGHT: return vk::Right;
    case SDLK_DOWN: return vk::Down;
    default: return 0;
    }
}

} // namespace platform
