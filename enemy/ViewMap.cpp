/*
 * Reads a binary tile grid and draws a scrolling window of it. Load checks the header before it
 * touches the grid, so a refused file leaves the earlier grid as it was. Update moves scrollX left
 * and turns a crossed tile width into a step of column. Draw places the tiles from both values and
 * reads them through Cell, which gives an empty cell outside the grid.
 */
#include "enemy/ViewMap.hpp"

#include "core/Log.hpp"

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

constexpr std::size_t kHeaderBytes = 64;  // 48 not interpreted, columns, rows, two unused values
constexpr std::size_t kCellBytes = 6;
// No stage grid comes near this; a header asking for more is a broken file.
constexpr long long kMaxCells = 1 << 22;

// The bytes are joined as unsigned values, so a high top byte is not shifted into a sign bit. The
// caller must make sure that at + 3 is inside the vector.
std::int32_t Le32(const std::vector<unsigned char>& bytes, std::size_t at) {
    const std::uint32_t value = static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
                                static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
                                static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    return static_cast<std::int32_t>(value);
}

std::int16_t Le16(const std::vector<unsigned char>& bytes, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8));
}

} // namespace

ViewMap::ViewMap() {
    priority = 1500;
    updateLevel = 200;
}

bool ViewMap::Load(const std::string& mapFile, const std::string& textureFile) {
    std::ifstream in(mapFile, std::ios::binary);
    if (!in) {
        Log("tile map %s cannot be opened: no background\n", mapFile.c_str());
        return false;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file shorter than the header gives -1 here, which the check below refuses before any cell
    // is read.
    const std::int32_t newColumns = bytes.size() >= kHeaderBytes ? Le32(bytes, 48) : -1;
    const std::int32_t newRows = bytes.size() >= kHeaderBytes ? Le32(bytes, 52) : -1;
    // The product is taken in 64 bits: 65536 by 65536 would wrap to 0 in 32 bits and pass.
    if (newColumns < 0 || newRows < 0 || static_cast<long long>(newColumns) * newRows > kMaxCells) {
        Log("tile map %s has a bad header (columns %d, rows %d): no background\n", mapFile.c_str(), newColumns, newRows);
        return false;
    }
    columns = newColumns;
    rows = newRows;
    cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), TileCell{});
    // A file that ends early leaves the rest of the cells empty.
    const std::size_t stored = (bytes.size() - kHeaderBytes) / kCellBytes;
    // A cell cut off by the end of the file is dropped: 84 bytes hold (84 - 64) / 6 = 3 whole
    // cells.
    for (std::size_t i = 0; i < cells.size() && i < stored; ++i) {
        const std::size_t at = kHeaderBytes + i * kCellBytes;
        TileCell cell{Le16(bytes, at), Le16(bytes, at + 2), Le16(bytes, at + 4)};
        // The tile at the sheet's top-left corner marks an empty cell.
        if (cell.sheetX == 0 && cell.sheetY == 0) cell.sheetX = -1;
        cells[i] = cell;
    }
    tiles.Load(textureFile, false);
    return true;
}

TileCell ViewMap::Cell(int row, int col) const {
    if (row < 0 || row >= rows || col < 0 || col >= columns) return TileCell{};
    return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(col)];
}

void ViewMap::Update() {
    if (finished) return;
    scrollX -= speed;
    if (scrollX > -32.0f) return;
    // The part beyond the tile is kept, so the motion stays even: -33.5 becomes -1.5 as column
    // moves on by one.
    scrollX = std::fmod(scrollX, 32.0f);
    column += 1;
    // With 100 columns the scroll stops at column 79, showing 79 to 99.
    if (column >= columns - kShownColumns) {
        finished = true;
        scrollX = 0.0f;
    }
}

void ViewMap::Draw() {
    const int offset = static_cast<int>(scrollX);  // toward zero
    for (int r = 0; r < kShownRows; ++r) {
        for (int c = 0; c < kShownColumns; ++c) {
            const TileCell cell = Cell(r, column + c);
            if (cell.sheetX == -1) continue;
            tiles.SetRect(cell.sheetX, cell.sheetY, cell.sheetX + 32, cell.sheetY + 32);
            tiles.scaleX = 1.0f;
            tiles.scaleY = 1.0f;
            // The 16 is half a tile, giving the tile's centre: with offset -5, c = 2 lands at x 64
            // - 5 + 16 = 75.
            tiles.Draw(static_cast<float>(32 * c + offset + 16), static_cast<float>(32 * r + 16), 1.0f, 0.0f, 1);
        }
    }
}
