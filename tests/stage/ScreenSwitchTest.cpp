// The application's screen switch when a screen asks for an id the game has no screen for.
#include "app/NivorashotApp.hpp"
#include "core/Log.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "screen/TitleScreen.hpp"
#include "tests/support/GameFolder.hpp"

#include <gtest/gtest.h>


namespace {

int askedFor = 0;

// Asks for `askedFor` on its first step.
class AskingScreen : public ScreenBase {
public:
    int Update() override { return askedFor; }
};

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ScreenSwitch, AnIdWithoutAScreenOpensTheTitleAndIsLoggedOncePerId) {
    testsupport::TempDir dir;
    const testsupport::GameFolder folder(dir);
    if (!folder.Ready()) GTEST_SKIP() << "no generated data tree";
    ResetLog();
    {
        NivorashotApp app("", std::make_unique<platform::HeadlessDisplay>());
        theApp = &app;
        ASSERT_TRUE(app.Init());
        app.screenFactory.Register(94, &CreateScreen<AskingScreen>);
        for (const int id : {14, 14, 99}) {  // ids no screen of the game has
            app.screen.reset();
            app.screen.reset(app.screenFactory.CreateObject(94));
            askedFor = id;
            app.Idle(1);
            EXPECT_NE(dynamic_cast<TitleScreen*>(app.screen.get()), nullptr) << id;
        }
        const std::string log = dir.Read("log.txt");
        EXPECT_EQ(Occurrences(log, "unknown screen id 14: the title opens\n"), 1) << log;
        EXPECT_EQ(Occurrences(log, "unknown screen id 99: the title opens\n"), 1) << log;
        theApp = nullptr;
    }
}

} // namespace
