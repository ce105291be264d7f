/*
 * Checks the graphics object against a recording device: the settings it reads, what it asks of
 * the device and logs at start-up, the blend factors it sets, how it paces frames, how images are
 * found by key and how they come through a lost device. A test starts with Make, which writes the
 * settings file and constructs the object, or with MakeReady, which also runs Init and deletes the
 * log so that later log checks begin empty. The frame reference is static and outlives the object,
 * so the fixture sets it to 0 before each test.
 */
#include "tests/lib/GraphicsFixture.hpp"

#include "platform/system/Clock.hpp"

#include <string>
#include <string_view>

using platform::BlendFactor;
using platform::DeviceResult;
using platform::PresentInterval;

// ---------------------------------------------------------------- settings and device creation

TEST_F(GraphicsFixture, ReadsTheGraphicsKeysWithTheirDefaults) {
    Make("");
    EXPECT_TRUE(graphics->fullScreen);
    EXPECT_EQ(graphics->colorBits, 16);
    EXPECT_TRUE(graphics->tripleBuffer);
    EXPECT_EQ(graphics->waitMode, WaitMode::VSYNC);
    EXPECT_EQ(DxGraphics::Instance(), graphics.get());

    graphics.reset();
    EXPECT_EQ(DxGraphics::Instance(), nullptr);
    // Only exactly "0" switches off; ColorBit is read as a leading integer.
    Make("FullScreen=00\nColorBit=32bits\nTripleBuffering=0\nVsync=0\n");
    EXPECT_TRUE(graphics->fullScreen);
    EXPECT_EQ(graphics->colorBits, 32);
    EXPECT_FALSE(graphics->tripleBuffer);
    EXPECT_EQ(graphics->waitMode, WaitMode::Timer);
}

// One start-up case: settings and device state going in, then the log text, wait mode and device
// parameters that must come out.
struct CreateCase {
    const char* name;
    const char* ini;
    bool modeFound;
    bool bench;
    const char* lines; // what CreateDevice writes after "Direct3DCreate9...OK\n"
    WaitMode mode;
    PresentInterval interval;
    int refresh;
    bool searched;
};

void PrintTo(const CreateCase& c, std::ostream* os) { *os << c.name; }

class CreateDeviceTable : public GraphicsFixture, public testing::WithParamInterface<CreateCase> {};

TEST_P(CreateDeviceTable, ChoosesThePacingAndLogsIt) {
    const CreateCase& c = GetParam();
    Make(c.ini);
    if (!c.modeFound) device->displayModes.clear();
    // The override belongs between the constructor, which takes waitMode from Vsync, and Init,
    // which may replace it: window_bench goes in with NoWait and comes out with Timer.
    if (c.bench) graphics->waitMode = WaitMode::NoWait; // as the application does before Init
    ASSERT_TRUE(graphics->Init(display));
    // The log holds Shift-JIS bytes and is read back in binary, so the whole expected text is
    // converted before the comparison.
    EXPECT_EQ(LogText(), Sjis(std::string("Direct3DCreate9...OK\n") + c.lines + "\t使用可能VRAM = 256MB\n\t初期化完了\n\n"));
    EXPECT_EQ(graphics->waitMode, c.mode);
    EXPECT_EQ(device->config.interval, c.interval);
    EXPECT_EQ(device->config.refreshRate, c.refresh);
    EXPECT_EQ(device->displayModeQueries > 0, c.searched);
    EXPECT_EQ(device->fixedStateCount, 1);
    EXPECT_TRUE(traces.empty());
}

constexpr PresentInterval kImm = PresentInterval::Immediate, kRetrace = PresentInterval::OneRetrace;
// A window ends in Timer mode with immediate presents whatever Vsync or NoWait says. Full screen
// keeps VSYNC only if the 60 Hz mode is found and otherwise falls back to Timer; NoWait survives
// there. The row names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, CreateDeviceTable,
    testing::Values(
        CreateCase{"window_vsync", "FullScreen=0\nVsync=1\n", true, false, "\tウィンドウモード\n\tタイマーモード起動\n",
                   WaitMode::Timer, kImm, 0, false},
        CreateCase{"window_novsync", "FullScreen=0\nVsync=0\n", true, false, "\tウィンドウモード\n\tタイマーモード起動\n",
                   WaitMode::Timer, kImm, 0, false},
        CreateCase{"window_bench", "FullScreen=0\n", true, true, "\tウィンドウモード\n\tタイマーモード起動\n",
                   WaitMode::Timer, kImm, 0, false},
        CreateCase{"full_vsync_found", "ColorBit=16\n", true, false,
                   "\tフルスクリーンモード\n\tビデオモード 640×480 16bpp 60Hzが見つかりました。VSYNCモードで起動します\n"
                   "\tVSYNCモード起動\n",
                   WaitMode::VSYNC, kRetrace, 60, true},
        CreateCase{"full_vsync_missing", "ColorBit=32\n", false, false,
                   "\tフルスクリーンモード\n\tビデオモード 640×480 32bpp 60Hzがみつかりません。timerモードで起動します\n"
                   "\tタイマーモード起動\n",
                   WaitMode::Timer, kImm, 0, true},
        CreateCase{"full_novsync", "Vsync=0\n", true, false, "\tフルスクリーンモード\n\tタイマーモード起動\n",
                   WaitMode::Timer, kImm, 0, false},
        CreateCase{"full_bench", "", true, true, "\tフルスクリーンモード\n\tNoWaiモード起動\n", WaitMode::NoWait, kImm, 0,
                   false}),
    [](const testing::TestParamInfo<CreateCase>& info) { return std::string(info.param.name); });

