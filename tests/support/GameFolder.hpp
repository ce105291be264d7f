#pragma once
// A test's working folder made ready for the whole game while this lives: the generated data tree
// linked in, and a settings file for a window, with or without music, which the settings are
// read from. The tests, the benchmarks and the whole-game runs all set their folder up here.
#include "core/Settings.hpp"
#include "tests/support/TempDir.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace testsupport {

class GameFolder {
public:
    enum class Music { Off, On };
    // Folders: each data folder is one link. EachFile: the folders are made and each file is a
    // link of its own, so a test may replace one file in its folder alone.
    enum class Links { Folders, EachFile };

    // The settings file is always written and read from; the data is linked only when the build
    // has a generated data tree (Ready() is false without one).
    explicit GameFolder(const TempDir& dir, Music music = Music::Off, Links links = Links::Folders) {
        dir.Write("nivora.ini", music == Music::On ? "[Graphics]\nFullScreen=0\n[Sound]\nBGM=1\n"
                                                   : "[Graphics]\nFullScreen=0\n[Sound]\nBGM=0\n");
        settingsPath_.emplace(dir.File("nivora.ini"));
        const std::filesystem::path data(NIVORA_DATA_DIR);
        if (!std::filesystem::exists(data / "gfx")) return;
        for (const char* folder : {"gfx", "snd", "bgm", "map"}) {
            if (links == Links::Folders) {
                std::error_code ec;
                std::filesystem::create_directory_symlink(data / folder, dir.Path() / folder, ec);
                continue;
            }
            std::filesystem::create_directories(dir.Path() / folder);
            for (const auto& entry : std::filesystem::recursive_directory_iterator(data / folder)) {
                const std::filesystem::path place = dir.Path() / std::filesystem::relative(entry.path(), data);
                if (entry.is_directory()) std::filesystem::create_directories(place);
                else std::filesystem::create_symlink(entry.path(), place);
            }
        }
        ready_ = true;
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    bool Ready() const { return ready_; }

private:
    bool ready_ = false;
    std::optional<SettingsPathScope> settingsPath_;
};

// The stages whose attract demo the generated data tree holds, in order; none without a tree.
inline std::vector<int> DemoStagesOfDataTree() {
    std::vector<int> stages;
    const std::filesystem::path maps = std::filesystem::path(NIVORA_DATA_DIR) / "map";
    if (!std::filesystem::is_directory(maps)) return stages;
    const std::regex demoName("stage([0-9]+)\\.demo");
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(maps)) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, match, demoName)) stages.push_back(std::stoi(match[1].str()));
    }
    std::sort(stages.begin(), stages.end());
    return stages;
}

} // namespace testsupport
