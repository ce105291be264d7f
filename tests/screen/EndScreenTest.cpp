// The ending: its music, its pages, its clouds and the confirm press that ends the run.
#include "core/GameData.hpp"
#include "core/Random.hpp"
#include "lib/Image.hpp"
#include "object/FontTables.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "screen/EffectKumoE.hpp"
#include "screen/EndScreen.hpp"
#include "tests/screen/EndsFixture.hpp"
#include "tests/support/RandomDraws.hpp"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs the ending screen with scripted keys and a recording music stream, and checks its music,
// page turns, clouds, credit lines and the score that picks the next screen. SetUp opens the
// screen before each test, so the music record already holds the opening calls when a test body
// starts. Tests about the confirm key go through Press and Step, while the others call Update on
// the screen directly. Update only adds clouds to the world's list; Draw is what moves them. End()
// casts app->screen unchecked, so it must not be used once a test has reset the screen.
class EndScreenTest : public EndsFixture {
protected:
    void SetUp() override {
        EndsFixture::SetUp();
        // A return from the base SetUp leaves only that function, so the skip or failure has to be
        // tested again here before a screen is opened.
        if (IsSkipped() || HasFatalFailure()) return;
        OpenScreen<EndScreen>();
    }
    EndScreen& End() { return static_cast<EndScreen&>(*app->screen); }
    // How many GameRandom values one call drew (the sequence goes on unchanged).
    template <class F>
    int DrawsOf(F step) {
        const std::uint32_t before = GameRandom::State();
        step();
        return testsupport::DrawsBetween(before, GameRandom::State(), 99);
    }
};

TEST_F(EndScreenTest, PlaysTheFirstStagePairAndStopsItWhenItEnds) {
    EXPECT_EQ(music->calls, (std::vector<std::string>{"OpenWithLoop bgm/stage1a.ogg bgm/stage1b.ogg", "Play"}));
    EXPECT_NE(endingCloudSheet, nullptr);
    app->status->score = 10001;
    // A press before each of the first 120 updates must be ignored, including the one on update
    // 120, where the first page turn falls. The press for update 121 is the first one taken.
    for (int update = 1; update <= 120; ++update) {
        Press();
        ASSERT_EQ(Step(), 0) << update;
    }
    Press();
    EXPECT_EQ(Step(), 13);  // 10001 beats the tenth place
    EXPECT_EQ(music->calls.back(), "Stop");
    EXPECT_EQ(app->status->bestScore, 10001u);
}

TEST_F(EndScreenTest, ABestScoreThatDoesNotBeatTheTenthLeadsToTheTitle) {
    // The tenth place also holds 10000, so this is a tie, and a tie does not count as beating it.
    app->status->score = 10000;
    for (int update = 1; update <= 2000; ++update) ASSERT_EQ(Step(), 0);
    Press();
    EXPECT_EQ(Step(), 1);
}

TEST_F(EndScreenTest, PagesBeginWithTheirUpdates) {
    std::vector<int> starts;
    for (int update = 1; update <= 5000; ++update) {
        const int page = End().page;
        End().Update();
        if (End().page != page) starts.push_back(update);
    }
    // After the first turn at 120 the pages are 780 updates apart: 120 + 780 = 900, and so on to
    // 4020. Another turn would fall on 4800, so running to 5000 also shows that the last page
    // stays.
    EXPECT_EQ(starts, (std::vector<int>{120, 900, 1680, 2460, 3240, 4020}));
    EXPECT_EQ(End().page, EndScreen::kLastPage);
}

TEST_F(EndScreenTest, EveryTenthUpdateDrawsOneOrThirteenValuesAndNoOtherAny) {
    int clouds = 0;
    for (int update = 1; update <= 2000; ++update) {
        const std::size_t before = app->world->objects.size();
        const int draws = DrawsOf([&] { End().Update(); });
        if (update % 10 != 0) {
            ASSERT_EQ(draws, 0) << update;
        } else {
            ASSERT_TRUE(draws == 1 || draws == 13) << update << ": " << draws;
            // The unsigned difference is sound because Update never removes an object, so the list
            // can only grow here.
            ASSERT_EQ(app->world->objects.size() - before, draws == 13 ? 1u : 0u);
            clouds += draws == 13;
        }
    }
    // 2000 updates give 200 rolls, and one in five makes about 40 clouds, so 10 is a loose floor.
    EXPECT_GT(clouds, 10);  // about one tenth frame in five
}

