/*
 * Drives a myInput object from a platform::ScriptedInput, whose keys, buttons, axes, focus and
 * faults are set by hand. The usual path is to change the devices, call Frame so that Update reads
 * them, and then query. Press queries have memory: each one moves a latch, so their number and
 * order matter as much as the device state, and some are made only for that effect. GetButtons
 * packs the input into one byte per call, taken from the live devices, a benchmark script or a
 * loaded demo. Settings are read when the object is constructed, so another settings file needs
 * another Build.
 */
#include "core/Log.hpp"
#include "core/Settings.hpp"
#include "lib/myInput.hpp"
#include "platform/input/KeyCodes.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/system/ShiftJis.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace key = platform::key;

namespace {

// An input object on scripted devices, and no settings file.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path has to be in place before Build, because the constructor reads it. No test
        // writes missing.ini, so the default bindings apply.
        settingsPath.emplace(dir.File("missing.ini"));
        Build();
    }
    void TearDown() override { settingsPath.reset(); }
    // A new input object (it reads [Control] now), started with the devices as they are.
    void Build(bool init = true) {
        // myInput takes ownership of the devices and `devices` only borrows them. The next Build
        // destroys the old pair, so keys held or axes set before it are gone and must be scripted
        // again.
        auto owned = std::make_unique<platform::ScriptedInput>();
        // Must be set before Init, which looks for the pad. One attached afterwards is noticed
        // only at the next Acquire.
        owned->padAttached = padAttached;
        devices = owned.get();
        owned_ = std::make_unique<myInput>(std::move(owned));
        input = owned_.get();
        if (init) input->Init();
    }
    void Frame() { input->Update(); }

    testsupport::TempDir dir;
    // Optional so that a test can change files: emplace ends the old scope before it starts the
    // new one.
    std::optional<SettingsPathScope> settingsPath;
    // Copied into the devices by Build; changing it later has no effect on the devices already
    // built.
    bool padAttached = true;
    std::unique_ptr<myInput> owned_;
    myInput* input = nullptr;
    platform::ScriptedInput* devices = nullptr;
};

using FreshPress = InputTest;

// The latch starts as if the key had already been used, so a key held through start-up gives down
// but not pressed. Without this, a key still held when the object is created would count as a
// press.
TEST_F(FreshPress, KeyHeldAtStartIsNoPressUntilReleased) {
    devices->Hold(key::Z);
    Frame();
    EXPECT_TRUE(input->IsKeyDown(key::Z));
    EXPECT_FALSE(input->IsKeyPressed(key::Z));
    Frame();
    EXPECT_FALSE(input->IsKeyPressed(key::Z));
    devices->Release(key::Z);
    Frame();
    // This query does real work: it sees the key released, and only that lets the next hold count
    // as a press.
    EXPECT_FALSE(input->IsKeyPressed(key::Z));
    devices->Hold(key::Z);
    Frame();
    EXPECT_TRUE(input->IsKeyPressed(key::Z));
}

// Pad buttons follow the same latch rule as keys: a released reading must be seen by a query
// before a hold counts, and the first true answer uses the press up.
TEST_F(FreshPress, PadButtonHeldAtStartIsNoPressUntilReleased) {
    devices->HoldButton(4);
    Frame();
    EXPECT_TRUE(input->IsPadButtonDown(4));
    EXPECT_FALSE(input->IsPadButtonPressed(4));
    devices->HoldButton(4, false);
    Frame();
    EXPECT_FALSE(input->IsPadButtonPressed(4));
    devices->HoldButton(4);
    Frame();
    EXPECT_TRUE(input->IsPadButtonPressed(4));
    EXPECT_FALSE(input->IsPadButtonPressed(4));
}

