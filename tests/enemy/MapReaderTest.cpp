// The two map readers over small map files: the text event map and the binary tile map.
#include "core/Log.hpp"
#include "enemy/EventMap.hpp"
#include "enemy/ViewMap.hpp"
#include "tests/lib/GraphicsFixture.hpp"
#include "tests/support/StageFixture.hpp"
#include "tests/support/TempDir.hpp"
#include "tools/assetgen/MapFormats.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Eight header lines with the two counts on lines 4 and 5, then the grid lines as given.
std::string EventFile(const std::string& columns, const std::string& rows, const std::string& grid) {
    // The counts are passed as text, so a case can hold a number that fits no int, a sign or other
    // odd input.
    return "; test map\n;\n;\n@KOMA_X " + columns + "\n@KOMA_Y " + rows + "\n@TIP_X 32\n@TIP_Y 32\n@DATA\n" + grid;
}

// A place in the grid, row first, and the code expected there.
struct Cell {
    int row, col, code;
};

// Each grid row takes two lines, the sheet x of its tiles and then the sheet y. A code is x / 32 +
// 10 * (y / 32), cut to its low 8 bits: 64 over 32 gives 2 + 10 = 12, and 288 over 800 gives 9 +
// 250 = 259, which becomes 3. Values below 32 divide to 0.
TEST(EventMapReader, ReadsHeaderAndGridByTheMapRules) {
    const struct {
        const char* what;
        std::string text;
        bool loads;
        int columns, rows;
        std::vector<Cell> cells;
        bool logged;
    } cases[] = {
        {"counts on lines 4 and 5", EventFile("120", "15", ""), true, 120, 15, {{0, 0, 0}, {14, 119, 0}}, false},
        {"keys anywhere in the line, blanks and a sign before the number",
         "\n\n\nsize @KOMA_X   +3x\n  @KOMA_Y -0 rows\n\n\n\n", true, 3, 0, {}, false},
        {"the column key on line 3 is not seen", "\n\n@KOMA_X 120\n\n@KOMA_Y 15\n\n\n\n", false, 0, 0, {}, true},
        {"tile pairs give codes", EventFile("4", "1", "64,0,31,288\n32,0,31,800\n"), true, 4, 1,
         {{0, 0, 12}, {0, 1, 0}, {0, 2, 0}, {0, 3, 3}}, false},
        {"empty fields are skipped", EventFile("3", "1", ",32,,64,\n,,,\n"), true, 3, 1,
         {{0, 0, 1}, {0, 1, 2}, {0, 2, 0}}, false},
        {"CRLF lines", "\r\n\r\n\r\n@KOMA_X 2\r\n@KOMA_Y 2\r\n\r\n\r\n\r\n32,64\r\n0,32\r\n0,0\r\n96,0\r\n", true, 2, 2,
         {{0, 0, 1}, {0, 1, 12}, {1, 0, 30}, {1, 1, 0}}, false},
        {"short rows and missing fields read 0", EventFile("3", "3", "64\n\n96,96\n32\n"), true, 3, 3,
         {{0, 0, 2}, {0, 1, 0}, {1, 0, 13}, {1, 1, 3}, {1, 2, 0}, {2, 0, 0}}, false},
        {"fields that are not numbers read 0", EventFile("2", "1", "x,96\n32,y\n"), true, 2, 1, {{0, 0, 10}, {0, 1, 3}},
         false},
        {"negative codes keep their low 8 bits", EventFile("1", "1", "-32\n0\n"), true, 1, 1, {{0, 0, 255}}, false},
        {"huge values are held, not overflowed", EventFile("1", "1", "99999999999\n0\n"), true, 1, 1,
         {{0, 0, (2147483647 / 32) % 256}}, false},
        {"a negative column count", EventFile("-5", "15", ""), false, 0, 0, {}, true},
        {"a negative row count", EventFile("5", "-1", ""), false, 0, 0, {}, true},
        {"a huge count", EventFile("99999999999", "15", ""), false, 0, 0, {}, true},
        {"counts whose product is absurd", EventFile("100000", "100000", ""), false, 0, 0, {}, true},
        {"a file that ends in the header", "\n\n\n@KOMA_X 5\n", false, 0, 0, {}, true},
        {"a truncated grid", EventFile("2", "3", "32,32\n0,0\n64"), true, 2, 3,
         {{0, 0, 1}, {0, 1, 1}, {1, 0, 2}, {1, 1, 0}, {2, 0, 0}}, false},
        {"20 rows are read whole", EventFile("1", "20", std::string(38, '\n') + "32\n64\n"), true, 1, 20,
         {{19, 0, 21}}, false},
    };
    for (const auto& c : cases) {
        // A new directory for each case keeps a log written by one case from being taken for the
        // next one's.
        testsupport::TempDir dir;
        ResetLog();
        dir.Write("map.tm2", c.text);
        // No stage is needed to read a map; these cases load it and look up codes without ever
        // updating it.
        EventMap map(nullptr);
        EXPECT_EQ(map.Load("map.tm2"), c.loads) << c.what;
        EXPECT_EQ(map.columns, c.columns) << c.what;
        EXPECT_EQ(map.rows, c.rows) << c.what;
        // Both factors are widened before the product, and a failed load must leave the codes
        // empty along with the counts.
        EXPECT_EQ(map.codes.size(), static_cast<std::size_t>(c.columns) * static_cast<std::size_t>(c.rows)) << c.what;
        for (const Cell& cell : c.cells) EXPECT_EQ(map.Code(cell.row, cell.col), cell.code) << c.what << " " << cell.row << "," << cell.col;
        // The log must exist exactly for the cases marked so: a file that loads with gaps stays
        // silent, a refused one leaves a line.
        EXPECT_EQ(dir.Exists("log.txt"), c.logged) << c.what << ": " << dir.Read("log.txt");
    }
}

