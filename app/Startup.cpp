/*
 * Repeats the application's Init behind a failure box, then hands control to its message loop.
 */
#include "app/Startup.hpp"

#include "core/Log.hpp"
#include "lib/FrameApp.hpp"
#include "platform/Backends.hpp"

platform::BoxAnswer AskStartupFailure() {
    platform::BoxRequest request;
    request.text = "初期化失敗";
    request.caption = "";
    request.buttons = platform::BoxButtons::AbortRetryIgnore;
    request.icon = platform::BoxIcon::Stop;
    request.fallback = platform::BoxAnswer::Abort;
    return platform::ShowMessageBox(request);
}

int RunApplication(FrameApp& app) {
    Log("Platform: %s\n", platform::DescribeBackends(platform::ChooseBackends()).c_str());
    // NivorashotApp::Init handles a graphics failure itself and returns true with a quit posted,
    // so Run still follows.
    while (!app.Init()) {
        if (AskStartupFailure() != platform::BoxAnswer::Retry) return 0;
    }
    app.Run();
    return 0;
}