TEST_F(FreshPress, TwoQueriesInOneFrameGiveTrueThenFalse) {
    Frame();
    // Asked once while the key is up, so that the coming press is fresh.
    EXPECT_FALSE(input->IsKeyPressed(key::Enter));
    devices->Hold(key::Enter);
    Frame();
    EXPECT_TRUE(input->IsKeyPressed(key::Enter));
    EXPECT_FALSE(input->IsKeyPressed(key::Enter));
}

// The latch is moved by queries, not by Update. A caller that stops asking for a while therefore
// misses releases, but does not lose a press.
TEST_F(FreshPress, LatchMovesOnlyWhenAsked) {
    // A release that no query sees does not make the key fresh again...
    Frame();
    // Called for its effect on the latch; the result does not matter.
    input->IsKeyPressed(key::P);
    devices->Hold(key::P);
    Frame();
    EXPECT_TRUE(input->IsKeyPressed(key::P));
    devices->Release(key::P);
    Frame(); // released, but nobody asks
    devices->Hold(key::P);
    Frame();
    EXPECT_FALSE(input->IsKeyPressed(key::P));
    // ...and a press that no query sees is still fresh when it is first asked about.
    devices->Release(key::P);
    Frame();
    input->IsKeyPressed(key::P);
    devices->Hold(key::P);
    Frame();
    // More frames pass with the key held and nobody asking. A fresh press does not expire with the
    // frame in which it began.
    Frame();
    Frame();
    EXPECT_TRUE(input->IsKeyPressed(key::P));
}

// Only buttons 0 to 31 exist. Any other number must read as released rather than index past the
// button state; this matters because bindings can hold such numbers, for instance the default
// JoyShot of 48, or 255 from a setting of -1.
TEST_F(InputTest, PadButtonsOutsideTheRangeBindNothing) {
    const struct {
        int button;
        bool exists;
    } cases[] = {{-1, false}, {0, true}, {31, true}, {32, false}, {48, false}, {255, false}};
    Frame();
    for (const auto& c : cases) input->IsPadButtonPressed(c.button); // each seen released
    for (int button = 0; button < 32; ++button) devices->HoldButton(button);
    devices->HoldButton(32); // no such button
    Frame();
    for (const auto& c : cases) {
        EXPECT_EQ(input->IsPadButtonDown(c.button), c.exists) << c.button;
        EXPECT_EQ(input->IsPadButtonPressed(c.button), c.exists) << c.button;
    }
}

// The comparison is strict: 500 is still centred and 501 is a direction. Positive y is down, so x
// 1000 with y -1000 reads right and up, and GetPadDirection gives 1, -1.
TEST_F(InputTest, PadDirectionsHaveADeadZoneOfHalfTheRange) {
    const struct {
        int x, y;
        bool left, right, up, down;
        int dx, dy;
    } cases[] = {
        {0, 0, false, false, false, false, 0, 0},
        {500, 500, false, false, false, false, 0, 0},
        {-500, -500, false, false, false, false, 0, 0},
        {501, 501, false, true, false, true, 1, 1},
        {-501, -501, true, false, true, false, -1, -1},
        {1000, -1000, false, true, true, false, 1, -1},
    };
    for (const auto& c : cases) {
        devices->SetAxes(c.x, c.y);
        Frame();
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        EXPECT_EQ(input->IsPadLeft(), c.left);
        EXPECT_EQ(input->IsPadRight(), c.right);
        EXPECT_EQ(input->IsPadUp(), c.up);
        EXPECT_EQ(input->IsPadDown(), c.down);
        // Starts at 9, a value no direction has, so that a centred axis passes only if 0 is really
        // written.
        int dx = 9, dy = 9;
        input->GetPadDirection(&dx, &dy);
        EXPECT_EQ(dx, c.dx);
        EXPECT_EQ(dy, c.dy);
    }
}

// The devices still carry axis and button values here; with no pad opened they must not get
// through.
TEST_F(InputTest, WithoutAPadEveryPadQueryIsReleased) {
    padAttached = false;
    Build();
    devices->SetAxes(1000, 1000);
    devices->HoldButton(0);
    Frame();
    EXPECT_FALSE(input->IsPadRight());
    EXPECT_FALSE(input->IsPadDown());
    EXPECT_FALSE(input->IsPadButtonDown(0));
}

