#include "platform/audio/Audio.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace platform::audio;

// Runs with SDL's dummy audio driver: the output opens, starts, and its callback mixes.
TEST(SdlAudio, OpensStartsAndMixesInItsCallback) {
    std::unique_ptr<AudioDevice> device;
    ASSERT_EQ(CreateAudioDevice(&device), kOk);
    ASSERT_EQ(device->OpenOutput(), kOk);
    WaveFormat mono = OutputFormat();
    mono.channels = 1;
    mono.blockAlign = 2;
    EXPECT_EQ(device->SetOutputFormat(mono), kBadFormat);
    ASSERT_EQ(device->SetOutputFormat(OutputFormat()), kOk);

    std::shared_ptr<SoundBuffer> buffer;
    ASSERT_EQ(device->CreateSoundBuffer({kStaticBuffer, 4 * 441, OutputFormat()}, &buffer), kOk);
    ASSERT_EQ(buffer->Play(false), kOk);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (buffer->Playing() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(buffer->Playing()); // 10 ms of sound was taken by the callback
}
