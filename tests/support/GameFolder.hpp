#pragma once
// A test's working folder made ready for the whole game: the generated data tree linked in and a
// settings file for a window without music, the settings read from it.
#include "core/Settings.hpp"
#include "tests/support/TempDir.hpp"

#include <filesystem>

namespace testsupport {

// False, with nothing done, when the build has no generated data tree.
inline bool PrepareGameFolder(const TempDir& dir) {
    const std::filesystem::path data(NIVORA_DATA_DIR);
    if (!std::filesystem::exists(data / "gfx")) return false;
    for (const char* folder : {"gfx", "snd", "bgm", "map"}) {
        std::error_code ec;
        std::filesystem::create_directory_symlink(data / folder, dir.Path() / folder, ec);
    }
    dir.Write("nivora.ini", "[Graphics]\nFullScreen=0\n[Sound]\nBGM=0\n");
    SetSettingsPath(dir.File("nivora.ini"));
    return true;
}

} // namespace testsupport