TEST(EventMapReader, AMissingMapIsEmptyAndLogged) {
    testsupport::TempDir dir;
    ResetLog();
    EventMap map(nullptr);
    EXPECT_FALSE(map.Load("map/09_0.tm2"));
    EXPECT_EQ(map.columns, 0);
    EXPECT_TRUE(map.codes.empty());
    // The log has to name the path, so that whoever reads it can tell which map failed.
    EXPECT_NE(dir.Read("log.txt").find("map/09_0.tm2"), std::string::npos);
}

TEST(EventMapReader, ReadsTheGeneratorsMapsBackCellForCell) {
    assetgen::EventGrid grid(300);
    for (int col = 0; col < grid.columns; ++col) {
        // Steps of 7 share no factor with 256, so the 300 columns of a row run through all 256
        // codes, while the row's 31 shifts the pattern and makes swapped or displaced rows show
        // up.
        for (int row = 0; row < assetgen::kEventRows; ++row) grid.Set(row, col, (col * 7 + row * 31) % 256);
    }
    testsupport::TempDir dir;
    dir.Write("map.tm2", assetgen::WriteEventMap(grid, "every code"));
    EventMap map(nullptr);
    ASSERT_TRUE(map.Load("map.tm2"));
    ASSERT_EQ(map.columns, 300);
    ASSERT_EQ(map.rows, 15);
    // Mismatches are counted and reported once, as a broken reader could otherwise print up to
    // 4500 failures.
    int differences = 0;
    for (int col = 0; col < grid.columns; ++col) {
        for (int row = 0; row < assetgen::kEventRows; ++row) differences += map.Code(row, col) != grid.At(row, col);
    }
    EXPECT_EQ(differences, 0);
    // One row too far, one column too far and a negative row: lookups outside the grid must answer
    // 0, the code for no event.
    EXPECT_EQ(map.Code(15, 0), 0);
    EXPECT_EQ(map.Code(0, 300), 0);
    EXPECT_EQ(map.Code(-1, 0), 0);
}

TEST(EventMap, KeepsItsPlaceInTheWorld) {
    EventMap map(nullptr);
    EXPECT_EQ(map.priority, 1000);
    EXPECT_EQ(map.updateLevel, 200);
    EXPECT_FLOAT_EQ(map.speed, 5.0f / 3.0f);
}

