/*
 * Looks up one key by reading the file line by line from the start on each call, so nothing is
 * cached between calls. The lookup trims, matches names and strips quotes; the string and integer
 * readers build on it and add the fallback, the length cut or the number parsing. A key that is
 * present with an empty value counts as found, so it gives an empty string or 0 rather than the
 * fallback.
 */
#include "platform/system/Ini.hpp"

#include <cstdint>
#include <fstream>

namespace platform {
namespace {

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A value held in matching single or double quotes is read without them.
std::string_view Unquote(std::string_view s) {
    // The length check keeps a lone quote, which is its own first and last character, from being
    // treated as a pair; only one layer is removed.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

} // namespace

std::optional<std::string> IniLookup(const std::string& path, std::string_view section, std::string_view key) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string_view wantSection = Trim(section);
    const std::string_view wantKey = Trim(key);
    enum class State { Before, Inside, After } state = State::Before;
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view text = Trim(line);
        if (!text.empty() && text.front() == '[') {
            const auto close = text.find(']');
            // Without a closing bracket the rest of the line is the name, so "[video" names the
            // same section as "[video]".
            const std::string_view name = Trim(text.substr(1, close == std::string_view::npos ? text.size() - 1 : close - 1));
            if (state == State::Inside) {
                state = State::After; // only the first section of that name is searched
            } else if (state == State::Before && SameName(name, wantSection)) {
                state = State::Inside;
            }
            continue;
        }
        if (state == State::After) break;
        if (state != State::Inside) continue;
        const auto eq = text.find('=');
        if (eq == std::string_view::npos) continue;
        // The text is a view into `line`, which the next getline overwrites, so the value is
        // copied out here. The first '=' splits, so "a=b=c" gives "b=c" for key "a".
        if (SameName(Trim(text.substr(0, eq)), wantKey)) return std::string(Unquote(Trim(text.substr(eq + 1))));
    }
    return std::nullopt;
}

std::string IniReadString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view fallback, std::size_t maxChars) {
    std::string value = IniLookup(path, section, key).value_or(std::string(fallback));
    // The cut applies to the fallback as well and counts bytes.
    if (value.size() > maxChars) value.resize(maxChars);
    return value;
}

int ParseProfileInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint32_t value = 0; // unsigned arithmetic wraps without undefined behaviour
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    }
    // For "-5" this makes 0 - 5 = 4294967291, which the cast turns into -5; "4294967297" has
    // already wrapped to 1.
    if (negative) value = 0u - value;
    return static_cast<int>(value);
}

int IniReadInt(const std::string& path, std::string_view section, std::string_view key, int fallback) {
    const auto value = IniLookup(path, section, key);
    return value ? ParseProfileInt(*value) : fallback;
}

} // namespace platform