// A direction counts if either the arrow key or the pad gives it, and the pad part keeps its dead
// zone: 501 is enough, 500 is not. The Up row makes sure that the opposite direction does not
// answer for Down.
TEST_F(InputTest, MenuHelpersReadArrowOrPad) {
    const struct {
        std::uint8_t heldKey;
        int x, y;
        bool down, right;
    } cases[] = {
        {0, 0, 0, false, false},          {key::Down, 0, 0, true, false}, {key::Right, 0, 0, false, true},
        {0, 0, 501, true, false},         {0, 501, 0, false, true},       {0, 500, 500, false, false},
        {key::Up, 0, -1000, false, false},
    };
    for (const auto& c : cases) {
        devices->ReleaseAll();
        // In the table, key 0 means that no key is held.
        if (c.heldKey) devices->Hold(c.heldKey);
        devices->SetAxes(c.x, c.y);
        Frame();
        SCOPED_TRACE(testing::Message() << "key " << int{c.heldKey} << " x " << c.x << " y " << c.y);
        EXPECT_EQ(input->IsDownHeld(), c.down);
        EXPECT_EQ(input->IsRightHeld(), c.right);
    }
}

TEST_F(InputTest, ConfirmStopsAtTheFirstFreshPress) {
    Frame();
    EXPECT_FALSE(input->ConfirmPressed()); // every latch has now seen its key released
    devices->Hold(key::Z);
    devices->Hold(key::Enter);
    Frame();
    EXPECT_TRUE(input->ConfirmPressed()); // by Shot: Enter is not asked
    // ConfirmPressed returned at the Shot key, so the latch of Enter was never moved and its press
    // is still unspent. If it asked every key before answering, this would be false.
    EXPECT_TRUE(input->IsKeyPressed(key::Enter));
}

TEST_F(InputTest, ConfirmByPadShotOrEnter) {
    dir.Write("pad.ini", "[Control]\nJoyShot=2\n");
    settingsPath.emplace(dir.File("pad.ini"));
    Build();
    Frame();
    // Asked with everything released, to arm the latches of the pad button, the Shot key and Enter
    // together.
    EXPECT_FALSE(input->ConfirmPressed());
    devices->HoldButton(2);
    Frame();
    EXPECT_TRUE(input->ConfirmPressed());
    EXPECT_FALSE(input->ConfirmPressed()); // still held: no second press
    devices->Hold(key::Enter);
    Frame();
    // Button 2 is still held but its press is used up, so the search goes on to Enter, whose press
    // is new.
    EXPECT_TRUE(input->ConfirmPressed());
    EXPECT_FALSE(input->ConfirmPressed());
}

// Settings are cut to one byte without a range check: -2 becomes 254 and -1 becomes 255, while
// values from 0 to 255 pass unchanged. The first four checks are the defaults used when there is
// no file.
TEST_F(InputTest, ControlKeysKeepTheirLowByte) {
    EXPECT_EQ(input->KeyShot, 44);
    EXPECT_EQ(input->KeyBoost, 47);
    EXPECT_EQ(input->JoyShot, 48);
    EXPECT_EQ(input->JoyBoost, 51);

    // 300 is cut to 44, which is also the default of KeyShot, so that key alone would not show
    // that the file was read. KeyBoost, going from 47 to 57, does.
    dir.Write("keys.ini",
              "[Control]\nKeyShot=300\nKeySub=200\nKeyBom=-2\nKeyBoost=57\n"
              "JoyShot=259\nJoySub=0\nJoyBom=-1\nJoyBoost=31\n");
    settingsPath.emplace(dir.File("keys.ini"));
    Build();
    EXPECT_EQ(input->KeyShot, 44);   // 300 & 0xFF
    EXPECT_EQ(input->KeySub, 200);
    EXPECT_EQ(input->KeyBom, 254);
    EXPECT_EQ(input->KeyBoost, 57);
    EXPECT_EQ(input->JoyShot, 3);    // 259 & 0xFF
    EXPECT_EQ(input->JoySub, 0);
    EXPECT_EQ(input->JoyBom, 255);   // binds no button
    EXPECT_EQ(input->JoyBoost, 31);

    // Holding every button shows that each binding picks out its own one and that 255 picks none.
    for (int button = 0; button < 32; ++button) devices->HoldButton(button);
    Frame();
    // Button 3 is Shot, 0 is Sub, 31 is Boost; Bom is bound to nothing; key 200 (up) is Sub too.
    EXPECT_EQ(input->GetButtons(), input_bits::Shot | input_bits::Sub | input_bits::Boost);
}

