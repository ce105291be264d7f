#pragma once
#include <string>
#include <string_view>

namespace platform {

// UTF-8 to Shift-JIS (the Windows code page 932 flavour). Characters that have no Shift-JIS
// form become '?'; bytes that are not valid UTF-8 become '?' too.
std::string Utf8ToShiftJis(std::string_view utf8);

} // namespace platform
