#include "platform/audio/SdlAudio.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace platform::audio;

// Runs with SDL's dummy audio driver: the output opens, starts, and its callback mixes.
TEST(SdlAudio, OpensStartsAndMixesInItsCallback) {
    std::unique_ptr<AudioDevice> device;
    ASSERT_EQ(CreateSdlAudioDevice(&device), Result::Ok);
    ASSERT_EQ(device->OpenOutput(), Result::Ok);
    WaveFormat mono = OutputFormat();
    mono.channels = 1;
    mono.blockAlign = 2;
    EXPECT_EQ(device->SetOutputFormat(mono), Result::BadFormat);
    ASSERT_EQ(device->SetOutputFormat(OutputFormat()), Result::Ok);

    std::shared_ptr<SoundBuffer> buffer;
    ASSERT_EQ(device->CreateSoundBuffer({kStaticBuffer, 4 * 441, OutputFormat()}, &buffer), Result::Ok);
    ASSERT_EQ(buffer->Play(false), Result::Ok);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (buffer->Playing() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(buffer->Playing()); // 10 ms of sound was taken by the callback
}
