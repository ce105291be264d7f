/*
 * Checks how an INI file becomes GameData: the defaults when there is no file, the limits put on
 * numbers, and the path the settings come from. The fixture writes the text into a temporary
 * directory, points the settings path there and lets ReadGeneralSettings fill a fresh GameData.
 * The last test works without the fixture, because it looks at the path itself.
 */
#include "core/GameData.hpp"
#include "core/Settings.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    GameData Read(const char* ini) {
        if (ini) dir.Write("nivora.ini", ini);
        // emplace ends the previous override before it makes the next, so one test can call Read
        // repeatedly.
        settingsPath.emplace(dir.File("nivora.ini"));
        GameData data;
        ReadGeneralSettings(data);
        return data;
    }
    testsupport::TempDir dir;
    std::optional<SettingsPathScope> settingsPath;
};

TEST_F(SettingsTest, NoFileGivesTheDefaults) {
    const GameData d = Read(nullptr);
    EXPECT_EQ(d.GameLevel, 1);
    EXPECT_EQ(d.Rest, 3);
    EXPECT_EQ(d.Coin, 1);
    EXPECT_EQ(d.Effect, 1);
    EXPECT_EQ(d.SE, 1);
    EXPECT_EQ(d.BGM, 1);
    EXPECT_EQ(ReadIniString("Graphics", "Vsync", "1"), "1");
}

TEST_F(SettingsTest, ValuesAreKeptInTheRangeTheGameIndexes) {
    // GameLevel is cut to a signed byte before it is limited to 0 to 3: 258 is 0x102 and leaves 2,
    // while 200 becomes -56 and is raised to 0. Text that is no number counts as 0, not as the
    // default.
    const struct { const char* ini; int level, rest, effect; } cases[] = {
        {"[General]\nGameLevel=258\n", 2, 3, 1},  // the low 8 bits
        {"[General]\nGameLevel=3\n", 3, 3, 1},
        {"[General]\nGameLevel=4\n", 3, 3, 1},
        {"[General]\nGameLevel=-1\n", 0, 3, 1},
        {"[General]\nGameLevel=200\n", 0, 3, 1},  // a negative byte
        {"[General]\nRest=0\n", 1, 1, 1},
        {"[General]\nRest=-5\n", 1, 1, 1},
        {"[General]\nRest=9\n", 1, 9, 1},
        {"[Graphics]\nEffect=2\n", 1, 3, 2},
        {"[Graphics]\nEffect=7\n", 1, 3, 2},
        {"[Graphics]\nEffect=-1\n", 1, 3, 0},
        {"[Graphics]\nEffect=high\n", 1, 3, 0},
    };
    for (const auto& c : cases) {
        const GameData d = Read(c.ini);
        EXPECT_EQ(d.GameLevel, c.level) << c.ini;
        EXPECT_EQ(d.Rest, c.rest) << c.ini;
        EXPECT_EQ(d.Effect, c.effect) << c.ini;
    }
}

TEST_F(SettingsTest, SwitchesAreReadAsGiven) {
    const GameData d = Read("[General]\nCoin=0\n[Sound]\nSE=0\nBGM=2\n");
    EXPECT_EQ(d.Coin, 0);
    EXPECT_EQ(d.SE, 0);
    EXPECT_EQ(d.BGM, 2);
}

TEST(SettingsPathTest, SettingsLiveBesideTheExecutable) {
    EXPECT_EQ(SettingsPath(), ExeDirectory() + "nivora.ini");
    {
        SettingsPathScope elsewhere("/tmp/other.ini");
        EXPECT_EQ(SettingsPath(), "/tmp/other.ini");
    }
    EXPECT_EQ(SettingsPath(), ExeDirectory() + "nivora.ini");
}

} // namespace
