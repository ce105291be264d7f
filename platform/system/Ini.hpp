#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reads "key=value" files laid out in [sections], by the private-profile rules the settings
// rely on: section and key names compare case-insensitively, the first matching section and
// the first matching key in it win, blanks around names and values are trimmed, a value in
// matching quotes loses them, CR of CRLF files is ignored, and a missing file or key gives
// the caller's default.

// The raw value of `key` in `section`, or nothing.
std::optional<std::string> IniLookup(const std::string& path, std::string_view section, std::string_view key);

// The value as text, cut to `maxChars` characters; `fallback` when the file or key is missing.
std::string IniReadString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view fallback, std::size_t maxChars = 1023);

// The value as an integer: blanks, an optional sign, then the leading decimal digits
// (none: 0; more than fit: the low 32 bits). `fallback` when the file or key is missing.
int IniReadInt(const std::string& path, std::string_view section, std::string_view key, int fallback);

// The integer rule alone, for values already read.
int ParseProfileInt(std::string_view text);

} // namespace platform
