#pragma once
#include <cstdint>

namespace platform {

// The game names every key by its DirectInput key code: the scan code of the key's make
// sequence, with 0x80 added for the extended (E0-prefixed) keys. So Enter is 28 and the numpad's
// Enter 0x9C, the arrows are 200 (up), 203 (left), 205 (right) and 208 (down).
namespace key {
inline constexpr std::uint8_t Escape = 0x01;
inline constexpr std::uint8_t Enter = 0x1C;
inline constexpr std::uint8_t P = 0x19;
inline constexpr std::uint8_t Z = 0x2C;
inline constexpr std::uint8_t X = 0x2D;
inline constexpr std::uint8_t C = 0x2E;
inline constexpr std::uint8_t V = 0x2F;
inline constexpr std::uint8_t NumpadEnter = 0x9C;
inline constexpr std::uint8_t Up = 0xC8;
inline constexpr std::uint8_t Left = 0xCB;
inline constexpr std::uint8_t Right = 0xCD;
inline constexpr std::uint8_t Down = 0xD0;
} // namespace key

// The key code of an SDL scan code; 0 for scan codes that name no key of a PC keyboard.
std::uint8_t KeyCodeOfScancode(int scancode);

// One past the largest SDL scan code the table knows.
int ScancodeTableSize();

} // namespace platform
