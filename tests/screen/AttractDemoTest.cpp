// The attract demo's conditions: set when a demo starts, the player's own back when it ends.
#include "core/GameData.hpp"
#include "object/WorldDigest.hpp"
#include "tests/screen/ScreenFixture.hpp"
#include "tools/demorec/DemoRecorder.hpp"
#include "tools/demorec/Pilots.hpp"

#include <boost/format.hpp>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The values a demo puts aside and the player gets back.
struct PlayerValues {
    int gameLevel, effect, coin, invincible, shotLevel;
    float mana;
    bool operator==(const PlayerValues&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const PlayerValues& v) {
        return out << "level " << v.gameLevel << " effect " << v.effect << " coin " << v.coin << " no-miss "
                   << v.invincible << " shot " << v.shotLevel << " mana " << v.mana;
    }
};
constexpr PlayerValues kPlayers{2, 2, 0, 1, 3, 100.0f};
constexpr PlayerValues kRecorded{1, 1, 1, 0, 1, 60.0f};

class AttractDemoTest : public ScreenFixture {
protected:
    PlayerValues Values() const {
        const GameData& s = *app->settings;
        return {s.GameLevel, s.Effect, s.Coin, s.invincible, app->status->shotLevel, app->status->mana.value};
    }
    void SetValues(const PlayerValues& v) {
        GameData& s = *app->settings;
        s.GameLevel = static_cast<std::int8_t>(v.gameLevel);
        s.Effect = v.effect;
        s.Coin = v.coin;
        s.invincible = v.invincible;
        app->status->shotLevel = v.shotLevel;
        app->status->mana.Set(v.mana);
    }
    void ExpectDemoMode(bool on) {
        EXPECT_EQ(app->settings->demoMode, on);
        EXPECT_EQ(app->input->Source(), on ? InputSource::Demo : InputSource::Live);
    }
};

TEST_F(AttractDemoTest, ADemoPlaysUnderTheRecordedConditionsAndTheTitlePutsThePlayersBack) {
    SetValues(kPlayers);
    app->status->heroine = 2;
    StartAttractDemo();
    StartAttractDemo();  // a second start keeps the player's values, not the demo's
    EXPECT_EQ(Values(), kRecorded);
    EXPECT_EQ(app->status->heroine, 0);
    EXPECT_EQ(app->status->lives, 99);
    EXPECT_EQ(app->status->bombs, 99);
    ExpectDemoMode(true);

    NewTitle();
    EXPECT_EQ(Values(), kPlayers);
    ExpectDemoMode(false);
    EXPECT_EQ(app->settings->nextStage, 1);

    // A title with no demo before it changes none of them.
    NewTitle();
    EXPECT_EQ(Values(), kPlayers);
}

// Through the application's frame: the title starts the demos of stages 1, 2, 3, 4 and 1 again;
// a stage the game does not have yet is logged once and the title opens in its place.
TEST_F(AttractDemoTest, TheTitleCyclesTheDemosAndAStageNotBuiltYetOpensTheTitle) {
    std::vector<int> started;
    std::int32_t counter = app->settings->demoCounter;
    for (int frame = 0; frame < 20000 && started.size() < 5; ++frame) {
        app->Idle(1);
        if (app->settings->demoCounter != counter) {
            started.push_back(StageScreenId(counter));
            counter = app->settings->demoCounter;
        }
    }
    EXPECT_EQ(started, (std::vector<int>{6, 7, 8, 9, 6}));
    const std::string log = dir.Read("log.txt");
    for (const int id : {6, 7, 8, 9}) {
        const std::string line = (boost::format("unknown screen id %d: the title opens\n") % id).str();
        int lines = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++lines;
        EXPECT_EQ(lines, app->screenFactory.IsRegistered(id) ? 0 : 1) << id;
    }
}

// Every stage with a demo: a recording here gives the build's file, twice the same bytes, which
// are what the play read (fewer than 2700: frames without control read none). Replaying the file
// gives the recording's digest every 100 frames, also after the player has set other values,
// and those values are back afterwards.
TEST_F(AttractDemoTest, EveryDemoReplaysItsRecordingFrameForFrame) {
    const auto every100 = [](std::vector<std::uint64_t>& digests) {
        return [&digests](int frame) {
            if (frame % 100 == 0) digests.push_back(WorldDigest());
        };
    };
    for (const demorec::DemoPilot& demo : demorec::kPilots) {
        SCOPED_TRACE(demo.stage);
        ASSERT_TRUE(app->screenFactory.IsRegistered(StageScreenId(demo.stage)));
        std::vector<std::uint64_t> recorded;
        const std::vector<std::uint8_t> bytes = demorec::Record(*app, demo.stage, demo.pilot(), every100(recorded));
        EXPECT_EQ(demorec::Record(*app, demo.stage, demo.pilot()), bytes);
        EXPECT_FALSE(bytes.empty());
        EXPECT_LT(bytes.size(), 2700u);
        const std::string file = dir.Read((boost::format("map/stage%d.demo") % demo.stage).str());
        EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.end()), bytes);

        SetValues(kPlayers);
        std::vector<std::uint64_t> replayed;
        demorec::Replay(*app, demo.stage, every100(replayed));
        EXPECT_EQ(replayed, recorded);
        EXPECT_EQ(app->input->ReadPosition(), static_cast<std::int32_t>(bytes.size()));
        EXPECT_EQ(Values(), kPlayers);
        ExpectDemoMode(false);
    }
}

} // namespace
