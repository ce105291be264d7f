/*
 * Checks how a display owns its window and its GPU device: the device is made on first request,
 * kept for later ones, and destroyed before the window it draws on. The Note types replace the
 * real parts and write their destruction into a shared list, whose order the first test compares.
 * The second test looks at the ready-made headless pair.
 */
#include "platform/display/Display.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "platform/window/HeadlessWindow.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by the destructors below, so a test clears it before the part it wants to observe.
std::vector<std::string> ends; // what went, in order

struct NoteWindow : platform::HeadlessWindow {
    ~NoteWindow() override { ends.push_back("window"); }
};

// A device that draws nothing and only notes when it goes, and whether its window was still there.
struct NoteDevice : platform::GpuDevice {
    explicit NoteDevice(platform::Window& w) : window(w) {}
    // Reads the window through a reference, which is valid only while the window outlives the
    // device; that is the order under test.
    ~NoteDevice() override { ends.push_back(window.IsCreated() ? "device on a live window" : "device"); }
    bool HasDisplayMode(int, int) override { return false; }
    platform::DeviceResult Create(const platform::DeviceConfig&) override { return platform::DeviceResult::Ok; }
    std::uint64_t AvailableTextureMemory() override { return 0; }
    void SetFixedStates() override {}
    void SetBlend(platform::BlendFactor, platform::BlendFactor) override {}
    void Clear(std::uint32_t) override {}
    void BeginScene() override {}
    void EndScene() override {}
    platform::DeviceResult Present() override { return platform::DeviceResult::Ok; }
    platform::DeviceResult CooperativeLevel() override { return platform::DeviceResult::Ok; }
    platform::DeviceResult Reset(const platform::DeviceConfig&) override { return platform::DeviceResult::Ok; }
    platform::TextureId CreateTexture(const platform::Pixels&, bool) override { return 0; }
    void ReleaseTexture(platform::TextureId) override {}
    bool TextureSize(platform::TextureId, int&, int&) override { return false; }
    void BindTexture(platform::TextureId) override {}
    platform::DeviceResult DrawStrip(const platform::GpuVertex (&)[4]) override { return platform::DeviceResult::Ok; }

    platform::Window& window;
};

struct NoteDisplay : platform::Display {
    NoteDisplay() : Display(std::make_unique<NoteWindow>()) {}
    std::unique_ptr<platform::GpuDevice> MakeGpu() override {
        // Counts real creations, so a repeated Gpu() call that returns the cached device leaves it
        // unchanged.
        ++made;
        return std::make_unique<NoteDevice>(MainWindow());
    }
    int made = 0;
};

TEST(Display, TheDeviceIsMadeOnceAndAlwaysEndsBeforeItsWindow) {
    ends.clear();
    {
        NoteDisplay display;
        // The window has to be created here, or the device would note plain "device" instead of
        // "device on a live window".
        ASSERT_TRUE(display.MainWindow().Create({}));
        platform::GpuDevice* device = display.Gpu();
        EXPECT_EQ(display.Gpu(), device);
        EXPECT_EQ(display.made, 1);
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"device on a live window", "window"}));

    // Released early, the device goes at once; asked again, a new one is made on the window.
    ends.clear();
    NoteDisplay display;
    display.Gpu();
    display.ReleaseGpu();
    // This window was never created, hence the shorter note. The window itself is absent from the
    // list because the display still holds it.
    EXPECT_EQ(ends, std::vector<std::string>{"device"});
    display.Gpu();
    EXPECT_EQ(display.made, 2);
}

TEST(Display, TheHeadlessDisplayPairsTheHeadlessWindowWithARecordingDevice) {
    platform::HeadlessDisplay display({800, 600});
    // Compares addresses: the typed accessors must return the very objects the general interface
    // returns, not second ones.
    EXPECT_EQ(&display.Headless(), &display.MainWindow());
    EXPECT_EQ(display.Headless().PrimaryDisplaySize().width, 800);
    EXPECT_EQ(&display.Recording(), display.Gpu());
    EXPECT_FALSE(display.Recording().keepLastFrameOnly); // made for a test: it keeps every frame
}

} // namespace
