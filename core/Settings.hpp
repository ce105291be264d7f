#pragma once
#include "platform/system/Override.hpp"

#include <string>

class GameData;

// The settings file "nivora.ini" beside the executable: read once at start-up, never written.

// The executable's directory, ending in a separator.
std::string ExeDirectory();

// The settings file's path (ExeDirectory + "nivora.ini", unless a test pointed it elsewhere).
std::string SettingsPath();

// While it lives, the settings are read from `path` (tests); then from where they were before.
class SettingsPathScope {
public:
    explicit SettingsPathScope(std::string path);

private:
    platform::ScopedOverride<std::string> override_;
};

// A string key (at most 1023 characters), or the default.
std::string ReadIniString(const char* section, const char* key, const char* fallback);

// An integer key: an optional sign and the leading digits (no digits: 0), or the default.
int ReadIniInt(const char* section, const char* key, int fallback);

// An integer key whose low 8 bits are kept (the difficulty and the [Control] codes).
inline int LowByte(int value) { return value & 0xFF; }

// [General] GameLevel, Rest, Coin, [Graphics] Effect, [Sound] SE and BGM, in that order, into
// `data`. Values that would index past the game's tables are brought into range here:
// GameLevel to 0..3, Effect to 0..2, Rest to at least 1.
void ReadGeneralSettings(GameData& data);
