#include "core/Settings.hpp"

#include "core/GameData.hpp"
#include "platform/system/Ini.hpp"
#include "platform/system/Paths.hpp"

#include <algorithm>

namespace {
std::string& PathOverride() {
    static std::string path;
    return path;
}
} // namespace

std::string ExeDirectory() { return platform::ExecutableDirectory(); }

std::string SettingsPath() {
    const std::string& over = PathOverride();
    return over.empty() ? ExeDirectory() + "nivora.ini" : over;
}

SettingsPathScope::SettingsPathScope(std::string path) : override_(PathOverride(), std::move(path)) {}

std::string ReadIniString(const char* section, const char* key, const char* fallback) {
    return platform::IniReadString(SettingsPath(), section, key, fallback, 1023);
}

int ReadIniInt(const char* section, const char* key, int fallback) {
    return platform::IniReadInt(SettingsPath(), section, key, fallback);
}

void ReadGeneralSettings(GameData& data) {
    // The difficulty is a signed byte of the low 8 bits; it indexes four-entry tables.
    const auto level = static_cast<std::int8_t>(LowByte(ReadIniInt("General", "GameLevel", 1)));
    data.GameLevel = std::clamp<std::int8_t>(level, 0, 3);
    // Fewer than one life would start a game with the heroine already out of lives.
    data.Rest = std::max(1, ReadIniInt("General", "Rest", 3));
    data.Coin = ReadIniInt("General", "Coin", 1);
    data.Effect = std::clamp(ReadIniInt("Graphics", "Effect", 1), 0, 2);
    data.SE = ReadIniInt("Sound", "SE", 1);
    data.BGM = ReadIniInt("Sound", "BGM", 1);
}
