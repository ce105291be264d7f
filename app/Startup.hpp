#pragma once
// The program's start after the single-instance lock and the log reset: the platform's backends
// in the log, the application's Init, the start-up failure box, then the message loop.
#include "platform/system/MessageBox.hpp"

class FrameApp;

// The box "初期化失敗" (Abort, Retry, Ignore, stop icon). Without a display it answers Abort.
platform::BoxAnswer AskStartupFailure();

// Logs the backends the platform chose, runs Init until it succeeds or the player gives up,
// then the loop. Init failing means there
// is no window: Retry tries again; Abort and Ignore end without running the loop. Returns the
// program's exit code, which is always 0.
int RunApplication(FrameApp& app);