// The tile map's binary file: a header with the counts, then three int16 per cell.
std::string TileFile(std::int32_t columns, std::int32_t rows, const std::vector<std::int16_t>& values) {
    // With the four 32-bit numbers below, these 48 filler bytes make a header of 64 bytes; the
    // 60-byte case in the bad files test falls just short of it.
    std::string bytes(48, 'h');
    auto put = [&bytes](std::uint32_t v, int n) {
        // Writes the low byte first whatever the machine's own order. The value is unsigned, so -1
        // columns become four bytes of 255.
        for (int i = 0; i < n; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
    };
    put(static_cast<std::uint32_t>(columns), 4);
    put(static_cast<std::uint32_t>(rows), 4);
    put(0, 4);
    put(0, 4);
    for (std::int16_t v : values) put(static_cast<std::uint16_t>(v), 2);
    return bytes;
}

class ViewMapTest : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        MakeReady();
        // At 256 by 256 a 32 px tile is an eighth of the picture, and a texture coordinate times
        // 256 gives back the texel.
        Picture("tiles.tga", 256, 256);
        graphics->BeginScene();
    }

    void Write(const std::string& bytes) {
        std::ofstream("map.tm2", std::ios::binary) << bytes;
    }

    // The centres of the tiles drawn by one Draw, with their texture's top-left texel.
    struct Drawn {
        float x, y, u, v;
    };
    std::vector<Drawn> DrawnTiles(ViewMap& map) {
        // Drops the strips of earlier draws, so the result holds those of this one Draw.
        device->strips.clear();
        map.Draw();
        std::vector<Drawn> drawn;
        for (const auto& strip : device->strips) {
            // The first vertex is the tile's top-left corner, drawn half a pixel up and to the
            // left. Adding 16 reaches the middle and 0.5 takes the shift back: a corner at 31.5
            // gives the centre 48.
            drawn.push_back({strip.vertices[0].x + 16.5f, strip.vertices[0].y + 16.5f, strip.vertices[0].u * 256.0f,
                             strip.vertices[0].v * 256.0f});
        }
        return drawn;
    }
};

TEST_F(ViewMapTest, ReadsTheGridAndTheTopLeftTileIsEmpty) {
    // Two cells of three values each. The first points at the sheet's corner (0, 0), which means
    // no tile and is kept as -1, so one strip is drawn for the two cells.
    Write(TileFile(2, 1, {0, 0, 7, 32, 64, 9}));
    ViewMap map;
    ASSERT_TRUE(map.Load("map.tm2", "tiles.tga"));
    EXPECT_EQ(map.priority, 1500);
    EXPECT_EQ(map.updateLevel, 200);
    EXPECT_EQ(map.columns, 2);
    EXPECT_EQ(map.rows, 1);
    EXPECT_EQ(map.Cell(0, 0).sheetX, -1);
    EXPECT_EQ(map.Cell(0, 1).sheetX, 32);
    EXPECT_EQ(map.Cell(0, 1).sheetY, 64);
    EXPECT_EQ(graphics->FindImage("tiles.tga"), &map.tiles);
    const std::vector<Drawn> drawn = DrawnTiles(map);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].x, 48.0f);
    EXPECT_FLOAT_EQ(drawn[0].y, 16.0f);
    EXPECT_FLOAT_EQ(drawn[0].u, 32.0f);
    EXPECT_FLOAT_EQ(drawn[0].v, 64.0f);
}

