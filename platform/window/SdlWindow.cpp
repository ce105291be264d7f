/*
 * Maps the Window interface onto SDL2, with one native window serving both the game and a GPU
 * device. Whichever of CreateNative and Native runs first makes it, hidden; after that it is
 * reused, and DestroyNative merely hides it. Video starts through VideoReady, while the queue
 * methods only read its stored result. SDL events leave here translated into WindowEvent records.
 */
#include "platform/window/SdlWindow.hpp"

#include <SDL.h>
#include <cstdio>

namespace platform {
namespace {

constexpr int kGameWidth = 640;
constexpr int kGameHeight = 480;

int PositionOf(int given) { return given == kDefaultPosition ? static_cast<int>(SDL_WINDOWPOS_UNDEFINED) : given; }
// Sizes use the same "not given" mark as positions, hence the comparison with kDefaultPosition.
int SizeOf(int given, int fallback) { return given == kDefaultPosition ? fallback : given; }

void SetIcon(SDL_Window* window, const Pixels& icon) {
    // The buffer must match its stated size exactly, since SDL reads it by width and height: a
    // 32×32 icon needs 4096 bytes. The cast comes first so that the product is computed in size_t.
    if (icon.rgba.empty() || icon.rgba.size() != static_cast<std::size_t>(icon.width) * icon.height * 4u) return;
    // The surface borrows the icon's pixels rather than copying them, so `icon` must outlive it.
    // SDL keeps its own copy for the window, which is why the surface can be freed right after
    // use.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width, icon.height, 32,
                                           icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace

// The window has to go before the video subsystem it belongs to. The quit balances a successful
// init only.
SdlWindow::~SdlWindow() {
    if (native_) SDL_DestroyWindow(native_);
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::VideoReady() {
    if (!videoTried_) {
        // Marked before the attempt, so a failure is remembered and its message printed once, not
        // on each call.
        videoTried_ = true;
        videoReady_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!videoReady_) std::fprintf(stderr, "video could not start: %s\n", SDL_GetError());
    }
    return videoReady_;
}

Size SdlWindow::PrimaryDisplaySize() {
    SDL_DisplayMode mode{};
    // Display 0 is asked; without video or a readable mode the game's own size stands in.
    if (VideoReady() && SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
    return {kGameWidth, kGameHeight};
}

SDL_Window* SdlWindow::MakeNative(const WindowLayout& layout) {
    const int x = PositionOf(layout.x), y = PositionOf(layout.y);
    const int w = SizeOf(layout.width, kGameWidth), h = SizeOf(layout.height, kGameHeight);
    SDL_Window* window =
        SDL_CreateWindow(layout.title.c_str(), x, y, w, h, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    // A video driver without OpenGL (SDL's headless one) still gives a window to manage.
    if (!window) window = SDL_CreateWindow(layout.title.c_str(), x, y, w, h, SDL_WINDOW_HIDDEN);
    if (!window) std::fprintf(stderr, "the window could not be made: %s\n", SDL_GetError());
    return window;
}

SDL_Window* SdlWindow::Native() {
    // An empty layout gives an untitled 640×480 window at a position SDL chooses. CreateNative
    // later applies the real title, size and icon to it.
    if (!native_ && VideoReady()) native_ = MakeNative(WindowLayout{});
    return native_;
}

bool SdlWindow::CreateNative(const WindowLayout& layout) {
    if (!VideoReady()) return false;
    if (native_) {
        // Made before for a GPU device, or hidden by an earlier Destroy: it becomes the window.
        SDL_SetWindowTitle(native_, layout.title.c_str());
        SDL_SetWindowSize(native_, SizeOf(layout.width, kGameWidth), SizeOf(layout.height, kGameHeight));
        // Moves only when both coordinates are given; otherwise the window stays where it is.
        if (layout.x != kDefaultPosition && layout.y != kDefaultPosition) SDL_SetWindowPosition(native_, layout.x, layout.y);
    } else {
        native_ = MakeNative(layout);
        if (!native_) return false;
    }
    SetIcon(native_, layout.icon);
    return true;
}

void SdlWindow::DestroyNative() {
    // The pointer is kept, so a GPU device drawing into this window keeps its target and a later
    // CreateNative can reuse it.
    if (native_) SDL_HideWindow(native_);
}

void SdlWindow::Show() {
    // A native window may exist just for the GPU device; it stays hidden until the game has
    // created its own.
    if (native_ && IsCreated()) SDL_ShowWindow(native_);
}

void SdlWindow::WaitEvent() {
    if (!VideoReady()) return;
    // Given a null pointer, SDL waits but leaves the event queued, so TakeSystemEvent still finds
    // it.
    SDL_WaitEvent(nullptr);
}

bool SdlWindow::PeekSystemEvent() {
    // Reads the flag instead of calling VideoReady, so looking at the queue does not start SDL's
    // video.
    if (!videoReady_) return false;
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

bool SdlWindow::TakeSystemEvent(WindowEvent& event) {
    if (!videoReady_) return false;
    SDL_Event e;
    if (SDL_PollEvent(&e) == 0) return false;
    // Clears fields left from an earlier event, as the cases below set only those they need.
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
        // The event has already left SDL's queue, so it is reported as Other and still counts as
        // taken.
        event.type = EventType::Other;
        break;
    }
    return true;
}

int SdlWindow::VirtualKeyOf(int sdlKeycode) {
    // Works by offset within a consecutive run: SDLK_c is 2 past SDLK_a and gives 0x43, and
    // SDLK_F5 gives 0x74.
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
