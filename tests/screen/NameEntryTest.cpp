// The name entry through the application's own frame (draw, poll, update): the dial, the letters,
// the swap of the alphabets, the commit into the ranking and its file, and the table.
#include "core/GameData.hpp"
#include "lib/CommonResources.hpp"
#include "lib/Image.hpp"
#include "object/GameStatus.hpp"
#include "screen/NameEntryScreen.hpp"
#include "tests/screen/ScreenFixture.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class NameEntryTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ResetNameEntryRoll();
        app->status->bestScore = 75000;  // the default table's 4th place
        app->settings->GameLevel = 2;
        OpenScreen<NameEntryScreen>();
    }

    // The screen while it stands; null once the title has taken over.
    NameEntryScreen* Entry() { return dynamic_cast<NameEntryScreen*>(app->screen.get()); }
    NameEntryScreen& E() { return *Entry(); }

    void Frame() { app->Idle(0); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Holds `key` until the dial stands on `index` (or a frame limit), then lets go.
    void HoldUntilDial(std::uint8_t key, int index) {
        keys->Hold(key);
        for (int i = 0; i < 400 && E().dialIndex != index; ++i) Frame();
        keys->Release(key);
        Frame();
    }
    // A confirm press: the poll sees it, the next draw takes it.
    void Confirm() {
        keys->Hold(platform::key::Z);
        Frames(2);
        keys->Release(platform::key::Z);
        Frame();
    }
    void Letter(int index) {
        if (E().dialIndex != index) HoldUntilDial(E().dialIndex < index ? platform::key::Right : platform::key::Left, index);
        Confirm();
    }
    // Holds up until a swap begins, and `more` frames on; then lets go.
    void HoldUpIntoSwap(int more) {
        keys->Hold(platform::key::Up);
        for (int i = 0; i < 20 && !E().swapping; ++i) Frame();
        Frames(more);
        keys->Release(platform::key::Up);
    }
    // Waits until the swap is over and the rings are whole again.
    void SettleRings() {
        for (int i = 0; i < 40 && (E().swapping || E().ringScale < 1.0f); ++i) Frame();
    }
};

struct KeyStep {
    char kind;  // 'L' a letter by its dial index, '<' delete, '@' end, 'S' swap, 'U' up held in a swap
    int index;
};

struct NameCase {
    const char* label;
    std::vector<KeyStep> steps;
    const char* stored;
};

TEST_F(NameEntryTest, KeySequencesGiveTheStoredNameAtItsPlace) {
    const std::vector<NameCase> cases = {
        {"three letters", {{'L', 0}, {'L', 1}, {'L', 2}, {'@', 0}}, "ABC"},
        {"two letters, delete", {{'L', 0}, {'L', 1}, {'<', 0}, {'@', 0}}, "A  "},
        {"three letters, delete", {{'L', 0}, {'L', 1}, {'L', 2}, {'<', 0}, {'@', 0}}, "AB "},
        {"delete with none", {{'<', 0}, {'L', 0}, {'@', 0}}, "A  "},
        {"none", {{'@', 0}}, "   "},
        {"second alphabet", {{'S', 0}, {'L', 26}, {'L', 0}, {'@', 0}}, "!a "},
        {"up held during a swap", {{'U', 0}, {'L', 0}, {'@', 0}}, "a  "},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.label);
        app->settings->DefaultRanking();
        OpenScreen<NameEntryScreen>();
        for (const KeyStep& s : c.steps) {
            switch (s.kind) {
            case 'L':
                Letter(s.index);
                break;
            case '<':
                Letter(NameEntryScreen::kDeleteIndex);
                break;
            case '@':
                Letter(NameEntryScreen::kEndIndex);
                break;
            case 'S':
                HoldUpIntoSwap(0);
                SettleRings();
                break;
            case 'U':
                // Up stays held long enough to repeat while the rings still shrink: one swap.
                HoldUpIntoSwap(7);
                EXPECT_TRUE(E().swapping);
                EXPECT_LT(E().repeatTimer, 0.05f);
                SettleRings();
                EXPECT_EQ(E().frontAlphabet, 1);
                break;
            }
        }
        ASSERT_NE(Entry(), nullptr);
        EXPECT_TRUE(E().committed);
        const RankEntry& placed = app->settings->ranking[3];
        EXPECT_EQ(placed.name, c.stored);
        EXPECT_EQ(placed.score, 75000u);
        EXPECT_EQ(placed.level, 2);
        EXPECT_EQ(app->settings->ranking.size(), 10u);
        EXPECT_EQ(app->settings->ranking[9].name, "BYV");  // the old tenth place fell out
        const std::string file = dir.Read("score.ini");
        EXPECT_NE(file.find(std::string("75000,") + c.stored + ",2\r\n"), std::string::npos) << file;
    }
}

