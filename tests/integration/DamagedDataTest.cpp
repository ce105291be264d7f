// A data file damaged or missing while the game plays (a picture, a sound, a music track, a map,
// a demo): the game says so in one line of its log and plays on without it.
#include "app/NivorashotApp.hpp"
#include "core/Log.hpp"
#include "object/GameStatus.hpp"
#include "object/ScreenId.hpp"
#include "object/WorldDigest.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "platform/system/Clock.hpp"
#include "player/PlayerBase.hpp"
#include "screen/AttractDemo.hpp"
#include "stage/StageScreen.hpp"
#include "tests/support/GameFolder.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(DamagedData, ABadOrMissingFileIsLoggedOnceAndStage1PlaysOn) {
    if (!fs::exists(fs::path(NIVORA_DATA_DIR) / "map" / "stage1.demo")) GTEST_SKIP() << "no generated data tree";
    const struct {
        const char* kind;
        const char* file;
        const char* content;  // null: the file is missing
        bool demo;            // the stage plays as the attract demo
        const char* line;
    } cases[] = {
        {"picture", "gfx/stage1/LampLight.tga", "not a picture", false, "picture gfx/stage1/LampLight.tga cannot be used"},
        {"sound", "snd/hit.wav", "RIFF cut short", false, "sound snd/hit.wav cannot be used"},
        {"track", "bgm/stage1a.ogg", "OggS damaged", false, "OggStream: bgm/stage1a.ogg is not an Ogg Vorbis file"},
        {"map", "map/01_0.tm2", nullptr, false, "event map map/01_0.tm2 cannot be opened"},
        {"demo", "map/stage1.demo", nullptr, true, "demo map/stage1.demo cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        testsupport::TempDir dir;
        // A link for each file, so that this one can be damaged in the test's folder alone.
        const testsupport::GameFolder folder(dir, testsupport::GameFolder::Music::On,
                                             testsupport::GameFolder::Links::EachFile);
        ASSERT_TRUE(folder.Ready());
        fs::remove(dir.Path() / c.file);
        if (c.content) dir.Write(c.file, c.content);
        platform::audio::ManualAudioScope audio;
        platform::FakeClock clock(1000);
        ResetLog();
        {
            NivorashotApp app("x", std::make_unique<platform::HeadlessDisplay>());
            theApp = &app;
            ASSERT_TRUE(app.Init());
            app.graphics->waitMode = WaitMode::NoWait;
            if (c.demo) StartAttractDemo();
            app.screen.reset();
            app.screen.reset(app.screenFactory.CreateObject(StageScreenId(1)));
            const std::uint64_t before = WorldDigest();
            for (int frame = 0; frame < 900; ++frame) {
                clock.Advance(17);
                app.Idle(1);
            }
            auto* stage = dynamic_cast<StageScreen*>(app.screen.get());
            ASSERT_NE(stage, nullptr) << "the stage ended";
            ASSERT_NE(currentPlayer, nullptr);
            EXPECT_NE(WorldDigest(), before);
            if (c.demo) {
                EXPECT_TRUE(app.settings->demoMode);
            }
            app.screen.reset();
            EndAttractDemo();
            theApp = nullptr;
        }
        const std::string log = dir.Read(kLogFileName);
        EXPECT_EQ(Count(log, c.line), 1) << log;
        EXPECT_EQ(Count(log, c.file), 1) << log;
    }
}

} // namespace
