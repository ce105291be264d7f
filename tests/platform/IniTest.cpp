/*
 * Writes small INI texts to a temporary directory and reads single keys back, first as strings and
 * then as integers. Each string case gets a directory of its own, so the case without a file
 * really finds none. Integers are tested on the bare number parser first and then through the file
 * reader, where quotes, empty values and defaults come into play.
 */
#include "platform/system/Ini.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

struct IniCase {
    const char* name;
    const char* file;     // nullptr: no file at all
    const char* section;
    const char* key;
    const char* expected; // string read with default "dflt"
};

// "dflt" is stored in none of these texts, so getting it back proves that nothing was found. This
// is what tells an absent key from an empty one, which must read as "".
const IniCase kStringCases[] = {
    {"missing file gives the default", nullptr, "Graphics", "Vsync", "dflt"},
    {"missing key gives the default", "[Graphics]\nFullScreen=0\n", "Graphics", "Vsync", "dflt"},
    {"missing section gives the default", "[Sound]\nVsync=0\n", "Graphics", "Vsync", "dflt"},
    {"plain value", "[Graphics]\nVsync=0\n", "Graphics", "Vsync", "0"},
    {"names are case-insensitive", "[graphics]\nVSYNC=0\n", "Graphics", "Vsync", "0"},
    {"blanks around names and value are trimmed", "  [ Graphics ]  \n  Vsync  =   00  \n", "Graphics", "Vsync", "00"},
    {"first key wins", "[Graphics]\nVsync=1\nVsync=0\n", "Graphics", "Vsync", "1"},
    {"first section wins", "[Graphics]\nA=1\n[Graphics]\nVsync=0\n", "Graphics", "Vsync", "dflt"},
    {"CRLF line ends", "[Graphics]\r\nVsync=0\r\n", "Graphics", "Vsync", "0"},
    {"empty value is a value", "[Graphics]\nVsync=\n", "Graphics", "Vsync", ""},
    {"keys of the next section are not seen", "[Graphics]\n[Sound]\nVsync=0\n", "Graphics", "Vsync", "dflt"},
    {"value may hold '='", "[S]\nk=a=b\n", "S", "k", "a=b"},
    {"lines without '=' are ignored", "[S]\njunk\nk=v\n", "S", "k", "v"},
    {"matching quotes are dropped", "[S]\nk=\" 0\"\n", "S", "k", " 0"},
    {"single quotes too", "[S]\nk='0'\n", "S", "k", "0"},
    {"unmatched quotes stay", "[S]\nk='0\"\n", "S", "k", "'0\""},
    {"a lone quote stays", "[S]\nk=\"\n", "S", "k", "\""},
};

TEST(IniReader, StringRules) {
    for (const IniCase& c : kStringCases) {
        testsupport::TempDir dir;
        if (c.file) dir.Write("test.ini", c.file);
        EXPECT_EQ(platform::IniReadString(dir.File("test.ini"), c.section, c.key, "dflt"), c.expected) << c.name;
    }
}

TEST(IniReader, StringIsCutTo1023Characters) {
    testsupport::TempDir dir;
    // The value is longer than the limit of 1023 passed below, so the size shows the cut and not
    // the end of the text.
    dir.Write("test.ini", "[S]\nk=" + std::string(2000, 'x') + "\n");
    EXPECT_EQ(platform::IniReadString(dir.File("test.ini"), "S", "k", "", 1023).size(), 1023u);
}

TEST(IniReader, IntegerRules) {
    // 4294967297 is 2^32 + 1, so the expected 1 is what remains after wrapping at 32 bits. In "-
    // 3" the blank ends the number before any digit, which leaves 0.
    const struct { const char* text; int expected; } cases[] = {
        {"42", 42}, {"  42", 42}, {"+7", 7}, {"-3", -3}, {"12abc", 12}, {"abc", 0}, {"", 0},
        {"258", 258}, {"- 3", 0}, {"4294967297", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::ParseProfileInt(c.text), c.expected) << c.text;

    testsupport::TempDir dir;
    dir.Write("test.ini", "[General]\nGameLevel=2x\nEmpty=\nQuoted=\"3\"\n");
    EXPECT_EQ(platform::IniReadInt(dir.File("test.ini"), "General", "GameLevel", 9), 2);
    // An empty value counts as found and reads as 0; the default 9 is for a key that is absent.
    EXPECT_EQ(platform::IniReadInt(dir.File("test.ini"), "General", "Empty", 9), 0);
    EXPECT_EQ(platform::IniReadInt(dir.File("test.ini"), "General", "Quoted", 9), 3);
    EXPECT_EQ(platform::IniReadInt(dir.File("test.ini"), "General", "Rest", 9), 9);
    EXPECT_EQ(platform::IniReadInt(dir.File("none.ini"), "General", "Rest", 3), 3);
}

} // namespace
