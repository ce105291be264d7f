// The music room: each line plays its piece as the track table gives it, and "exit" leaves it
// playing for the title to stop.
#include "screen/MusicModeScreen.hpp"
#include "tests/screen/EndsFixture.hpp"

#include <string>
#include <vector>

namespace {

// Walks the music room's menu with scripted keys and compares the recorded music calls with the
// expected piece for each line. SetUp opens the room, Press and Step choose a line, and MoveOnce
// changes the line. Tests clear the call record before a press, so that what follows belongs to
// that press alone.
class MusicModeTest : public EndsFixture {
protected:
    void SetUp() override {
        EndsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        OpenScreen<MusicModeScreen>();
    }
    MusicModeScreen& Room() { return static_cast<MusicModeScreen&>(*app->screen); }
    // Holds `key` until the menu has moved once.
    void MoveOnce(std::uint8_t key) {
        const std::int32_t before = Room().menu.current;
        keys->Hold(key);
        // Stopping at the first change keeps a held key from repeating into a second move. The
        // limit of 40 steps ends the loop if the menu never moves, and the callers' check of the
        // current line then fails.
        for (int i = 0; i < 40 && Room().menu.current == before; ++i) Step();
        keys->Release(key);
        // One step with the key up lets the release be seen before the next key goes down.
        Step();
    }
};

TEST_F(MusicModeTest, EachLinePlaysItsPiece) {
    const std::vector<std::pair<const char*, std::string>> table = {
        {"Summon", "OpenWithLoop bgm/selecta.ogg bgm/selectb.ogg"},
        {"Under The Moon", "OpenWithLoop bgm/stage1a.ogg bgm/stage1b.ogg"},
        {"Lunatic Party", "Open bgm/boss1.ogg loop"},
        {"Green Pasture", "OpenWithLoop bgm/stage2a.ogg bgm/stage2b.ogg"},
        {"Executioner", "OpenWithLoop bgm/stage3a.ogg bgm/stage3b.ogg"},
        {"Judgment", "OpenWithLoop bgm/lastbossa.ogg bgm/lastbossb.ogg"},
        {"Clear", "Open bgm/clear.ogg once"},
        {"Continue", "Open bgm/continue.ogg once"},
        {"Gameover", "Open bgm/gameover.ogg once"},
    };
    EXPECT_TRUE(music->calls.empty());  // the room leaves the silence the title made
    // Nine pieces and the exit line.
    ASSERT_EQ(Room().menu.items.size(), 10u);
    for (std::size_t item = 0; item < table.size(); ++item) {
        EXPECT_EQ(Room().menu.current, static_cast<std::int32_t>(item));
        EXPECT_EQ(MusicTracks()[item].text, std::string(table[item].first));
        music->calls.clear();
        Press();
        EXPECT_EQ(Step(), 0);
        // The exact match also shows that no Stop is sent between one piece and the next.
        EXPECT_EQ(music->calls, (std::vector<std::string>{table[item].second, "Play"})) << table[item].first;
        MoveOnce(platform::key::Down);
    }
    EXPECT_EQ(Room().menu.current, MusicModeScreen::kExitItem);
}

TEST_F(MusicModeTest, UpFromSummonIsExitWhichLeavesThePieceForTheTitleToStop) {
    Press();
    Step();  // "Summon" plays
    MoveOnce(platform::key::Up);
    EXPECT_EQ(Room().menu.current, MusicModeScreen::kExitItem);
    music->calls.clear();
    Press();
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(music->calls.empty());
    OpenScreen<TitleScreen>();
    EXPECT_EQ(music->calls, (std::vector<std::string>{"Stop"}));
}

TEST_F(MusicModeTest, TheWorldListIsLeftAlone) {
    app->world->Add(new ObjectBase);
    auto& object = *app->world->objects.front();
    // A dead object would be dropped by a pass over the list, so its survival shows that neither
    // Step nor Draw made one.
    object.Kill();
    Step();
    Room().Draw();
    EXPECT_EQ(app->world->objects.size(), 1u);  // nobody passed the list to drop it
}

} // namespace
