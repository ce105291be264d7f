// The title's timeline frame by frame with no key, and what confirm presses and the arrows do.
#include "lib/DxGraphics.hpp"
#include "lib/IOggStream.hpp"
#include "object/BlinkString.hpp"
#include "screen/DivMoji.hpp"
#include "screen/Tolvenmark.hpp"
#include "screen/WhiteIn.hpp"
#include "tests/screen/ScreenFixture.hpp"

#include <algorithm>
#include <vector>

namespace {

using State = TitleScreen::State;

// Steps the title by hand and checks on which update each state, object or returned id appears.
// The helpers build on Step: RunUntilReturn counts updates until a screen id comes back,
// SkipToMenu confirms out of the logo, and MenuFrames requires that the title stays on. Counts
// start afresh with each NewTitle, but the progress of the letters and the demo counter carry over
// from visit to visit, so the order of visits within a test matters.
class TitleScreenTest : public ScreenFixture {
protected:
    // Steps until the title returns a screen id or `limit` updates have run; the update that
    // returned it, or 0.
    int RunUntilReturn(int limit, int* returned = nullptr) {
        // The count starts at 1 on every call, so a caller that has already stepped adds its own
        // updates. When the limit runs out, `returned` keeps its old value.
        for (int update = 1; update <= limit; ++update) {
            if (const int id = Step(); id != 0) {
                if (returned) *returned = id;
                return update;
            }
        }
        return 0;
    }
    // Confirms on the logo's first frame: the menu opens on the next.
    void SkipToMenu() {
        // Press only leaves the key held; the Step after it is what reads the confirm. The release
        // then keeps the next frames free of it.
        Press();
        Step();
        keys->Release(44);
        ASSERT_EQ(Title().state, State::Menu);
    }
    // Menu frames with `key` held (0: none).
    void MenuFrames(int n, std::uint8_t key = 0) {
        if (key) keys->Hold(key);
        for (int i = 0; i < n; ++i) ASSERT_EQ(Step(), 0);
        if (key) keys->Release(key);
    }
};

TEST_F(TitleScreenTest, FirstVisitLogoLettersPressStartThenTheFirstDemo) {
    TitleScreen& title = Title();
    std::vector<int> launches;
    int lettersState = 0, pressStart = 0, returnedAt = 0, returned = 0;
    for (int update = 1; update <= 1300 && returnedAt == 0; ++update) {
        const int before = CountListed<DivMoji>();
        if (const int id = Step(); id != 0) {
            returnedAt = update;
            returned = id;
            break;
        }
        // A launch shows as a rise in the number of listed letters between two updates.
        if (CountListed<DivMoji>() > before) launches.push_back(update);
        if (title.state == State::Letters && lettersState == 0) lettersState = update;
        if (CountListed<WhiteIn>() == 1 && pressStart == 0) pressStart = update;
    }
    EXPECT_EQ(lettersState, 299);  // the logo's last frame hands over; the letters run from 300
    std::vector<int> expected;
    // Ten letters leave three updates apart, from 302 to 329.
    for (int i = 0; i < 10; ++i) expected.push_back(302 + 3 * i);
    EXPECT_EQ(launches, expected);
    // The state changes 16 updates after the last launch, on 345, and the flash is listed one
    // update later.
    EXPECT_EQ(pressStart, 346);
    EXPECT_EQ(CountListed<BlinkString>(), 1);
    // The wait at PRESS START is 901 updates: 345 + 901 = 1246.
    EXPECT_EQ(returnedAt, 1246);
    EXPECT_EQ(returned, 6);

    // The demo's run: the first heroine, 99 lives and bombs, demo mode on, the next demo stage 2.
    EXPECT_TRUE(app->settings->demoMode);
    EXPECT_EQ(app->input->Source(), InputSource::Demo);
    EXPECT_EQ(app->status->heroine, 0);
    EXPECT_EQ(app->status->lives, 99);
    EXPECT_EQ(app->status->bombs, 99);
    EXPECT_EQ(app->settings->demoCounter, 2);
}

TEST_F(TitleScreenTest, LaterVisitsSkipTheFlightAndTheDemosCycleThroughStagesOneToFour) {
    int returned = 0;
    ASSERT_EQ(RunUntilReturn(1300, &returned), 1246);
    std::vector<int> demos{returned};
    for (int visit = 2; visit <= 5; ++visit) {
        TitleScreen& title = NewTitle();
        EXPECT_FALSE(app->settings->demoMode);  // coming back ends the demo
        EXPECT_EQ(app->settings->nextStage, 1);
        for (int update = 1; update <= 300; ++update) Step();
        EXPECT_EQ(title.state, State::PressStart);  // one frame of letters, then PRESS START
        EXPECT_EQ(CountListed<DivMoji>(), 0);
        // The 300 steps above aren't in the helper's count. The state began on update 300, and 300
        // + 901 = 1201.
        EXPECT_EQ(RunUntilReturn(1000, &returned) + 300, 1201);
        demos.push_back(returned);
    }
    // Five visits show the cycle closing: after stage 4 (id 9) comes stage 1 (id 6) again.
    EXPECT_EQ(demos, (std::vector<int>{6, 7, 8, 9, 6}));
}

TEST_F(TitleScreenTest, AConfirmDuringTheLogoOpensTheMenuEvenOnItsLastFrame) {
    // The first, a middle and the last logo frame; on 299 the confirm has to win over the change
    // to the letters.
    for (const int at : {1, 100, 299}) {
        SCOPED_TRACE(at);
        TitleScreen& title = NewTitle();
        for (int update = 1; update < at; ++update) Step();
        Press();
        Step();
        keys->Release(44);
        EXPECT_EQ(title.state, State::Menu);
        Step();
        EXPECT_EQ(app->world->objects.size(), 0u);  // the logo is gone
        EXPECT_EQ(title.menu.current, 0);           // START
    }
    // The letters never flew: the next visit plays them.
    NewTitle();
    int launched = 0;
    // 340 lies after the last launch on 329 and before PRESS START on 345, so all ten can be
    // listed at once.
    for (int update = 1; update <= 340; ++update) {
        Step();
        launched = std::max(launched, CountListed<DivMoji>());
    }
    EXPECT_EQ(launched, 10);
}

TEST_F(TitleScreenTest, AFlightCutShortResumesWithTheLettersNotYetLaunched) {
    for (int update = 1; update < 310; ++update) Step();
    ASSERT_EQ(CountListed<DivMoji>(), 3);  // launched on 302, 305 and 308
    Press();
    Step();
    keys->Release(44);
    ASSERT_EQ(Title().state, State::Menu);

    TitleScreen& title = NewTitle();
    int pressStart = 0;
    for (int update = 1; update <= 400 && pressStart == 0; ++update) {
        Step();
        if (title.state == State::PressStart) pressStart = update;
    }
    std::vector<std::int32_t> cells;  // the letters launched on this visit, in launch order
    for (const auto& object : app->world->objects)
        if (const auto* letter = dynamic_cast<const DivMoji*>(object.get())) cells.push_back(letter->cell.left);
    // The cells are 64 pixels wide. The lefts 0, 64 and 128 went with the three letters of the
    // first visit, so this one begins at 192.
    EXPECT_EQ(cells, (std::vector<std::int32_t>{192, 256, 320, 384, 448, 512, 576}));
    // The timer kept its count too: the first of the rest leaves on the first letter frame.
    EXPECT_EQ(pressStart, 300 + 18 + 16);
}

TEST_F(TitleScreenTest, AHeldDownArrowMovesOnTheGatesFrames) {
    SkipToMenu();
    TitleScreen& title = Title();
    std::vector<int> moves;
    keys->Hold(platform::key::Down);
    for (int update = 1; update <= 61; ++update) {
        const int before = title.menu.current;
        Step();
        if (title.menu.current != before) moves.push_back(update);
    }
    keys->Release(platform::key::Down);
    // The gate opens on the sixteenth menu frame, and from then on a held key moves every fifteen.
    // Four moves go once round the four lines.
    EXPECT_EQ(moves, (std::vector<int>{16, 31, 46, 61}));
    EXPECT_EQ(title.menu.current, 0);  // round and back to START
}

TEST_F(TitleScreenTest, LeftAloneTheMenuFallsBackToPressStartWithANewFlash) {
    SkipToMenu();
    TitleScreen& title = Title();
    MenuFrames(1800);
    EXPECT_EQ(title.state, State::Menu);
    MenuFrames(1);
    EXPECT_EQ(title.state, State::PressStart);
    // The state changes first; the flash and the blinking line are made on the update after it.
    Step();
    EXPECT_EQ(CountListed<WhiteIn>(), 1);
    EXPECT_EQ(CountListed<BlinkString>(), 1);
}

TEST_F(TitleScreenTest, HoldingAnArrowTheGateRefusesStillCountsAsActivity) {
    SkipToMenu();
    TitleScreen& title = Title();
    MenuFrames(10, platform::key::Up);
    EXPECT_EQ(title.menu.current, 0);  // within the gate: no move
    // The tenth frame counts as the first of a new wait of 1801, which therefore ends on frame
    // 1810. Without the held arrow the menu would have closed on frame 1801.
    MenuFrames(1799);  // 1809 menu frames, but the last held one was the tenth
    EXPECT_EQ(title.state, State::Menu);
    MenuFrames(1);
    EXPECT_EQ(title.state, State::PressStart);
}

TEST_F(TitleScreenTest, AConfirmOnTheFrameTheWaitRunsOutStartsTheDemo) {
    const struct {
        int frame;
        int returned;
    } cases[] = {{900, 0}, {901, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        // Demo mode and the counter outlast a visit, so both are put back to make each case start
        // from the first demo, id 6.
        EndAttractDemo();
        app->settings->demoCounter = 1;
        SkipToMenu();
        MenuFrames(1801);  // back at PRESS START
        // Stops one frame short, so the confirm falls exactly on c.frame.
        for (int frame = 1; frame < c.frame; ++frame) ASSERT_EQ(Step(), 0);
        Press();
        EXPECT_EQ(Step(), c.returned);
        // The confirm is taken in both cases: on frame 901 the state turns to the menu even though
        // the demo's id is returned.
        EXPECT_EQ(Title().state, State::Menu);
        keys->Release(44);
        NewTitle();
    }
}

TEST_F(TitleScreenTest, TheMenuItemsLeadToTheirScreens) {
    const struct {
        int downMoves;
        int returned;
    } cases[] = {{0, 4}, {1, 3}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returned);
        NewTitle();
        SkipToMenu();
        // Fifteen frames open the gate. Each move below takes one held frame and 14 idle ones,
        // which open it again for the next.
        MenuFrames(15);
        for (int move = 0; move < c.downMoves; ++move) {
            MenuFrames(1, platform::key::Down);
            MenuFrames(14);
        }
        Press();
        EXPECT_EQ(Step(), c.returned);
        keys->Release(44);
    }
}

TEST_F(TitleScreenTest, TheTitlePlaysNoMusicItStopsTheStreamWhenBuiltAndWhenTheMenuOpens) {
    struct CountingStream : IOggStream {
        int* stops;
        explicit CountingStream(int* stops) : stops(stops) {}
        void Stop() override { ++*stops; }
    };
    int stops = 0;
    // The counting stream has to be in place before NewTitle, or the stop made while the title is
    // built would be missed.
    app->music = std::make_unique<CountingStream>(&stops);
    NewTitle();
    EXPECT_EQ(stops, 1);
    SkipToMenu();
    // The change to the menu state doesn't stop the stream by itself; the menu's first update
    // does.
    EXPECT_EQ(stops, 1);
    Step();  // the menu's first frame
    EXPECT_EQ(stops, 2);
}

TEST_F(TitleScreenTest, ExitClosesTheWindowAndTheGameEndsWritingNothing) {
    SkipToMenu();
    MenuFrames(15);
    MenuFrames(1, platform::key::Up);  // from START round to EXIT
    ASSERT_EQ(Title().menu.current, 3);
    Press();
    EXPECT_EQ(Step(), 0);  // the frame goes on
    EXPECT_EQ(Title().state, State::Menu);
    // Run is entered after EXIT has been confirmed, so its return shows that the request to close
    // ends the main loop.
    EXPECT_EQ(app->Run(), 0);
    EXPECT_EQ(app->screen, nullptr);
    EXPECT_FALSE(dir.Exists("score.ini"));
}

TEST_F(TitleScreenTest, TheLogoStretchesTallAppearingAndWideLeaving) {
    Tolvenmark logo(&Title());
    const struct {
        bool leaving;
        // At 0.5 the appearing logo keeps its width of 313 and is 217 tall instead of 67. The
        // leaving one is 513 wide and 33.5 tall.
        float left, top, right, bottom;
    } cases[] = {{false, 164.0f, 122.0f, 477.0f, 339.0f}, {true, 64.0f, 213.5f, 577.0f, 247.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leaving);
        device->strips.clear();
        logo.DrawStretched(320.0f, 230.0f, 313, 67, &logo.logoImage, 0.5f, c.leaving);
        ASSERT_EQ(device->strips.size(), 1u);
        const auto& v = device->strips[0].vertices;  // strip order: TL, TR, BL, BR
        EXPECT_EQ(v[0].x, c.left - 0.5f);
        EXPECT_EQ(v[0].y, c.top - 0.5f);
        EXPECT_EQ(v[1].x, c.right - 0.5f);
        EXPECT_EQ(v[1].y, c.top - 0.5f);
        EXPECT_EQ(v[2].x, c.left - 0.5f);
        EXPECT_EQ(v[2].y, c.bottom - 0.5f);
        EXPECT_EQ(v[3].x, c.right - 0.5f);
        EXPECT_EQ(v[3].y, c.bottom - 0.5f);
        EXPECT_EQ(v[0].u, 0.0f);  // the whole picture
        EXPECT_EQ(v[3].u, 1.0f);
        EXPECT_EQ(v[3].v, 1.0f);
        // The alpha sits in the top byte and is cut, not rounded: 0.5 * 255 = 127.5 gives 127.
        EXPECT_EQ(v[0].color >> 24, 127u);
    }
}

TEST_F(TitleScreenTest, TheLogoStandsAloneOnBlackAndTheMenuShowsOverTheTitle) {
    const auto textures = [&] {
        std::vector<platform::TextureId> seen;
        for (const auto& strip : device->strips) seen.push_back(strip.texture);
        return seen;
    };
    TitleScreen& title = Title();
    Step();
    device->strips.clear();
    title.Draw();
    const auto& logo = dynamic_cast<const Tolvenmark&>(*app->world->objects.front());
    // Comparing the whole list also proves that no background is drawn under the logo.
    EXPECT_EQ(textures(), (std::vector<platform::TextureId>{logo.logoImage.Texture(), logo.presentsImage.Texture()}));

    SkipToMenu();
    // The logo is still listed on the frame of the confirm; one more update removes it.
    Step();
    device->strips.clear();
    title.Draw();
    const auto seen = textures();
    ASSERT_GT(seen.size(), 3u);
    EXPECT_EQ(seen.front(), title.background.Texture());
    EXPECT_EQ(seen.back(), title.menu.cursor.image.Texture());  // the maid over everything
    // Only the presence of these parts is checked; their order between the background and the maid
    // is left open.
    for (const Image* part : {&title.tiles, &title.ribbon, &title.titleLogo, &title.subLogo})
        EXPECT_NE(std::find(seen.begin(), seen.end(), part->Texture()), seen.end()) << part->FileName();
}

TEST_F(TitleScreenTest, LettersLandInFifteenFramesAndTheFlashDiesOnItsFiftyNinthUpdate) {
    DivMoji letter(640, 240, 98, 128, RECT{0, 0, 64, 64});
    for (int frame = 1; frame <= 14; ++frame) letter.Update();
    EXPECT_GT(letter.scale, 1.0f);
    letter.Update();
    // The scale ends at exactly 1, while the position may carry a small rounding error from the
    // flight.
    EXPECT_EQ(letter.scale, 1.0f);
    EXPECT_NEAR(letter.x, 98.0f, 0.01f);
    EXPECT_NEAR(letter.y, 128.0f, 0.01f);
    const float x = letter.x;
    letter.Update();
    EXPECT_EQ(letter.x, x);  // landed for good
    device->strips.clear();
    letter.Draw();
    ASSERT_EQ(device->strips.size(), 1u);
    EXPECT_EQ(device->strips[0].texture, Title().letterSheet.Texture());

    WhiteIn flash(&Title().white);
    EXPECT_EQ(flash.priority, -100);
    // 58 updates leave the flash alive, so the next one pins the exact frame on which it is marked
    // dead.
    for (int frame = 1; frame <= 58; ++frame) flash.Update();
    EXPECT_FALSE(flash.dead);
    flash.Update();
    EXPECT_TRUE(flash.dead);
}

} // namespace
