#pragma once
// A test's working folder made ready for the whole game while this lives: the generated data tree
// linked in, and a settings file for a window without music, which the settings are read from.
#include "core/Settings.hpp"
#include "tests/support/TempDir.hpp"

#include <filesystem>
#include <optional>

namespace testsupport {

class GameFolder {
public:
    // Does nothing when the build has no generated data tree (Ready() is then false).
    explicit GameFolder(const TempDir& dir) {
        const std::filesystem::path data(NIVORA_DATA_DIR);
        if (!std::filesystem::exists(data / "gfx")) return;
        for (const char* folder : {"gfx", "snd", "bgm", "map"}) {
            std::error_code ec;
            std::filesystem::create_directory_symlink(data / folder, dir.Path() / folder, ec);
        }
        dir.Write("nivora.ini", "[Graphics]\nFullScreen=0\n[Sound]\nBGM=0\n");
        settingsPath_.emplace(dir.File("nivora.ini"));
        ready_ = true;
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    bool Ready() const { return ready_; }

private:
    bool ready_ = false;
    std::optional<SettingsPathScope> settingsPath_;
};

} // namespace testsupport
