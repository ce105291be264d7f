/*
 * Checks how RunApplication deals with an Init that fails: it asks in a message box, tries again
 * on Retry, and ends with 0 on Abort or Ignore. FlakyApp fails as often as it is told and counts
 * its calls; the fixture answers the boxes from a list and keeps each request. A successful start
 * runs one frame, which closes the window and so ends the loop.
 */
#include "app/Startup.hpp"

#include "lib/FrameApp.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// An application whose Init fails a given number of times, then makes its window.
struct FlakyApp : FrameApp {
    // failures is the number of Init calls that fail before one succeeds.
    explicit FlakyApp(int failures) : FrameApp("", std::make_unique<platform::HeadlessDisplay>()), failuresLeft(failures) {}
    bool Init() override {
        ++inits;
        if (failuresLeft > 0) {
            --failuresLeft;
            return false;
        }
        return CreateMainWindow("NivoraShot");
    }
    int Idle(int) override {
        ++idles;
        // Without this the loop would have nothing to end it; idles at 1 therefore shows that it
        // ran.
        window->RequestClose();  // one frame, then the window closes
        return 0;
    }
    int failuresLeft;
    int inits = 0;
    int idles = 0;
};

class StartupBox : public ::testing::Test {
protected:
    testsupport::TempDir dir; // for the log
    std::vector<platform::BoxAnswer> answers;
    std::vector<platform::BoxRequest> requests;
    // Declared last, so it is made after the lists its handler uses and destroyed before them.
    platform::MessageBoxScope boxes{[this](const platform::BoxRequest& r) {
        requests.push_back(r);
        // Once the list is used up the answer is Abort, so an unexpected box ends the start and
        // cannot retry without end.
        const platform::BoxAnswer answer = answers.empty() ? platform::BoxAnswer::Abort : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        return answer;
    }};
};

TEST_F(StartupBox, ASuccessfulInitRunsTheLoopWithoutABox) {
    FlakyApp app(0);
    EXPECT_EQ(RunApplication(app), 0);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(app.idles, 1);
    // The start names the platform's backends once, first of all (the tests run headless).
    EXPECT_EQ(dir.Read("log.txt"), "Platform: window headless, gpu recording, input scripted, audio manual\n");
}

TEST_F(StartupBox, RetryTriesInitAgain) {
    // Two failures use up two Retry answers and the third Init succeeds: three inits, two boxes.
    answers = {platform::BoxAnswer::Retry, platform::BoxAnswer::Retry};
    FlakyApp app(2);
    EXPECT_EQ(RunApplication(app), 0);
    EXPECT_EQ(app.inits, 3);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].text, "初期化失敗");
    EXPECT_EQ(requests[0].caption, "");
    EXPECT_EQ(requests[0].buttons, platform::BoxButtons::AbortRetryIgnore);
    EXPECT_EQ(requests[0].icon, platform::BoxIcon::Stop);
    EXPECT_EQ(requests[0].fallback, platform::BoxAnswer::Abort);
    EXPECT_EQ(app.idles, 1);
    const std::string log = dir.Read("log.txt");
    EXPECT_EQ(log.find("Platform: "), 0u);
    // The search starts at 1 to pass over the line found at 0.
    EXPECT_EQ(log.find("Platform: ", 1), std::string::npos) << "logged once however often Init is tried";
}

TEST_F(StartupBox, AbortAndIgnoreEndWithZeroWithoutRunningTheLoop) {
    for (platform::BoxAnswer answer : {platform::BoxAnswer::Abort, platform::BoxAnswer::Ignore}) {
        // The handler removes each answer it gives, so the list is filled anew for each case.
        answers = {answer};
        FlakyApp app(5);
        EXPECT_EQ(RunApplication(app), 0);
        EXPECT_EQ(app.inits, 1);
        EXPECT_EQ(app.idles, 0);
    }
}

} // namespace
