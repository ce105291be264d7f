// demorec DATA_DIR STAGE...
//
// Records the attract demo of each STAGE into DATA_DIR/map/stage%d.demo. Run it from a scratch
// working directory: the game's log and settings file stay there, and the data folders are
// linked in from DATA_DIR. Each file is written under a temporary name and then renamed, so a
// failed run never leaves half a demo behind. Two runs write the same bytes.
#include "app/NivorashotApp.hpp"
#include "core/Settings.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "tools/demorec/DemoRecorder.hpp"
#include "tools/demorec/Pilots.hpp"

#include <boost/format.hpp>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The game reads gfx/, snd/, bgm/ and map/ from the working directory.
void LinkDataFolders(const fs::path& data) {
    for (const char* folder : {"gfx", "snd", "bgm", "map"}) {
        std::error_code ec;
        fs::remove(folder, ec);  // a link left by an earlier run
        fs::create_directory_symlink(fs::absolute(data) / folder, folder);
    }
}

void WriteDemo(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    const fs::path partial = file.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
    }
    fs::rename(partial, file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: demorec DATA_DIR STAGE...\n");
        return 2;
    }
    try {
        const fs::path data = argv[1];
        std::vector<int> stages;
        for (int i = 2; i < argc; ++i) {
            const int stage = std::atoi(argv[i]);
            if (!demorec::PilotFor(stage)) {
                std::fprintf(stderr, "demorec: stage %s has no pilot\n", argv[i]);
                return 2;
            }
            stages.push_back(stage);
        }

        // Headless, silent, and on the game's default settings whatever the machine has.
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        LinkDataFolders(data);
        std::ofstream("nivora.ini", std::ios::trunc) << "[Graphics]\nFullScreen=0\n[Sound]\nSE=0\nBGM=0\n";
        const SettingsPathScope settingsPath(fs::absolute("nivora.ini").string());

        auto app = std::make_unique<NivorashotApp>("", std::make_unique<platform::HeadlessDisplay>());
        theApp = app.get();
        if (!app->Init() || !app->screen) throw std::runtime_error("the game did not start");
        app->graphics->waitMode = WaitMode::NoWait;
        for (const int stage : stages) {
            const std::vector<std::uint8_t> bytes = demorec::Record(*app, stage, demorec::PilotFor(stage)());
            const fs::path file = data / "map" / (boost::format("stage%d.demo") % stage).str();
            WriteDemo(file, bytes);
            std::printf("demorec: %s, %zu bytes\n", file.string().c_str(), bytes.size());
        }
        app.reset();
        theApp = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demorec: %s\n", e.what());
        return 1;
    }
    return 0;
}
