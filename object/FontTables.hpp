#pragma once
// The proportional 16×16 font's tables, indexed by character code 0..127: how far each
// character advances the pen, and how far its cell is drawn below the line. The stand-in font
// picture is laid out from the same tables.
#include <cstdint>

extern const std::int8_t FontCharWidth[128];
extern const std::int8_t FontCharBaseline[128];
