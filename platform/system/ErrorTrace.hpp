#pragma once
#include "platform/system/Override.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Reports a failed device call: source file, line, result code and the call's name go to
// standard error (and to a test's sink); a box is shown only when a display exists.
// The caller goes on afterwards. Returns `result`.
std::int32_t ErrorTrace(const char* file, int line, std::int32_t result, const char* call, bool showBox = true);

// The text the trace writes, one line without line end.
std::string ErrorTraceText(const char* file, int line, std::int32_t result, const char* call);

using TraceSink = std::function<void(const std::string&)>;

// While it lives, every trace also goes to `sink` (tests); then to the one it replaced.
class ErrorTraceScope {
public:
    explicit ErrorTraceScope(TraceSink sink);

private:
    ScopedOverride<TraceSink> override_;
};

} // namespace platform

#define NIVORA_TRACE_ERROR(result, call) ::platform::ErrorTrace(__FILE__, __LINE__, (result), (call))
