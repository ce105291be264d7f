#include "platform/gpu/GpuDevice.hpp"
#include "platform/gpu/RecordingDevice.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(GpuDevice, TheDummyVideoDriverSelectsTheRecordingDevice) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    const auto device = platform::CreateGpuDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_NE(dynamic_cast<platform::RecordingDevice*>(device.get()), nullptr);
}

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
