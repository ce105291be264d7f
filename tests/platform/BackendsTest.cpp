/*
 * Checks which backend each platform service gets from the SDL driver environment variables. One
 * variable decides window, GPU and input together, the other decides audio alone. The tests set
 * them through EnvScope, so the process gets its old values back afterwards. The first test checks
 * the choice and its description, the second the concrete types created, and the third a scoped
 * audio override that takes precedence over the environment.
 */
#include "platform/Backends.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "platform/display/SdlDisplay.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/input/SdlInput.hpp"
#include "tests/platform/EnvScope.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::AudioBackend;
using platform::VideoBackend;

// Only the whole word "dummy", in upper or lower case, selects the test backends. A trailing
// space, a shortened word, an empty value or another driver's name leaves SDL chosen.
TEST(Backends, OneRuleForTheVideoTrioAndOneForTheAudio) {
    const struct {
        const char* video;
        const char* audio;
        VideoBackend wantVideo;
        AudioBackend wantAudio;
        const char* described;
    } cases[] = {
        {nullptr, nullptr, VideoBackend::Sdl, AudioBackend::Sdl, "window sdl, gpu opengl, input sdl, audio sdl"},
        {"dummy", nullptr, VideoBackend::Headless, AudioBackend::Sdl,
         "window headless, gpu recording, input scripted, audio sdl"},
        {nullptr, "dummy", VideoBackend::Sdl, AudioBackend::Manual, "window sdl, gpu opengl, input sdl, audio manual"},
        {"DUMMY", "Dummy", VideoBackend::Headless, AudioBackend::Manual,
         "window headless, gpu recording, input scripted, audio manual"},
        {"x11", "pulseaudio", VideoBackend::Sdl, AudioBackend::Sdl, "window sdl, gpu opengl, input sdl, audio sdl"},
        {"offscreen", "", VideoBackend::Sdl, AudioBackend::Sdl, "window sdl, gpu opengl, input sdl, audio sdl"},
        {"dummy ", "dumm", VideoBackend::Sdl, AudioBackend::Sdl, "window sdl, gpu opengl, input sdl, audio sdl"},
    };
    for (const auto& c : cases) {
        // A null value unsets the variable, so the cases for an absent variable hold even if the
        // caller's environment defines it.
        EnvScope video("SDL_VIDEODRIVER", c.video);
        EnvScope audio("SDL_AUDIODRIVER", c.audio);
        const platform::Backends chosen = platform::ChooseBackends();
        const std::string label = std::string(c.video ? c.video : "-") + " / " + (c.audio ? c.audio : "-");
        EXPECT_EQ(chosen.video, c.wantVideo) << label;
        EXPECT_EQ(chosen.audio, c.wantAudio) << label;
        EXPECT_EQ(platform::DescribeBackends(chosen), c.described) << label;
    }
}

TEST(Backends, EachServiceIsMadeOnTheChosenBackend) {
    // Both casts are checked each way, so a backend of some third type would fail as well.
    for (const bool headless : {true, false}) {
        EnvScope video("SDL_VIDEODRIVER", headless ? "dummy" : "x11");
        const auto display = platform::CreateDisplay();
        const auto input = platform::CreateInputDevices();
        EXPECT_EQ(dynamic_cast<platform::HeadlessDisplay*>(display.get()) != nullptr, headless);
        EXPECT_EQ(dynamic_cast<platform::SdlDisplay*>(display.get()) != nullptr, !headless);
        EXPECT_EQ(dynamic_cast<platform::ScriptedInput*>(input.get()) != nullptr, headless);
        EXPECT_EQ(dynamic_cast<platform::SdlInput*>(input.get()) != nullptr, !headless);
    }
    EnvScope audio("SDL_AUDIODRIVER", "dummy");
    std::unique_ptr<platform::audio::AudioDevice> device;
    ASSERT_EQ(platform::audio::CreateAudioDevice(&device), platform::audio::Result::Ok);
    EXPECT_NE(dynamic_cast<platform::audio::ManualAudioDevice*>(device.get()), nullptr);
}

TEST(Backends, AnAudioOverrideHoldsWhileItsScopeLivesAndNestedOnesUnwindInOrder) {
    using platform::audio::Result;
    std::unique_ptr<platform::audio::AudioDevice> device;
    {
        // While this scope is innermost, creating a device fails with the given result.
        platform::audio::ManualAudioScope outer(Result::NoDriver);
        {
            platform::audio::ManualAudioScope inner;
            EXPECT_EQ(platform::audio::CreateAudioDevice(&device), Result::Ok);
            // The scope points at the device it handed out, while the caller's unique_ptr owns it.
            EXPECT_EQ(inner.device, device.get());
        }
        EXPECT_EQ(platform::audio::CreateAudioDevice(&device), Result::NoDriver); // the outer one again
    }
    // With both scopes gone the environment decides again; "dummy" keeps this last creation on the
    // manual device, so the test needs no sound hardware.
    EnvScope audio("SDL_AUDIODRIVER", "dummy");
    EXPECT_EQ(platform::audio::CreateAudioDevice(&device), Result::Ok); // the rule again
}

} // namespace
