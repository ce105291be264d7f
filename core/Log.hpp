#pragma once

// The start-up log "log.txt" in the working directory, written in Shift-JIS. Each message is
// appended by its own open, write and close, so the file is complete whenever the program ends.
// Formats are printf formats in UTF-8.

void ResetLog();                                             // deletes "log.txt"
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A trace point for texture loading, teardown steps and the like: it writes nothing anywhere.
void DebugTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The log's file name, relative to the working directory.
inline constexpr const char* kLogFileName = "log.txt";