TEST_F(ViewMapTest, BadFilesLeaveAnEmptyMapAndAreLogged) {
    // The absurd grid would have 4.9 billion cells, more than a 32-bit count can hold. The cut
    // file differs from the others: its header is good, so it loads without a log line.
    const struct {
        const char* what;
        std::string bytes;
        bool loads;
        int columns, rows;
    } cases[] = {
        {"shorter than its header", std::string(60, 'x'), false, 0, 0},
        {"negative columns", TileFile(-1, 15, {}), false, 0, 0},
        {"an absurd grid", TileFile(70000, 70000, {}), false, 0, 0},
        {"cells cut short", TileFile(3, 1, {32, 0, 0, 64}), true, 3, 1},
    };
    for (const auto& c : cases) {
        ResetLog();
        Write(c.bytes);
        ViewMap map;
        EXPECT_EQ(map.Load("map.tm2", "tiles.tga"), c.loads) << c.what;
        EXPECT_EQ(map.columns, c.columns) << c.what;
        EXPECT_EQ(map.rows, c.rows) << c.what;
        EXPECT_EQ(map.cells.size(), static_cast<std::size_t>(c.columns * c.rows)) << c.what;
        EXPECT_EQ(LogText().empty(), c.loads) << c.what;
    }
    ViewMap cut;
    Write(TileFile(3, 1, {32, 0, 0, 64}));
    ASSERT_TRUE(cut.Load("map.tm2", "tiles.tga"));
    EXPECT_EQ(cut.Cell(0, 0).sheetX, 32);
    // The fourth value, 64, is there, but a cell without all three of its values stays empty as a
    // whole.
    EXPECT_EQ(cut.Cell(0, 1).sheetX, -1);  // only four of its six values are there
    EXPECT_EQ(cut.Cell(0, 2).sheetX, -1);

    ResetLog();
    ViewMap missing;
    EXPECT_FALSE(missing.Load("gfx/stage3/none.tm2", "tiles.tga"));
    EXPECT_EQ(missing.tiles.Texture(), 0u);  // the picture is not loaded then
    EXPECT_NE(LogText().find("gfx/stage3/none.tm2"), std::string::npos);
}

TEST_F(ViewMapTest, ScrollsAColumnEvery32PixelsAndStopsWithTheLast21InView) {
    std::vector<std::int16_t> values;
    // Each cell shows the tile at (32, 32), since (0, 0) would count as empty and the number of
    // strips could not be checked.
    for (int i = 0; i < 23 * 15; ++i) values.insert(values.end(), {32, 32, 0});
    Write(TileFile(23, 15, values));
    ViewMap map;
    ASSERT_TRUE(map.Load("map.tm2", "tiles.tga"));
    // At one pixel per update the 32nd update completes a column, so 31 stop just short of it.
    for (int frame = 1; frame <= 31; ++frame) map.Update();
    EXPECT_EQ(map.column, 0);
    EXPECT_FLOAT_EQ(map.scrollX, -31.0f);
    EXPECT_EQ(DrawnTiles(map)[0].x, 32.0f * 0 - 31.0f + 16.0f);
    map.Update();
    EXPECT_EQ(map.column, 1);
    EXPECT_FALSE(map.finished);
    for (int frame = 1; frame <= 32; ++frame) map.Update();
    EXPECT_EQ(map.column, 2);
    // With 23 columns and 21 in view the first visible column can go no further than 23 - 21 = 2;
    // the scroll then rests at 0 and later updates change nothing.
    EXPECT_TRUE(map.finished);
    EXPECT_EQ(map.scrollX, 0.0f);
    map.Update();
    EXPECT_EQ(map.column, 2);
    EXPECT_EQ(DrawnTiles(map).size(), 21u * 15u);

    // A step past a whole column keeps the remainder, with the sign of the scroll.
    ViewMap fast;
    ASSERT_TRUE(fast.Load("map.tm2", "tiles.tga"));
    // More than a tile in one update: 32 of the 32.5 pixels advance the column and the other half
    // pixel stays in the scroll as -0.5.
    fast.speed = 32.5f;
    fast.Update();
    EXPECT_EQ(fast.column, 1);
    EXPECT_FLOAT_EQ(fast.scrollX, -0.5f);
}