TEST_F(NameEntryTest, ThreeLettersLeaveTheDialOnlyBetweenDeleteAndEnd) {
    Letter(0);
    Letter(1);
    Letter(2);
    EXPECT_EQ(E().letters, 3);
    EXPECT_EQ(E().dialIndex, NameEntryScreen::kEndIndex);
    for (std::uint8_t key : {platform::key::Right, platform::key::Right, platform::key::Left}) {
        const int before = E().dialIndex;
        HoldUntilDial(key, before == 38 ? 39 : 38);
        EXPECT_NE(E().dialIndex, before);
        EXPECT_TRUE(E().dialIndex == 38 || E().dialIndex == 39);
    }
}

TEST_F(NameEntryTest, AHeldKeyTurnsTheDialEverySevenFrames) {
    Frames(10);  // the repeat timer is already past its gate
    keys->Hold(platform::key::Right);
    std::vector<int> turns;
    for (int frame = 1; frame <= 30; ++frame) {
        const int before = E().dialIndex;
        Frame();
        if (E().dialIndex != before) turns.push_back(frame);
    }
    // The held key is seen by the draw after its poll.
    EXPECT_EQ(turns, (std::vector<int>{2, 9, 16, 23, 30}));
}

TEST_F(NameEntryTest, LeftAloneItCommitsOnUpdate5883AndLeavesOnUpdate7083) {
    NameEntryScreen& entry = E();
    for (int update = 1; update <= 5882; ++update) ASSERT_EQ(entry.Update(), 0);
    EXPECT_FALSE(entry.committed);
    EXPECT_EQ(entry.Update(), 0);
    EXPECT_TRUE(entry.committed);
    EXPECT_EQ(entry.countdown, 0);
    EXPECT_EQ(app->settings->ranking[3].name, "   ");
    for (int update = 5884; update <= 7082; ++update) ASSERT_EQ(entry.Update(), 0) << update;
    EXPECT_EQ(entry.Update(), 1);
}

TEST_F(NameEntryTest, TheTableIsDrawnFromTheSixtyFirstFrameAfterTheCommit) {
    NameEntryScreen& entry = E();
    entry.committed = true;
    entry.CommitName();
    const std::uint32_t headingTexture = entry.heading.Texture();
    int firstTableFrame = 0;
    for (int frame = 1; frame <= 80 && firstTableFrame == 0; ++frame) {
        ASSERT_EQ(entry.Update(), 0);
        device->strips.clear();
        entry.Draw();
        for (const auto& strip : device->strips) {
            if (strip.texture == headingTexture) firstTableFrame = frame;
        }
    }
    EXPECT_EQ(firstTableFrame, 61);
}

TEST_F(NameEntryTest, TheCommitPressDoesNotLeaveButAConfirmDuringTheSwellDoes) {
    Letter(NameEntryScreen::kEndIndex);
    ASSERT_TRUE(E().committed);
    ASSERT_NE(Entry(), nullptr);
    Frames(5);
    ASSERT_NE(Entry(), nullptr);
    EXPECT_LT(E().ringScale, 10.0f);
    keys->Hold(platform::key::Z);
    Frame();
    EXPECT_EQ(Entry(), nullptr);
    EXPECT_NE(dynamic_cast<TitleScreen*>(app->screen.get()), nullptr);
}

