#pragma once
#include "platform/system/Override.hpp"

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

// True when boxes can be shown: the run is on SDL's video (not headless) and an X11 or Wayland
// display is named.
bool DisplayAvailable();

using BoxHandler = std::function<BoxAnswer(const BoxRequest&)>;

// While it lives, `handler` answers every box (tests); then whoever answered before does again.
class MessageBoxScope {
public:
    explicit MessageBoxScope(BoxHandler handler);

private:
    ScopedOverride<BoxHandler> override_;
};

} // namespace platform