TEST_F(ViewMapTest, SmallGridsFinishAtOnceAndNothingOutsideTheGridIsDrawn) {
    for (const int columns : {21, 10}) {
        const int rows = columns == 21 ? 15 : 5;
        std::vector<std::int16_t> values;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                // Each tile encodes its own column and row modulo 8, so a tile drawn from the
                // wrong cell can be told by its texture coordinates.
                values.insert(values.end(), {static_cast<std::int16_t>(32 * (c % 8)), static_cast<std::int16_t>(32 * (r % 8)), 0});
            }
        }
        Write(TileFile(columns, rows, values));
        ViewMap map;
        ASSERT_TRUE(map.Load("map.tm2", "tiles.tga"));
        const std::vector<Drawn> before = DrawnTiles(map);
        int shown = 0;
        for (int r = 0; r < rows; ++r) {
            // Cells where both remainders are 0 use the empty tile and draw nothing: the 21 by 15
            // grid shows 315 - 6 = 309 tiles, the 10 by 5 grid 50 - 2 = 48.
            for (int c = 0; c < columns; ++c) shown += (c % 8 != 0 || r % 8 != 0);
        }
        EXPECT_EQ(static_cast<int>(before.size()), shown) << columns;
        for (const Drawn& d : before) {
            EXPECT_LT(d.x, 32.0f * columns) << columns;
            EXPECT_LT(d.y, 32.0f * rows) << columns;
            // The tile at each place is the one of that cell, not one of the next row.
            EXPECT_FLOAT_EQ(d.u, 32.0f * (static_cast<int>(d.x / 32.0f) % 8)) << columns;
            EXPECT_FLOAT_EQ(d.v, 32.0f * (static_cast<int>(d.y / 32.0f) % 8)) << columns;
        }
        for (int frame = 1; frame <= 32; ++frame) map.Update();
        EXPECT_TRUE(map.finished) << columns;
        // Even a grid that fits the view moves on by one column before it finishes.
        EXPECT_EQ(map.column, 1) << columns;
        EXPECT_EQ(map.scrollX, 0.0f);
    }
}

} // namespace

namespace {

// A stage that notes the events its map sends, frame by frame.
class EventLog : public StageScreen {
public:
    EventLog() : StageScreen(1) {}
    // Replaces the stage's own handling, so an event is noted and nothing is spawned from here.
    void OnEvent(int id, int row) override { events.push_back({frame, id, row}); }
    struct Event {
        int frame, id, row;
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;
    // Set by the test's loop before each update of the map; it stamps the events that arrive
    // during that update.
    int frame = 0;
};

using EventMapTest = stagetest::StageFixture;

// The frames follow from the map's speed of 5/3 px per update: 32 px take 19.2 updates, 64 px take
// 38.4 and 96 px take 57.6, so the steps fall on updates 20, 39 and 58.
TEST_F(EventMapTest, ColumnOneFiresOnThe20thUpdateTheNextOnThe39thAndTheMapDiesOneStepAfterItsLast) {
    assetgen::EventGrid grid(3);
    grid.Set(4, 0, 7);   // column 0 never fires
    grid.Set(2, 1, 9);
    grid.Set(0, 1, 21);
    grid.Set(14, 2, 10);
    dir.Write("waves.tm2", assetgen::WriteEventMap(grid, "three columns"));
    EventLog& stage = Open<EventLog>();
    EventMap map(&stage);
    ASSERT_TRUE(map.Load("waves.tm2"));
    int died = 0;
    for (stage.frame = 1; stage.frame <= 80 && died == 0; ++stage.frame) {
        map.Update();
        if (map.dead) died = stage.frame;
    }
    // Events of one column arrive from the top row down: row 0 comes before row 2, although the
    // grid was filled the other way round.
    EXPECT_EQ(stage.events, (std::vector<EventLog::Event>{{20, 21, 0}, {20, 9, 2}, {39, 10, 14}}));
    EXPECT_EQ(died, 58);
}

TEST_F(EventMapTest, RowsPastTheFifteenthNeverFire) {
    std::string grid;
    // Columns 1 and 2 hold code 1 in all 20 rows. Two columns of 15 rows make the 30 events
    // expected below, while the reader itself still keeps row 19.
    for (int row = 0; row < 20; ++row) grid += "0,32,32\n0,0,0\n";
    dir.Write("tall.tm2", EventFile("3", "20", grid));
    EventLog& stage = Open<EventLog>();
    EventMap map(&stage);
    ASSERT_TRUE(map.Load("tall.tm2"));
    EXPECT_EQ(map.Code(19, 1), 1);
    // A three-column map is dead after 58 updates; the rest of the 80 check that it sends nothing
    // more.
    for (int frame = 0; frame < 80; ++frame) map.Update();
    ASSERT_EQ(stage.events.size(), 30u);
    for (const EventLog::Event& event : stage.events) EXPECT_LT(event.row, 15);
}

} // namespace