// The digit cells of one table row: the x of each, from the strips of the number picture.
std::vector<int> DigitCellsAt(const platform::RecordingDevice& device, std::uint32_t texture, int rowY) {
    std::vector<int> xs;
    for (const auto& strip : device.strips) {
        if (strip.texture != texture) continue;
        const float cx = (strip.vertices[0].x + strip.vertices[3].x) * 0.5f;
        const float cy = (strip.vertices[0].y + strip.vertices[3].y) * 0.5f;
        if (std::fabs(cy - static_cast<float>(rowY + 8)) < 1.0f) xs.push_back(static_cast<int>(std::lround(cx)));
    }
    return xs;
}

// The proportional text of the table's row at `rowY` between two x, read back from the font's
// strips.
std::string TextAt(const platform::RecordingDevice& device, const Image& font, int rowY, int fromX, int toX) {
    std::vector<std::pair<float, char>> cells;
    for (const auto& strip : device.strips) {
        if (strip.texture != font.Texture()) continue;
        const float cx = (strip.vertices[0].x + strip.vertices[3].x) * 0.5f;
        const float cy = (strip.vertices[0].y + strip.vertices[3].y) * 0.5f;
        if (cy < static_cast<float>(rowY) || cy >= static_cast<float>(rowY + 24)) continue;
        if (cx < static_cast<float>(fromX) || cx >= static_cast<float>(toX)) continue;
        const int left = static_cast<int>(std::lround(strip.vertices[0].u * static_cast<float>(font.Info().width)));
        const int top = static_cast<int>(std::lround(strip.vertices[0].v * static_cast<float>(font.Info().height)));
        cells.emplace_back(cx, static_cast<char>((top / 16) * 16 + left / 16));
    }
    std::sort(cells.begin(), cells.end());
    std::string text;
    for (const auto& cell : cells) text += cell.second;
    return text;
}

TEST_F(NameEntryTest, TheNewNameStandsAtItsPlaceWithItsLevel) {
    NameEntryScreen& entry = E();
    entry.name[0] = 'A';
    entry.name[1] = 'B';
    entry.name[2] = 'C';
    entry.CommitName();
    device->strips.clear();
    entry.DrawRanking();
    const Image& font = app->resources->font16;
    const int row = 120 + 30 * 3;
    EXPECT_EQ(TextAt(*device, font, row, 140, 200), " 4th");
    EXPECT_EQ(TextAt(*device, font, row, 200, 280), "ABC");
    EXPECT_EQ(TextAt(*device, font, row, 400, 640), "HARD");
    EXPECT_EQ(TextAt(*device, font, row + 30, 200, 280), "WOQ");  // pushed down one place
    EXPECT_EQ(TextAt(*device, font, row + 30, 400, 640), "NORMAL");
}

TEST_F(NameEntryTest, TheTableShowsNineDigitCellsAtMost) {
    app->settings->ranking[0].score = 4294967295u;  // only a hand-edited file holds this
    NameEntryScreen& entry = E();
    device->strips.clear();
    entry.DrawRanking();
    const std::uint32_t digits = entry.digits.Texture();
    std::vector<int> nine;
    for (int k = 0; k < 9; ++k) nine.push_back(287 + 13 * k);
    EXPECT_EQ(DigitCellsAt(*device, digits, 120), nine);
    // Row 10 holds 10000: five cells, in the last five places.
    EXPECT_EQ(DigitCellsAt(*device, digits, 120 + 30 * 9),
              (std::vector<int>{287 + 13 * 4, 287 + 13 * 5, 287 + 13 * 6, 287 + 13 * 7, 287 + 13 * 8}));
    // The nine cells of the first row are all 9s: the cell's texture coordinates.
    for (const auto& strip : device->strips) {
        if (strip.texture != digits) continue;
        const float cy = (strip.vertices[0].y + strip.vertices[3].y) * 0.5f;
        if (std::fabs(cy - 128.0f) < 1.0f) {
            EXPECT_NEAR(strip.vertices[0].u, 117.0f / 130.0f, 1e-4f);
        }
    }
}

} // namespace