TEST_F(EndScreenTest, CloudsStayInTheirRangesFallAndDieOffTheBottom) {
    // A fixed seed gives the same clouds on each run.
    GameRandom::Seed(7);
    for (int update = 1; update <= 3000; ++update) End().Update();
    int seen = 0;
    // Borrowed pointers: the world owns the clouds, so these must not be used after the UpdateAll
    // loop below has dropped them.
    std::vector<EffectKumoE*> clouds;
    for (const auto& object : app->world->objects) {
        auto* cloud = dynamic_cast<EffectKumoE*>(object.get());
        if (!cloud) continue;
        ++seen;
        clouds.push_back(cloud);
        EXPECT_EQ(cloud->priority, 3000);
        EXPECT_GE(cloud->scale, 0.15f);
        EXPECT_LE(cloud->scale, 6.98f);
        // A falling cloud has a negative speed, since y grows by its opposite: -1 takes 735 to
        // 736.
        EXPECT_GE(cloud->speed, -5.1f);
        EXPECT_LT(cloud->speed, -0.1f + 1e-6f);
        EXPECT_GE(cloud->alpha, 0.1f - 1e-6f);
        EXPECT_LE(cloud->alpha, 0.99f + 1e-6f);
        EXPECT_GE(cloud->x, 0.0f);
        EXPECT_LT(cloud->x, 320.0f);
        EXPECT_EQ(cloud->y, -100.0f);
        EXPECT_EQ(cloud->cell.right - cloud->cell.left, 256);
    }
    EXPECT_GT(seen, 10);
    // Update never moves them; the draw runs the list.
    const float y = clouds.front()->y;
    End().Update();
    EXPECT_EQ(clouds.front()->y, y);
    End().Draw();
    EXPECT_GT(clouds.front()->y, y);
    // At the slowest speed, about 0.1 an update, 40000 updates cover some 4000 pixels; the loop
    // stops early once the list is empty.
    for (int frame = 0; frame < 40000 && !app->world->objects.empty(); ++frame) app->world->UpdateAll();
    EXPECT_TRUE(app->world->objects.empty());
}

TEST_F(EndScreenTest, ACloudDiesOncePastItsScaledBottom) {
    EffectKumoE cloud(100.0f, 735.0f, -1.0f, 0.5f, 1.0f, 1);
    EXPECT_EQ(cloud.cell.top, 80);
    cloud.Update();
    EXPECT_FALSE(cloud.dead);  // 736 is not yet past 480 + 256
    // This update brings y to 737, the first value past the limit of 736.
    cloud.Update();
    EXPECT_TRUE(cloud.dead);
}

TEST_F(EndScreenTest, TheCloudSheetIsWithdrawnWithTheEnding) {
    End().Update();
    app->world->Add(new EffectKumoE(100.0f, 100.0f, -1.0f, 0.5f, 1.0f, 0));
    app->screen.reset();
    EXPECT_EQ(endingCloudSheet, nullptr);
    EffectKumoE stray(100.0f, 100.0f, -1.0f, 0.5f, 1.0f, 2);
    device->strips.clear();
    stray.Draw();  // draws nothing, and touches no freed picture
    EXPECT_TRUE(device->strips.empty());
}

int TextWidth(const char* text) {
    int width = 0;
    // The cast to unsigned comes before the mask, which keeps the index within 0 to 127.
    for (const char* c = text; *c; ++c) width += FontCharWidth[static_cast<unsigned char>(*c) & 0x7F];
    return width;
}

TEST_F(EndScreenTest, EveryCreditLineFitsTheFieldFromItsX) {
    int lines = 0;
    for (std::int32_t page = 0; page <= EndScreen::kLastPage; ++page) {
        std::int32_t count = 0;
        const CreditLine* line = CreditPage(page, &count);
        for (std::int32_t i = 0; i < count; ++i, ++line) {
            ++lines;
            EXPECT_LE(line->x + TextWidth(line->text), 640) << line->text;
        }
    }
    EXPECT_EQ(lines, 13);
    // Starting from -1 proves that the call writes 0 itself when it returns null.
    std::int32_t count = -1;
    EXPECT_EQ(CreditPage(7, &count), nullptr);
    EXPECT_EQ(count, 0);
}

} // namespace
