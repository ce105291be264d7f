// NEXT STAGE between stages: its pictures by the stage just cleared, its clock, and the stage
// that follows.
#include "core/GameData.hpp"
#include "platform/system/Clock.hpp"
#include "screen/NextScreen.hpp"
#include "tests/screen/ScreenFixture.hpp"

#include <string>
#include <vector>

namespace {

// Steps one NextScreen at a time against a fake clock. Open stores the cleared stage in the
// settings before it builds the screen, because the pictures, the returned screen id and the
// following stage all depend on that number. For cleared stages 1 to 3 the id is the stage plus 6.
// The phase of the letters outlives a screen, so SetUp resets it to give each test the same start.
class NextScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A skip or a fatal failure returns only from the base SetUp, so it has to be tested again
        // here.
        if (IsSkipped() || HasFatalFailure()) return;
        ResetNextStagePhase();
    }
    NextScreen& Open(std::int32_t cleared) {
        app->settings->nextStage = cleared;
        return OpenScreen<NextScreen>();
    }
    platform::FakeClock clock{1000};
};

TEST_F(NextScreenTest, LeavesOnTheFirstUpdateAfter5700Ms) {
    NextScreen& screen = Open(1);
    clock.Advance(5700);
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(app->settings->nextStage, 1);
    clock.Advance(1);
    EXPECT_EQ(screen.Update(), 7);
    EXPECT_EQ(app->settings->nextStage, 2);
}

TEST_F(NextScreenTest, TheClockMayWrapWhileItStands) {
    // This is 256 ms before the 32-bit counter wraps, so 5445 stands for 256 + 5445 = 5701 ms, the
    // first value past the wait.
    clock.Set(0xFFFFFF00u);
    Open(3);
    clock.Set(5000);  // 5256 ms later
    EXPECT_EQ(Step(), 0);
    clock.Set(5445);
    EXPECT_EQ(Step(), 9);
}

TEST_F(NextScreenTest, AConfirmPressLeavesAtOnce) {
    Open(2);
    EXPECT_EQ(Step(), 0);
    Press();
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(app->settings->nextStage, 3);
}

TEST_F(NextScreenTest, ThePicturesFollowTheStageJustCleared) {
    struct Case {
        std::int32_t cleared;
        std::vector<std::string> files;
    };
    const std::vector<Case> cases = {
        {1, {"gfx/demo1.tga", "", "", ""}},
        {2, {"gfx/back2.tga", "gfx/kabe_t.tga", "gfx/demo2_nivora.tga", "gfx/demo2_label.tga"}},
        {3, {"gfx/demo.tga", "", "", ""}},
        {4, {"gfx/demo.tga", "", "", ""}},
    };
    for (const Case& c : cases) {
        NextScreen& screen = Open(c.cleared);
        const std::vector<std::string> files = {screen.mainPicture.FileName(), screen.tiles.FileName(),
                                                screen.heroinePicture.FileName(), screen.label.FileName()};
        EXPECT_EQ(files, c.files) << c.cleared;
        // The stage-2 layout adds the tiles, the label and her picture to the main picture.
        device->strips.clear();
        screen.Draw();
        std::vector<platform::TextureId> pictures;
        for (const auto& strip : device->strips) {
            for (const Image* image : {&screen.mainPicture, &screen.tiles, &screen.heroinePicture, &screen.label}) {
                // Texture 0 is passed over, so an image that has no texture can't be matched with
                // a strip that has none.
                if (image->Texture() != 0 && strip.texture == image->Texture()) pictures.push_back(strip.texture);
            }
        }
        EXPECT_EQ(pictures.front(), screen.mainPicture.Texture());
        EXPECT_EQ(pictures.size() > 1, c.cleared == 2) << c.cleared;
    }
}

TEST_F(NextScreenTest, TheLettersTurnOnAcrossVisits) {
    NextScreen& first = Open(1);
    for (int i = 0; i < 30; ++i) first.Draw();
    const float phase = NextStagePhase();
    EXPECT_NEAR(phase, 30 * 0.01666f, 1e-4f);
    NextScreen& second = Open(2);
    second.Draw();
    // A single addition to the kept phase can be compared exactly; the thirty additions above need
    // a tolerance for their rounding.
    EXPECT_EQ(NextStagePhase(), phase + 0.01666f);
}

} // namespace
