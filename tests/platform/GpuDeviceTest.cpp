/*
 * Checks the recording GPU device that stands in for a real one: that the dummy video driver
 * selects it, that it goes through loss and reset in the expected steps, and how much of the
 * drawing it keeps. The device from CreateDisplay holds one frame, while one built directly
 * accumulates its strips.
 */
#include "platform/Backends.hpp"
#include "platform/gpu/RecordingDevice.hpp"
#include "tests/platform/EnvScope.hpp"

#include <gtest/gtest.h>

TEST(GpuDevice, TheDummyVideoDriverSelectsTheRecordingDevice) {
    EnvScope video("SDL_VIDEODRIVER", "dummy");
    const auto display = platform::CreateDisplay();
    ASSERT_NE(display->Gpu(), nullptr);
    EXPECT_NE(dynamic_cast<platform::RecordingDevice*>(display->Gpu()), nullptr);
}

// Two things block a reset in turn. While the device is lost, Reset reports DeviceLost; once
// AllowReset permits it, a living texture still makes it fail. Only after the texture is released
// does it succeed.
TEST(RecordingDevice, RefusesAResetWhileTexturesAreAliveAsARealDeviceDoes) {
    platform::RecordingDevice device;
    platform::Pixels pixels{1, 1, {1, 2, 3, 4}};
    const platform::TextureId texture = device.CreateTexture(pixels, false);
    ASSERT_NE(texture, 0u);
    device.LoseDevice();
    EXPECT_EQ(device.CooperativeLevel(), platform::DeviceResult::DeviceLost);
    EXPECT_EQ(device.Reset(device.config), platform::DeviceResult::DeviceLost);
    device.AllowReset();
    EXPECT_EQ(device.CooperativeLevel(), platform::DeviceResult::DeviceNotReset);
    EXPECT_EQ(device.Reset(device.config), platform::DeviceResult::Failed);
    device.ReleaseTexture(texture);
    EXPECT_EQ(device.TexturesAlive(), 0u);
    EXPECT_EQ(device.Reset(device.config), platform::DeviceResult::Ok);
    EXPECT_EQ(device.CooperativeLevel(), platform::DeviceResult::Ok);
}

// The game can run headless on the recording device for as long as it likes: the device chosen
// for the dummy driver keeps only the frame last presented.
TEST(RecordingDevice, HeadlessDeviceKeepsOnlyTheLastPresentedFrame) {
    EnvScope video("SDL_VIDEODRIVER", "dummy");
    const auto display = platform::CreateDisplay();
    auto* device = dynamic_cast<platform::RecordingDevice*>(display->Gpu());
    ASSERT_NE(device, nullptr);
    const platform::GpuVertex quad[4] = {};
    for (int frame = 0; frame < 3; ++frame) {
        device->Clear(0xFF000000u);
        device->BeginScene();
        // Frame 0 draws one strip, frame 1 two and frame 2 three. Had earlier frames been kept,
        // the count would reach 6 rather than 3.
        for (int i = 0; i <= frame; ++i) device->DrawStrip(quad);
        device->EndScene();
        device->Present();
        // Read after Present: the presented frame stays available until the next one replaces it.
        EXPECT_EQ(device->strips.size(), static_cast<std::size_t>(frame + 1));
        EXPECT_EQ(device->clears.size(), 1u);
    }
    EXPECT_EQ(device->presentCount, 3);

    platform::RecordingDevice keeper; // built directly, as tests do: keeps everything
    for (int frame = 0; frame < 3; ++frame) {
        keeper.BeginScene();
        keeper.DrawStrip(quad);
        keeper.Present();
    }
    EXPECT_EQ(keeper.strips.size(), 3u);
}