// Each GetButtons call on live input also appends its byte to the record, so the record at the end
// lists the calls made here in order.
TEST_F(InputTest, LiveInputIsAssembledAndRecorded) {
    devices->Hold(key::Z);
    devices->Hold(key::Left);
    Frame();
    // Z gives 0x10 and Left gives 0x04.
    EXPECT_EQ(input->GetButtons(), 0x14);

    const struct {
        std::uint8_t key;
        InputByte bit;
    } keys[] = {{key::Up, 0x01}, {key::Down, 0x02}, {key::Left, 0x04}, {key::Right, 0x08},
                {key::Z, 0x10},  {key::X, 0x20},    {key::C, 0x40},    {key::V, 0x80}};
    for (const auto& k : keys) {
        devices->ReleaseAll();
        devices->Hold(k.key);
        Frame();
        EXPECT_EQ(input->GetButtons(), k.bit) << int{k.key};
    }
    // Opposite directions together are kept as they are.
    devices->ReleaseAll();
    // The stick gives left 0x04 and down 0x02; the keys add right 0x08 and up 0x01, which makes
    // 0x0F.
    devices->SetAxes(-1000, 1000);
    devices->Hold(key::Right);
    devices->Hold(key::Up);
    Frame();
    EXPECT_EQ(input->GetButtons(), 0x0F);

    const std::vector<std::uint8_t> expected{0x14, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x0F};
    EXPECT_EQ(std::vector<std::uint8_t>(input->Record().begin(), input->Record().end()), expected);

    input->ResetRecord();
    EXPECT_TRUE(input->Record().empty());
}

// The script advances by GetButtons calls, not by frames: a single Frame serves the whole table.
// It repeats every 550 calls, so call 650 matches call 100, and so does call 1200.
TEST_F(InputTest, BenchmarkScriptRunsItsCycleAndRecordsNothing) {
    input->SetSource(InputSource::Bench);
    devices->Hold(key::Z); // live input plays no part
    Frame();
    const struct {
        int n;
        InputByte byte;
    } cases[] = {{1, 0},      {99, 0},     {100, 0x10}, {199, 0x10}, {200, 0x20}, {209, 0x20},
                 {210, 0},    {299, 0},    {300, 0x20}, {319, 0x20}, {320, 0},    {339, 0},
                 {340, 0x10}, {399, 0x10}, {400, 0},    {449, 0},    {450, 0x10}, {549, 0x10},
                 {550, 0},    {551, 0},    {650, 0x10}, {1100, 0},   {1200, 0x10}};
    int n = 0;
    for (const auto& c : cases) {
        InputByte byte = 0xFF;
        // n carries over from row to row, so the rows must be in ascending order. A row that made
        // no call would leave 0xFF and fail.
        while (n < c.n) {
            byte = input->GetButtons();
            ++n;
        }
        EXPECT_EQ(byte, c.byte) << "call " << c.n;
    }
    EXPECT_TRUE(input->Record().empty());

    // A new record restarts the script.
    input->ResetRecord();
    for (int i = 1; i < 100; ++i) input->GetButtons();
    EXPECT_EQ(input->GetButtons(), 0x10);
}

