#pragma once
// A stage's spawn schedule: a grid of event codes read from a text map, scrolled through at a
// fixed speed. Every 32 pixels of scroll the next column fires: each of its non-zero codes in
// rows 0 to 14 goes to the owning stage's OnEvent, top row first. After the last column the
// map kills itself, which the stages take as the end of the schedule.
#include "object/ObjectBase.hpp"

#include <cstdint>
#include <string>
#include <vector>

class StageScreen;

class EventMap : public ObjectBase {
public:
    // `owner` receives the events; it outlives the map (the map lives in its world list).
    explicit EventMap(StageScreen* owner);

    // Reads the map file. False when it cannot be opened or its header is unusable (logged);
    // the map is then empty and kills itself at its first column step.
    bool Load(const std::string& file);

    // One frame of the schedule.
    void Update() override;

    // The code of a cell; 0 outside the grid.
    std::uint8_t Code(int row, int col) const;

    // The rows of a map that the schedule fires.
    static constexpr int kFiredRows = 15;

    std::int32_t columns = 0;
    std::int32_t rows = 0;
    std::int32_t column = 0;        // the column fired last (0 before the first)
    float scroll = 0.0f;            // within the current column, -32 to 0
    float speed = 5.0f / 3.0f;      // pixels per frame
    StageScreen* owner;
    std::vector<std::uint8_t> codes;  // rows × columns, row after row
};