TEST_F(GraphicsFixture, DeviceParametersFollowTheSettings) {
    Make("ColorBit=24\nTripleBuffering=0\n");
    ASSERT_TRUE(graphics->Init(display));
    EXPECT_TRUE(device->config.fullScreen);
    EXPECT_EQ(device->config.colorBits, 32); // anything but 16 is a 32-bit back buffer
    EXPECT_EQ(device->config.backBufferCount, 1);
    EXPECT_EQ(device->config.width, 640);
    EXPECT_EQ(device->config.height, 480);
}

TEST_F(GraphicsFixture, ADeviceThatCannotBeCreatedFailsInitWithATrace) {
    Make();
    device->failCreate = true;
    EXPECT_FALSE(graphics->Init(display));
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("IDirect3D9::CreateDevice"), std::string::npos);
    EXPECT_EQ(LogText(), Sjis("Direct3DCreate9...OK\n\tウィンドウモード\n"));
}

// ---------------------------------------------------------------- scene and blend

TEST_F(GraphicsFixture, BeginSceneClearsToOpaqueBlack) {
    MakeReady();
    graphics->BeginScene();
    EXPECT_TRUE(graphics->inScene);
    graphics->EndScene();
    EXPECT_FALSE(graphics->inScene);
    ASSERT_EQ(device->clears.size(), 1u);
    EXPECT_EQ(device->clears[0], 0xFF000000u);
    EXPECT_EQ(device->beginCount, 1);
    EXPECT_EQ(device->endCount, 1);
}

TEST_F(GraphicsFixture, BlendModesSetTheirFactorsOnlyWhenTheModeChanges) {
    MakeReady();
    using P = std::pair<BlendFactor, BlendFactor>;
    const P alpha{BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha};
    const P additive{BlendFactor::SrcAlpha, BlendFactor::One};
    const P darken{BlendFactor::Zero, BlendFactor::InvSrcAlpha};
    const P premultiplied{BlendFactor::One, BlendFactor::InvSrcAlpha};
    // Nine calls give six changes: the repeated 0 and the repeated 2 are skipped, 7 sets nothing,
    // and 1 sets the same factors as 0 again because the cache compares mode numbers, not factors.
    for (int mode : {0, 0, 1, 2, 2, 3, 4, 7, 0}) graphics->SetBlendMode(mode);
    // 7 is only cached, so the 0 after it sets the factors again.
    EXPECT_EQ(device->blendChanges, (std::vector<P>{alpha, alpha, additive, darken, premultiplied, alpha}));

    // New render states forget the cache.
    graphics->InitRenderStates();
    // The last mode set was also 0, so with the cache intact this call would be skipped and the
    // count would stay at 6.
    graphics->SetBlendMode(0);
    EXPECT_EQ(device->blendChanges.size(), 7u);
}

// ---------------------------------------------------------------- pacing

namespace {
// A clock that moves on 1 ms at every reading, as a busy wait sees time pass.
struct TickingClock {
    std::uint32_t now = 0;
    int reads = 0;
    // The lambda keeps a pointer to this object, which must therefore stay where it was built. The
    // member stands after the two counters so that they exist before the clock can be read.
    platform::ClockScope scope{[this] {
        ++reads;
        // Returns the time before the step: after a reading of 34 the counter stands at 35, which
        // is why clockAfter below is one more than the reference.
        return now++;
    }};
};
} // namespace

