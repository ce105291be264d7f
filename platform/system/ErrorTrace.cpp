/*
 * Formats one failure line, then sends it to standard error, to the installed sink if there is
 * one, and to a message box if one is asked for and a display exists.
 */
#include "platform/system/ErrorTrace.hpp"

#include "platform/system/MessageBox.hpp"

#include <cstdio>

namespace platform {
namespace {

TraceSink& Sink() {
    static TraceSink sink;
    return sink;
}

} // namespace

std::string ErrorTraceText(const char* file, int line, std::int32_t result, const char* call) {
    char text[512];
    // The buffer cuts longer text at 511 characters. A null name prints as "?", and the unsigned
    // cast shows a result of -1 as 0xFFFFFFFF.
    std::snprintf(text, sizeof text, "%s(%d): %s failed: 0x%08X", file ? file : "?", line,
                  call ? call : "?", static_cast<unsigned>(result));
    return text;
}

std::int32_t ErrorTrace(const char* file, int line, std::int32_t result, const char* call, bool showBox) {
    const std::string text = ErrorTraceText(file, line, result, call);
    std::fprintf(stderr, "%s\n", text.c_str());
    if (const auto& sink = Sink()) sink(text + "\n");
    if (showBox && DisplayAvailable()) {
        ShowMessageBox({text, "error", BoxButtons::Ok, BoxIcon::Exclamation, BoxAnswer::Ok});
    }
    return result;
}

ErrorTraceScope::ErrorTraceScope(TraceSink sink) : override_(Sink(), std::move(sink)) {}

} // namespace platform
