/*
 * Reads two environment variables to pick the window, input and audio implementations, and builds
 * them on request. The choice is not cached: each factory reads the environment again, so the
 * variables must stay the same between creating the display and the input, or the two may not
 * match. For audio, a maker installed by AudioDeviceScope takes precedence over the environment.
 */
#include "platform/Backends.hpp"

#include "platform/audio/ManualAudio.hpp"
#include "platform/audio/SdlAudio.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "platform/display/SdlDisplay.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/input/SdlInput.hpp"

#include <cstdlib>
#include <strings.h>

namespace platform {
namespace {

bool AsksForDummy(const char* variable) {
    const char* driver = std::getenv(variable);
    // An unset variable gives null, which must be ruled out before the comparison.
    return driver && strcasecmp(driver, "dummy") == 0;
}

// Empty until a scope fills it; returning a reference lets the scope replace the stored maker in
// place.
audio::AudioDeviceMaker& AudioMaker() {
    static audio::AudioDeviceMaker maker;
    return maker;
}

} // namespace

Backends ChooseBackends() {
    Backends backends;
    if (AsksForDummy("SDL_VIDEODRIVER")) backends.video = VideoBackend::Headless;
    if (AsksForDummy("SDL_AUDIODRIVER")) backends.audio = AudioBackend::Manual;
    return backends;
}

std::string DescribeBackends(const Backends& backends) {
    std::string text = backends.video == VideoBackend::Headless ? "window headless, gpu recording, input scripted"
                                                                : "window sdl, gpu opengl, input sdl";
    text += backends.audio == AudioBackend::Manual ? ", audio manual" : ", audio sdl";
    return text;
}

std::unique_ptr<Display> CreateDisplay() {
    if (ChooseBackends().video == VideoBackend::Sdl) return std::make_unique<SdlDisplay>();
    auto display = std::make_unique<HeadlessDisplay>();
    // A run may go on for as long as it likes: the record holds the last frame only.
    display->Recording().keepLastFrameOnly = true;
    display->Headless().CloseOnTerminationSignals();
    return display;
}

std::unique_ptr<InputDevices> CreateInputDevices() {
    if (ChooseBackends().video == VideoBackend::Headless) return std::make_unique<ScriptedInput>();
    return std::make_unique<SdlInput>();
}

namespace audio {

Result CreateAudioDevice(std::unique_ptr<AudioDevice>* out) {
    if (!out) return Result::InvalidParam;
    // An empty function tests false, so without a scope control falls through to the environment's
    // choice.
    if (const AudioDeviceMaker& maker = AudioMaker()) return maker(out);
    if (ChooseBackends().audio == AudioBackend::Manual) {
        *out = std::make_unique<ManualAudioDevice>();
        return Result::Ok;
    }
    return CreateSdlAudioDevice(out);
}

// The override is held as a member, so its lifetime is that of the scope.
AudioDeviceScope::AudioDeviceScope(AudioDeviceMaker maker) : override_(AudioMaker(), std::move(maker)) {}

} // namespace audio
} // namespace platform