TEST_F(GraphicsFixture, TimerPacingHoldsEachFrameTo17msAndRebasesAfterALateOne) {
    MakeReady(); // a window: timer mode
    ASSERT_EQ(graphics->waitMode, WaitMode::Timer);
    TickingClock clock;
    struct Step {
        std::uint32_t frameEnd;  // the clock when Present is called
        std::uint32_t reference; // the reference time afterwards
        std::uint32_t clockAfter;
    };
    const Step steps[] = {
        {5, 17, 18},    // waits until 17 ms after 0
        {20, 34, 35},   // on time: the schedule goes on by exactly 17
        {74, 74, 75},   // a 40 ms frame: counted from its own present, no hurry afterwards
        {80, 91, 92},
        {108, 108, 109}, // exactly 17 late: from its own time
    };
    // Second step: the reference is 17, so the frame is due at 34; Present starts at 20 and keeps
    // reading until it gets 34. Third step: 74 is already 40 past 34, so the first reading ends
    // the wait and becomes the reference; 34 + 17 = 51 would let the next frame through without a
    // wait.
    for (const Step& step : steps) {
        clock.now = step.frameEnd;
        graphics->Present();
        EXPECT_EQ(DxGraphics::FrameReference(), step.reference) << "frame ending at " << step.frameEnd;
        EXPECT_EQ(clock.now, step.clockAfter) << "frame ending at " << step.frameEnd;
    }
}

TEST_F(GraphicsFixture, TimerPacingSurvivesTheClockWrap) {
    MakeReady();
    TickingClock clock;
    // The reference lies 8 ms before the wrap and the clock 4 ms before it. In 32-bit unsigned
    // arithmetic 0xFFFFFFF8 + 17 is 9, so the elapsed time must be taken as a difference: as plain
    // numbers, the clock would already look later than 9.
    DxGraphics::SetFrameReference(0xFFFFFFF8u);
    clock.now = 0xFFFFFFFCu;
    graphics->Present();
    EXPECT_EQ(DxGraphics::FrameReference(), 9u);
}

TEST_F(GraphicsFixture, RetraceAndNoWaitModesDoNotTouchTheClock) {
    for (WaitMode mode : {WaitMode::VSYNC, WaitMode::NoWait}) {
        MakeReady();
        graphics->waitMode = mode;
        TickingClock clock;
        clock.now = 3;
        graphics->Present();
        EXPECT_EQ(clock.reads, 0);
        EXPECT_EQ(DxGraphics::FrameReference(), 0u);
    }
}

// ---------------------------------------------------------------- registry and device loss

TEST_F(GraphicsFixture, RegistryFindsTheLastImageUnderAKey) {
    MakeReady();
    EXPECT_EQ(graphics->FindImage("Coin"), nullptr);
    // Being locals, the images are destroyed before TearDown drops the graphics object, so their
    // destructors still find a registry to leave.
    Image first, second;
    first.Load("Coin", Picture("a.tga", 4, 4), false);
    EXPECT_EQ(graphics->FindImage("Coin"), &first);
    second.Load("Coin", Picture("b.tga", 4, 4), false);
    EXPECT_EQ(graphics->FindImage("Coin"), &second);
    {
        Image byName;
        byName.Load(Picture("c.tga", 2, 2));
        EXPECT_EQ(graphics->FindImage("c.tga"), &byName);
    }
    EXPECT_EQ(graphics->FindImage("c.tga"), nullptr);
    graphics->UnregisterImage(&first); // not the entry under its key: nothing happens to it
    EXPECT_EQ(graphics->FindImage("Coin"), &second);
    EXPECT_EQ(graphics->textureRegistry.size(), 1u);
    graphics->UnregisterImage(&second);
    // The first image is still loaded, but it does not come back under the key that the second
    // took over.
    EXPECT_EQ(graphics->FindImage("Coin"), nullptr);
}

TEST_F(GraphicsFixture, RegistryFindsAKeyByAViewOfExactlyIt) {
    MakeReady();
    Image laser, light;
    laser.Load("Laser", Picture("a.tga", 4, 4), false);
    light.Load("LaserLight", Picture("b.tga", 4, 4), false);
    // The shorter views below have no terminator at their end, so the lookup has to go by length.
    // The whole text begins with both keys and must still match neither.
    const std::string_view text = "LaserLightning";
    EXPECT_EQ(graphics->FindImage(text.substr(0, 5)), &laser);  // not followed by its end
    EXPECT_EQ(graphics->FindImage(text.substr(0, 10)), &light);
    EXPECT_EQ(graphics->FindImage(text), nullptr);
    EXPECT_EQ(graphics->FindImage(std::string("Laser")), &laser);
    EXPECT_EQ(graphics->FindImage(""), nullptr);
}

TEST_F(GraphicsFixture, LoadingALoadedImageGivesBackItsTextureAndKey) {
    MakeReady();
    Image image;
    image.Load("Old", Picture("a.tga", 4, 4), false);
    // Loading again has to drop the 4×4 texture and the Old entry; otherwise two textures would be
    // alive and the old key would still lead here.
    image.Load("New", Picture("b.tga", 8, 2), true);
    EXPECT_EQ(device->TexturesAlive(), 1u);
    EXPECT_EQ(graphics->FindImage("Old"), nullptr);
    EXPECT_EQ(graphics->FindImage("New"), &image);
    EXPECT_EQ(image.Info().width, 8);
    EXPECT_TRUE(device->TextureHasMips(image.Texture()));
}

