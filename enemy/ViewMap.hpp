#pragma once
// Stage 3's scrolling tile background: a grid of 32 × 32 tiles read from a binary map, drawn as
// a window of 21 × 15 tiles that moves left at the speed the stage gives it, until the grid's
// last 21 columns are in view.
#include "lib/Image.hpp"
#include "object/ObjectBase.hpp"

#include <cstdint>
#include <string>
#include <vector>

// One cell of the grid: the top-left pixel of its tile in the tile picture; sheetX -1 is empty.
struct TileCell {
    std::int16_t sheetX = -1;
    std::int16_t sheetY = -1;
    std::int16_t unused = 0;
};

class ViewMap : public ObjectBase {
public:
    ViewMap();

    // Reads the grid from `mapFile`, then loads the tile picture. False when the map cannot be
    // opened or its header is unusable (logged); nothing is loaded then and nothing is drawn.
    bool Load(const std::string& mapFile, const std::string& textureFile);

    void Update() override;
    void Draw() override;

    // The cell at a place of the grid; an empty cell outside it.
    TileCell Cell(int row, int col) const;

    // The window drawn: 21 columns of 15 rows.
    static constexpr int kShownColumns = 21;
    static constexpr int kShownRows = 15;

    std::int32_t columns = 0;
    std::int32_t rows = 0;
    std::int32_t column = 0;     // the grid column at the left edge
    float scrollX = 0.0f;        // the window's offset within that column, -32 to 0
    float speed = 1.0f;          // pixels per frame; stage 3 writes its own
    std::vector<TileCell> cells; // rows × columns, row after row
    bool finished = false;       // the right end is in view; the scroll has stopped
    Image tiles;
};
