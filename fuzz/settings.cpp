// The settings file as the game reads it at start-up: [General], [Graphics] Effect and [Sound]
// into the settings record, the rest of [Graphics] by the graphics object, and [Control] by the
// input object. Every value must come out inside the range its tables allow.
#include "core/GameData.hpp"
#include "core/Settings.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/myInput.hpp"
#include "platform/input/ScriptedInput.hpp"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& folder = fuzz::Folder();
    SettingsPathScope path(folder.Write("nivora.ini", data, size));

    GameData settings;
    ReadGeneralSettings(settings);
    fuzz::Require(settings.GameLevel >= 0 && settings.GameLevel <= 3);
    fuzz::Require(settings.Effect >= 0 && settings.Effect <= 2);
    fuzz::Require(settings.Rest >= 1);

    DxGraphics graphics;
    myInput input(std::make_unique<platform::ScriptedInput>());
    return 0;
}