TEST_F(GraphicsFixture, AFailedLoadIsReportedAndTheImageStaysRegisteredWithoutTexture) {
    MakeReady();
    Image image;
    // Five bytes are fewer than the 18 of a TGA header, so the picture cannot be read whatever
    // they hold.
    testimage::Write("broken.tga", {0, 0, 2, 0, 0});
    image.Load("Broken", "broken.tga", false);
    EXPECT_EQ(image.Texture(), 0u);
    EXPECT_EQ(graphics->FindImage("Broken"), &image);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("D3DXCreateTextureFromFileEx"), std::string::npos);
}

TEST_F(GraphicsFixture, ImagesOutlivingTheGraphicsObjectOnlyFreeThemselves) {
    MakeReady();
    auto image = std::make_unique<Image>();
    image->Load(Picture("a.tga", 4, 4));
    graphics.reset();
    EXPECT_EQ(image->Texture(), 0u);
    image.reset(); // no graphics object: nothing to unregister, nothing released
}

TEST_F(GraphicsFixture, DeviceLossReleasesResetsAndReloadsEveryLiveImage) {
    MakeReady();
    // Two images under one key (two heroines' "BomUp") and two loads of one file.
    Image bomA, bomB, maidA, maidB;
    // Lookup by BomUp gives only bomB, yet both images must be reloaded, so recovery cannot rely
    // on the keys alone. The two maids likewise share a key, their file name.
    bomA.Load("BomUp", Picture("bom_a.tga", 4, 4), false);
    bomB.Load("BomUp", Picture("bom_b.tga", 8, 8), true);
    maidA.Load(Picture("maid.tga", 2, 2));
    maidB.Load(Picture("maid.tga", 2, 2));
    ASSERT_EQ(device->TexturesAlive(), 4u);
    std::filesystem::remove("log.txt");

    device->LoseDevice();
    graphics->Present();
    EXPECT_TRUE(graphics->deviceLost);
    EXPECT_EQ(graphics->RestoreDevice(), DeviceResult::DeviceLost); // still lost: nothing done
    EXPECT_EQ(device->TexturesAlive(), 4u);
    EXPECT_EQ(device->resetCount, 0);

    device->AllowReset();
    // This one call releases the textures, resets the device and loads the files again, in that
    // order: Direct3D 9 refuses a reset while resources in default memory are alive.
    EXPECT_EQ(graphics->RestoreDevice(), DeviceResult::Ok);
    EXPECT_EQ(device->resetCount, 1);
    EXPECT_TRUE(traces.empty()) << traces.front(); // the reset found no texture alive
    EXPECT_TRUE(graphics->deviceLost);              // cleared one frame later
    EXPECT_EQ(device->TexturesAlive(), 4u);
    for (Image* image : {&bomA, &bomB, &maidA, &maidB}) EXPECT_TRUE(device->TextureAlive(image->Texture()));
    EXPECT_TRUE(device->TextureHasMips(bomB.Texture()));
    // A reset loses the device's render states, so they are set a second time after the one in
    // Init.
    EXPECT_EQ(device->fixedStateCount, 2);

    EXPECT_EQ(graphics->RestoreDevice(), DeviceResult::Ok);
    EXPECT_FALSE(graphics->deviceLost);
    EXPECT_EQ(LogText(), Sjis("D3DERR_DEVICELOSTステータス発生 DeviceLost状態に移行\n"
                              "IDirect3DDevice9::Reset()...OK\nオブジェクト再構築OK\n"
                              "TestCooperativeLevel...OK DeviceLost状態解除\n"));
}

TEST_F(GraphicsFixture, AResetLostAgainLeavesTheTexturesReleasedUntilTheNextTry) {
    MakeReady();
    Image image;
    image.Load(Picture("a.tga", 4, 4));
    device->LoseDevice();
    graphics->Present();
    device->AllowReset();
    // The device now allows a reset but is lost again during it, when the textures are already
    // released.
    device->failNextResetAsLost = true;
    EXPECT_EQ(graphics->RestoreDevice(), DeviceResult::DeviceLost);
    EXPECT_EQ(image.Texture(), 0u);
    EXPECT_EQ(device->TexturesAlive(), 0u);
    device->AllowReset();
    // This try has no texture left to release; the image has kept what it needs to load its file
    // again.
    EXPECT_EQ(graphics->RestoreDevice(), DeviceResult::Ok);
    EXPECT_NE(image.Texture(), 0u);
    EXPECT_TRUE(traces.empty());
}
