/*
 * Answers a box request by the first route that applies: the installed handler, then an SDL box if
 * a display is named, and otherwise a line on standard error with the request's own fallback. The
 * handler sits in one slot that MessageBoxScope swaps for its lifetime, so a test's handler wins
 * even where a display exists.
 */
#include "platform/system/MessageBox.hpp"

#include "platform/Backends.hpp"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

BoxHandler& Handler() {
    static BoxHandler handler;
    return handler;
}

// A box without a caption of its own gets the system's default one.
const std::string& CaptionOf(const BoxRequest& r) {
    static const std::string kDefaultCaption = "Error";
    return r.caption.empty() ? kDefaultCaption : r.caption;
}

BoxAnswer ShowWithSdl(const BoxRequest& r) {
    SDL_MessageBoxButtonData buttons[3];
    int count = 0;
    if (r.buttons == BoxButtons::AbortRetryIgnore) {
        // Abort, the first button, is the default one.
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(BoxAnswer::Abort), "Abort"};
        // The button ids are the BoxAnswer values themselves, so the id SDL reports casts straight
        // back to an answer.
        buttons[1] = {0, static_cast<int>(BoxAnswer::Retry), "Retry"};
        buttons[2] = {0, static_cast<int>(BoxAnswer::Ignore), "Ignore"};
        count = 3;
    } else {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                      static_cast<int>(BoxAnswer::Ok), "OK"};
        count = 1;
    }
    SDL_MessageBoxData data{};
    data.flags = r.icon == BoxIcon::Stop ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
#if SDL_VERSION_ATLEAST(2, 0, 12)
    data.flags |= SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT; // Abort, Retry, Ignore in that order
#endif
    data.title = CaptionOf(r).c_str();
    data.message = r.text.c_str();
    data.numbuttons = count;
    data.buttons = buttons;
    // Stays negative when no button was chosen. Abort has the value 0, so 0 could not serve as the
    // "nothing pressed" mark.
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0) return r.fallback;
    return static_cast<BoxAnswer>(pressed);
}

} // namespace

bool DisplayAvailable() {
    if (ChooseBackends().video != VideoBackend::Sdl) return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but blank counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

BoxAnswer ShowMessageBox(const BoxRequest& request) {
    // An empty std::function tests false, which is how the slot says that no override is in place.
    if (const auto& handler = Handler()) return handler(request);
    if (DisplayAvailable()) return ShowWithSdl(request);
    std::fprintf(stderr, "[%s] %s\n", CaptionOf(request).c_str(), request.text.c_str());
    return request.fallback;
}

MessageBoxScope::MessageBoxScope(BoxHandler handler) : override_(Handler(), std::move(handler)) {}

} // namespace platform
