#pragma once
#include <functional>
#include <string>

namespace platform {

enum class BoxButtons { AbortRetryIgnore, Ok };
enum class BoxIcon { Stop, Exclamation };
enum class BoxAnswer { Abort, Retry, Ignore, Ok };

struct BoxRequest {
    std::string text;      // UTF-8
    std::string caption;   // UTF-8; empty: the system's default caption, "Error"
    BoxButtons buttons;
    BoxIcon icon;
    BoxAnswer fallback;    // the answer when no one can be asked
};

// Shows a modal box when a display exists and returns the button pressed. Without a display it
// prints the text to standard error and returns `fallback` at once, never blocking.
BoxAnswer ShowMessageBox(const BoxRequest& request);

// True when boxes can be shown: an X11 or Wayland display is named and SDL's video driver
// is not one of the headless ones ("dummy", "offscreen").
bool DisplayAvailable();

// Tests answer boxes themselves; an empty function restores the real boxes.
void SetMessageBoxHandler(std::function<BoxAnswer(const BoxRequest&)> handler);

} // namespace platform
