// The whole game in this process with its music thread at work: the sound device is SDL's, on its
// disk driver that plays in real time into nothing, and the music is on. Every attract demo in the
// data tree plays through, each after a few seconds on the character select, which streams its
// track. Run under
// ThreadSanitizer by scripts/test; in the other builds it checks the same path still plays.
#include "app/NivorashotApp.hpp"
#include "core/Log.hpp"
#include "lib/COggStream.hpp"
#include "object/ScreenId.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "tests/platform/EnvScope.hpp"
#include "tests/support/GameFolder.hpp"
#include "tests/support/TempDir.hpp"
#include "tools/demorec/DemoRecorder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

TEST(WholeGameThreads, EveryDemoPlaysWhileTheMusicThreadStreams) {
    const std::vector<int> stages = testsupport::DemoStagesOfDataTree();
    if (stages.empty()) GTEST_SKIP() << "no demos in " << NIVORA_DATA_DIR;
    EnvScope driver("SDL_AUDIODRIVER", "disk");
    EnvScope file("SDL_DISKAUDIOFILE", "/dev/null");
    testsupport::TempDir dir;
    const testsupport::GameFolder folder(dir, testsupport::GameFolder::Music::On);
    ASSERT_TRUE(folder.Ready());
    ResetLog();
    {
        NivorashotApp app("", std::make_unique<platform::HeadlessDisplay>());
        theApp = &app;
        ASSERT_TRUE(app.Init());
        app.graphics->waitMode = WaitMode::NoWait;
        auto* stream = dynamic_cast<COggStream*>(app.music.get());
        ASSERT_NE(stream, nullptr) << dir.Read(kLogFileName);
        for (const int stage : stages) {
            SCOPED_TRACE(stage);
            app.screen.reset();
            app.screen.reset(app.screenFactory.CreateObject(kCharaSelectScreen));  // the character select, with its track
            // Long enough in real time for the decoder thread to refill both halves of its buffer.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
            while (std::chrono::steady_clock::now() < until) app.Idle(1);
            EXPECT_TRUE(stream->FileOpen());
            EXPECT_EQ(stream->State(), 1);
            EXPECT_NO_THROW(demorec::Replay(app, stage, {}));
            EXPECT_FALSE(app.settings->demoMode);
        }
        app.screen.reset();
        theApp = nullptr;
    }
    EXPECT_EQ(dir.Read(kLogFileName).find("did not confirm"), std::string::npos) << dir.Read(kLogFileName);
}

} // namespace
