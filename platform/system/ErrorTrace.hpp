#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Reports a failed device call: source file, line, result code and the call's name go to
// standard error and to the sink (the game's log); a box is shown only when a display exists.
// The caller goes on afterwards. Returns `result`.
std::int32_t ErrorTrace(const char* file, int line, std::int32_t result, const char* call, bool showBox = true);

// The text the trace writes, one line without line end.
std::string ErrorTraceText(const char* file, int line, std::int32_t result, const char* call);

// Where traces go besides standard error (the application points it at its log).
void SetErrorTraceSink(std::function<void(const std::string&)> sink);

} // namespace platform

#define NIVORA_TRACE_ERROR(result, call) ::platform::ErrorTrace(__FILE__, __LINE__, (result), (call))
