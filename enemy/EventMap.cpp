#include "enemy/EventMap.hpp"

#include "core/Log.hpp"
#include "stage/StageScreen.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>

namespace {

// No stage map comes near this; a header asking for more is a broken file, not a long stage.
constexpr long long kMaxCells = 1 << 22;
constexpr std::size_t kHeaderLineLength = 79;

// Blanks, an optional sign and the leading decimal digits, as atoi reads them (no digits: 0),
// but held inside int instead of overflowing.
int LeadingInt(const char* text) {
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// One line without its line end; false at the end of the file.
bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// The number after `key` in a header line; false when the key is not there.
bool HeaderNumber(const std::string& line, const char* key, int& value) {
    const std::string head = line.substr(0, kHeaderLineLength);
    const std::size_t at = head.find(key);
    if (at == std::string::npos) return false;
    value = LeadingInt(head.c_str() + at + std::char_traits<char>::length(key));
    return true;
}

// The values of one line of the grid: its comma-separated fields, empty ones skipped.
std::vector<int> Fields(const std::string& line) {
    std::vector<int> values;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find(',', start);
        if (end == std::string::npos) end = line.size();
        if (end > start) values.push_back(LeadingInt(line.substr(start, end - start).c_str()));
        start = end + 1;
    }
    return values;
}

int FieldAt(const std::vector<int>& values, int c) {
    return c < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(c)] : 0;
}

} // namespace

EventMap::EventMap(StageScreen* owner) : owner(owner) {
    priority = 1000;
    updateLevel = 200;
}

bool EventMap::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log("event map %s cannot be opened: no events\n", file.c_str());
        return false;
    }
    // Lines 4 and 5 name the columns and rows; lines 6 and 7 the tile size, which is not used.
    std::string header[8];
    for (std::string& line : header) ReadLine(in, line);
    int newColumns = 0, newRows = 0;
    const bool keys = HeaderNumber(header[3], "@KOMA_X ", newColumns) && HeaderNumber(header[4], "@KOMA_Y ", newRows);
    if (!keys || newColumns < 0 || newRows < 0 ||
        static_cast<long long>(newColumns) * static_cast<long long>(newRows) > kMaxCells) {
        Log("event map %s has a bad header (columns %d, rows %d): no events\n", file.c_str(), newColumns, newRows);
        return false;
    }
    columns = newColumns;
    rows = newRows;
    codes.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);

    // Two lines a row: the horizontal pixel values, then the vertical ones, of the tiles whose
    // numbers are the codes. Rows and values the file does not have stay 0.
    std::string aLine, bLine;
    for (int r = 0; r < rows; ++r) {
        aLine.clear();
        bLine.clear();
        if (!ReadLine(in, aLine)) break;
        ReadLine(in, bLine);
        const std::vector<int> a = Fields(aLine);
        const std::vector<int> b = Fields(bLine);
        for (int c = 0; c < columns; ++c) {
            const int code = (FieldAt(b, c) / 32) * 10 + FieldAt(a, c) / 32;
            codes[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)] =
                static_cast<std::uint8_t>(code);  // the low 8 bits: the code modulo 256
        }
    }
    return true;
}

std::uint8_t EventMap::Code(int row, int col) const {
    if (row < 0 || row >= rows || col < 0 || col >= columns) return 0;
    return codes[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(col)];
}

void EventMap::Update() {
    scroll -= speed;
    if (scroll > -32.0f) return;
    scroll += 32.0f;
    column += 1;
    if (column >= columns) {
        Kill();
        return;
    }
    for (int row = 0; row < kFiredRows; ++row) {
        const std::uint8_t code = Code(row, column);
        if (code != 0) owner->OnEvent(code, row);
    }
}