TEST_F(InputTest, DemoPlaysItsRecordThenZeros) {
    dir.Write("stage1.demo", std::string("\x11\x80\x05", 3));
    input->SetSource(InputSource::Demo);
    devices->Hold(key::Z);
    Frame();
    // The reset has to come before the load: afterwards it would empty the record just loaded, and
    // LoadReplay itself does not rewind the read position.
    input->ResetRecord();
    input->LoadReplay(dir.File("stage1.demo").c_str());
    const InputByte expected[] = {0x11, 0x80, 0x05, 0, 0};
    for (InputByte byte : expected) EXPECT_EQ(input->GetButtons(), byte);
    EXPECT_EQ(input->Record().size(), 3u); // nothing was added
}

// An empty file, a missing one and a directory all end the same way: an empty record, which plays
// as zeros because reading past the end gives 0.
TEST_F(InputTest, UnreadableDemosPlayAsZeros) {
    dir.Write("empty.demo", "");
    fs::create_directories(dir.Path() / "folder.demo");
    input->SetSource(InputSource::Demo);
    for (const char* name : {"empty.demo", "missing.demo", "folder.demo"}) {
        input->ResetRecord();
        input->LoadReplay(dir.File(name).c_str());
        EXPECT_TRUE(input->Record().empty()) << name;
        EXPECT_EQ(input->GetButtons(), 0) << name;
        EXPECT_EQ(input->GetButtons(), 0) << name;
    }
    input->LoadReplay(nullptr);
    EXPECT_TRUE(input->Record().empty());
}

TEST_F(InputTest, LoadingADemoReplacesTheRecordButKeepsThePosition) {
    devices->Hold(key::X);
    Frame();
    input->GetButtons();
    input->GetButtons(); // live: two bytes recorded, read position 2
    dir.Write("demo", std::string("\x01\x02\x03\xFF", 4));
    input->LoadReplay(dir.File("demo").c_str());
    input->SetSource(InputSource::Demo);
    // Two live calls left the position at 2, so playback starts with the third byte and 0x01 and
    // 0x02 are never played.
    EXPECT_EQ(input->GetButtons(), 0x03);
    EXPECT_EQ(input->GetButtons(), 0xFF);
    EXPECT_EQ(input->GetButtons(), 0);
    const std::vector<std::uint8_t> expected{0x01, 0x02, 0x03, 0xFF};
    EXPECT_EQ(std::vector<std::uint8_t>(input->Record().begin(), input->Record().end()), expected);
}

TEST_F(InputTest, EverythingReadsReleasedWhileTheWindowHasNoFocus) {
    devices->Hold(key::Z);
    devices->SetAxes(1000, 0);
    Frame();
    ASSERT_TRUE(input->IsKeyDown(key::Z));
    ASSERT_TRUE(input->IsPadRight());
    devices->SetFocus(false);
    Frame();
    EXPECT_FALSE(input->IsKeyDown(key::Z));
    EXPECT_FALSE(input->IsPadRight());
    EXPECT_EQ(input->GetButtons(), 0);
    // Nothing is held anew: the devices kept their state, and the released readings came only from
    // the missing focus.
    devices->SetFocus(true);
    Frame();
    EXPECT_TRUE(input->IsKeyDown(key::Z));
    EXPECT_TRUE(input->IsPadRight());
}

TEST_F(InputTest, LostKeyboardIsAcquiredAgainAndThatFrameIsReleased) {
    devices->Hold(key::C);
    Frame();
    // Only the increase is compared, so acquisitions made during start-up do not matter.
    const int acquires = devices->keyboardAcquires();
    devices->LoseKeyboard();
    // This Update finds the keyboard lost and acquires it again, but has no state to report yet.
    // The next one reads the key normally, so the loss costs a single frame.
    Frame();
    EXPECT_FALSE(input->IsKeyDown(key::C));
    EXPECT_EQ(devices->keyboardAcquires(), acquires + 1);
    Frame();
    EXPECT_TRUE(input->IsKeyDown(key::C));
}

