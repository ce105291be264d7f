/*
 * Formats each message, converts it from UTF-8 to Shift-JIS and appends it; ResetLog has to run
 * before the first message, since it deletes everything logged earlier.
 */
#include "core/Log.hpp"

#include "platform/system/ShiftJis.hpp"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

void ResetLog() { std::remove(kLogFileName); }

void Log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Measuring the length uses up the list it reads, so it takes a copy and leaves args unread
    // for the second pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(args);

    std::FILE* file = std::fopen(kLogFileName, "a");
    if (!file) return; // no log can be written: the message is dropped
    const std::string sjis = platform::Utf8ToShiftJis(text);
    std::fwrite(sjis.data(), 1, sjis.size(), file);
    std::fclose(file);
}

void DebugTrace(const char* /*format*/, ...) {}
