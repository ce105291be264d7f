#pragma once
// A graphics object on the recording device, in a folder of its own (for "log.txt", the
// settings file and the test pictures), with every error trace caught.
#include "core/Settings.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/Image.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "platform/system/ErrorTrace.hpp"
#include "platform/system/ShiftJis.hpp"
#include "tests/support/ImageFiles.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GraphicsFixture : public testing::Test {
protected:
    void SetUp() override {
        settingsPath_.emplace(dir.File("nivora.ini"));
        traceSink_.emplace([this](const std::string& text) { traces.push_back(text); });
        DxGraphics::SetFrameReference(0);
        DxGraphics::SetTileOffset(0.0f, 0.0f);
    }

    void TearDown() override {
        graphics.reset();
        traceSink_.reset();
        settingsPath_.reset();
    }

    // The settings file's [Graphics] lines, then the graphics object for the headless display,
    // whose recording device is at hand before the graphics object takes it.
    void Make(const std::string& graphicsLines = "FullScreen=0\n") {
        dir.Write("nivora.ini", "[Graphics]\n" + graphicsLines);
        graphics.reset(); // gives its device back first
        graphics = std::make_unique<DxGraphics>();
        device = &display.Recording();
    }

    void MakeReady() {
        Make();
        ASSERT_TRUE(graphics->Init(display));
        std::filesystem::remove("log.txt");
    }

    // A picture file in the test's folder; returns its name.
    std::string Picture(const std::string& name, int width, int height) {
        testimage::Write(name, testimage::Tga32(width, height, testimage::Solid(width, height, 255, 255, 255)));
        return name;
    }

    std::string LogText() const {
        std::ifstream in("log.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::string Sjis(const std::string& utf8) { return platform::Utf8ToShiftJis(utf8); }

    testsupport::TempDir dir;
    std::optional<SettingsPathScope> settingsPath_;
    std::optional<platform::ErrorTraceScope> traceSink_;
    platform::HeadlessDisplay display; // outlives the graphics object
    std::unique_ptr<DxGraphics> graphics;
    platform::RecordingDevice* device = nullptr;
    std::vector<std::string> traces;
};