TEST_F(InputTest, UnacquiredDevicesReadReleasedUntilAcquired) {
    devices->Hold(key::V);
    devices->HoldButton(0);
    input->Unacquire();
    Frame();
    // Two frames, because a lost keyboard would be back by the second. After an explicit
    // Unacquire, Update must leave the devices alone until Acquire is called.
    Frame();
    EXPECT_FALSE(input->IsKeyDown(key::V));
    EXPECT_FALSE(input->IsPadButtonDown(0));
    input->Acquire();
    Frame();
    EXPECT_TRUE(input->IsKeyDown(key::V));
    EXPECT_TRUE(input->IsPadButtonDown(0));
}

TEST_F(InputTest, PadPluggedInLaterIsPickedUpAtTheNextAcquire) {
    padAttached = false;
    Build();
    devices->padAttached = true;
    devices->SetAxes(0, -1000);
    Frame();
    EXPECT_FALSE(input->IsPadUp()); // not before the window is activated again
    input->Acquire();
    Frame();
    EXPECT_TRUE(input->IsPadUp());

    // A pad that disappears reads as released from the next frame on. The Acquire that follows
    // must not bring it back, and leaves it closed.
    devices->padAttached = false; // pulled out
    Frame();
    EXPECT_FALSE(input->IsPadUp());
    input->Acquire();
    Frame();
    EXPECT_FALSE(input->IsPadUp());
    EXPECT_FALSE(devices->padOpen());
}

TEST_F(InputTest, WithoutAnInputSystemEverythingReadsReleased) {
    // Init is held back so that the failure can be set up first. After it has failed, the other
    // calls must still be harmless and report nothing held.
    Build(false);
    devices->startFails = true;
    devices->Hold(key::Z);
    devices->HoldButton(0);
    EXPECT_FALSE(input->Init());
    input->Acquire();
    Frame();
    EXPECT_FALSE(input->IsKeyDown(key::Z));
    EXPECT_FALSE(input->IsPadButtonDown(0));
    EXPECT_FALSE(input->ConfirmPressed());
}

// The input block of the start-up log.
class InitLog : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // The base SetUp has already run Init, so its log output is dropped here.
        ResetLog();
    }
    std::string LogText() const { return dir.Read(kLogFileName); }
};

// A missing keyboard or pad is only noted as FAILED and Init still returns true. Only a failed
// start makes it return false, and then the log stops after its first line.
TEST_F(InitLog, WritesOneLinePerDevice) {
    const struct {
        bool startFails, keyboardFails, pad, result;
        const char* log;
    } cases[] = {
        {false, false, true, true,
         "DirectInput8 初期化開始\n\tキーボード...OK\n\tゲームパッド...OK\n\t初期化完了\n\n"},
        {false, false, false, true,
         "DirectInput8 初期化開始\n\tキーボード...OK\n\tゲームパッド...FAILED\n\t初期化完了\n\n"},
        {false, true, true, true,
         "DirectInput8 初期化開始\n\tキーボード...FAILED\n\tゲームパッド...OK\n\t初期化完了\n\n"},
        {true, false, true, false, "DirectInput8 初期化開始\n"},
    };
    for (const auto& c : cases) {
        ResetLog();
        padAttached = c.pad;
        // Built without Init, so that the faults are in place before the one call that is logged.
        Build(false);
        devices->startFails = c.startFails;
        devices->keyboardFails = c.keyboardFails;
        EXPECT_EQ(input->Init(), c.result);
        // The log is written in Shift-JIS while the table is UTF-8, so the expected text is
        // converted before the bytes are compared.
        EXPECT_EQ(LogText(), platform::Utf8ToShiftJis(c.log));
    }
}

} // namespace
