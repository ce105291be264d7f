#pragma once
// Which backend of each platform service a run uses, decided here and nowhere else, by one rule:
//   SDL_VIDEODRIVER=dummy: the headless window, the recording GPU device and the scripted input;
//   SDL_AUDIODRIVER=dummy: the manual mixer;
//   anything else: SDL's window with the OpenGL device, SDL's input and SDL's audio (SDL then
//   picks its own drivers).
// The names compare without regard to case, as SDL's own do. A machine without a sound card still
// gets SDL's audio, which then cannot open, and the game goes on silent its own way.
#include "platform/audio/Audio.hpp"
#include "platform/display/Display.hpp"
#include "platform/input/InputDevices.hpp"
#include "platform/system/Override.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class VideoBackend { Sdl, Headless }; // the window, the GPU device and the input go together
enum class AudioBackend { Sdl, Manual };

struct Backends {
    VideoBackend video = VideoBackend::Sdl;
    AudioBackend audio = AudioBackend::Sdl;
};

Backends ChooseBackends();
// The choice in words, for the start-up log: "window sdl, gpu opengl, input sdl, audio sdl".
std::string DescribeBackends(const Backends& backends);

// The services on the chosen backends. The headless display of a run keeps only its last frame
// and closes on the desktop's termination signals.
std::unique_ptr<Display> CreateDisplay();
std::unique_ptr<InputDevices> CreateInputDevices();

namespace audio {

Result CreateAudioDevice(std::unique_ptr<AudioDevice>* out);

using AudioDeviceMaker = std::function<Result(std::unique_ptr<AudioDevice>*)>;

// While it lives, CreateAudioDevice makes its devices with `maker` (tests).
class AudioDeviceScope {
public:
    explicit AudioDeviceScope(AudioDeviceMaker maker);

private:
    ScopedOverride<AudioDeviceMaker> override_;
};

} // namespace audio
} // namespace platform
