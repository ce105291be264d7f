/*
 * Checks the input layer from key numbers up to a working pad. The first tests are pure lookups
 * and arithmetic: scancodes to key codes, and raw axis values to the range -1000 to 1000. The
 * later ones drive the SDL devices under the dummy video driver, with a virtual joystick in place
 * of hardware and a callback in place of window focus. The pad test is one long sequence in which
 * each step relies on the state left by the one before.
 */
#include "platform/Backends.hpp"
#include "platform/input/InputDevices.hpp"
#include "platform/input/KeyCodes.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/input/SdlInput.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

using platform::KeyCodeOfScancode;

TEST(KeyCodes, NamedKeysGetTheirDirectInputCodes) {
    // Several pairs differ only by 0x80: left Ctrl 0x1D and right Ctrl 0x9D, slash 0x35 and keypad
    // divide 0xB5. Losing that bit would merge the two keys.
    const struct {
        SDL_Scancode scancode;
        int code;
    } cases[] = {
        {SDL_SCANCODE_UP, 200},        {SDL_SCANCODE_LEFT, 203},      {SDL_SCANCODE_RIGHT, 205},
        {SDL_SCANCODE_DOWN, 208},      {SDL_SCANCODE_RETURN, 28},     {SDL_SCANCODE_KP_ENTER, 0x9C},
        {SDL_SCANCODE_Z, 44},          {SDL_SCANCODE_X, 45},          {SDL_SCANCODE_C, 46},
        {SDL_SCANCODE_V, 47},          {SDL_SCANCODE_P, 25},          {SDL_SCANCODE_ESCAPE, 1},
        {SDL_SCANCODE_LCTRL, 0x1D},    {SDL_SCANCODE_RCTRL, 0x9D},    {SDL_SCANCODE_LALT, 0x38},
        {SDL_SCANCODE_RALT, 0xB8},     {SDL_SCANCODE_KP_DIVIDE, 0xB5}, {SDL_SCANCODE_SLASH, 0x35},
        {SDL_SCANCODE_KP_8, 0x48},     {SDL_SCANCODE_HOME, 0xC7},     {SDL_SCANCODE_F12, 0x58},
        {SDL_SCANCODE_SPACE, 0x39},    {SDL_SCANCODE_1, 0x02},        {SDL_SCANCODE_0, 0x0B},
        {SDL_SCANCODE_INTERNATIONAL3, 0x7D},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyCodeOfScancode(c.scancode), c.code) << SDL_GetScancodeName(c.scancode);
}

TEST(KeyCodes, EveryKeyOfTheKeyboardIsReachable) {
    std::set<int> reached;
    // Unmapped scancodes add 0 to the set, which does no harm because the wanted codes start at 1.
    for (int scancode = 0; scancode < platform::ScancodeTableSize(); ++scancode)
        reached.insert(KeyCodeOfScancode(scancode));
    // The whole main block and numpad (0x54 and 0x55 name no key), F11, F12 and the extended keys.
    std::set<int> wanted{0x56, 0x57, 0x58, 0x9C, 0x9D, 0xB5, 0xB7, 0xB8, 0xC5, 0xC7, 0xC8, 0xC9,
                         0xCB, 0xCD, 0xCF, 0xD0, 0xD1, 0xD2, 0xD3, 0xDB, 0xDC, 0xDD};
    for (int code = 0x01; code <= 0x53; ++code) wanted.insert(code);
    for (int code : wanted) EXPECT_TRUE(reached.count(code)) << "code " << code;
}

TEST(KeyCodes, UnknownScancodesNameNoKey) {
    // -1 and SDL_NUM_SCANCODES lie just outside the valid range on either side, while F24 is a
    // real scancode without a code. All must give 0.
    for (int scancode : {-1, 0, int{SDL_NUM_SCANCODES}, SDL_NUM_SCANCODES + 100, int{SDL_SCANCODE_F24}})
        EXPECT_EQ(KeyCodeOfScancode(scancode), 0) << scancode;
}

TEST(ScaleAxis, CoversTheRangeEndToEnd) {
    // Fractions go to the lower number, not towards zero: -16385 scales to about -500.03 and gives
    // -501, while 16384 scales to about 500.02 and gives 500. Raw values beyond 16 bits are held
    // at the ends.
    const struct {
        int raw;
        int scaled;
    } cases[] = {{-32768, -1000}, {32767, 1000}, {0, 0}, {-1, -1}, {16384, 500}, {16418, 501},
                 {-16384, -500}, {-16385, -501}, {-40000, -1000}, {40000, 1000}};
    for (const auto& c : cases) EXPECT_EQ(platform::ScaleAxis(c.raw), c.scaled) << c.raw;
}

TEST(InputDevices, HeadlessRunsGetTheScriptedDevices) {
    // The tests run with SDL's dummy video driver.
    const auto devices = platform::CreateInputDevices();
    EXPECT_NE(dynamic_cast<platform::ScriptedInput*>(devices.get()), nullptr);
}

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        // A real pad would break the test that expects none at first. GoogleTest still calls
        // TearDown after a skip, so the subsystems started above are shut down again.
        if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real pad is attached";
    }
    void TearDown() override {
        if (virtualPad >= 0) SDL_JoystickDetachVirtual(virtualPad);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
    }
    // -1 means there is nothing to detach. A test that detaches the pad itself must set this back,
    // or TearDown would detach it a second time.
    int virtualPad = -1;
};

TEST_F(SdlInputTest, KeyboardReadsNothingWithoutFocus) {
    // The dummy video driver never gives a window the focus.
    platform::SdlInput devices;
    ASSERT_TRUE(devices.Start());
    ASSERT_TRUE(devices.OpenKeyboard());
    platform::KeyboardState state{};
    EXPECT_EQ(devices.ReadKeyboard(state), platform::ReadResult::InputLost);
    EXPECT_EQ(state, platform::KeyboardState{});
}

TEST_F(SdlInputTest, PadPluggedInLaterIsReadAfterAcquire) {
    bool focused = true;
    // The callback reads the variable by reference, so the test can take the focus away and give
    // it back while the devices run.
    platform::SdlInput devices([&] { return focused; });
    ASSERT_TRUE(devices.Start());
    EXPECT_FALSE(devices.OpenPad());

    // Four axes and 40 buttons are more than is read, so the surplus can show that it is ignored.
    virtualPad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 4, 40, 1);
    ASSERT_GE(virtualPad, 0) << SDL_GetError();
    ASSERT_TRUE(devices.AcquirePad());
    // SDL finds a joystick by instance ID only once it is open, so a non-null result also shows
    // that AcquirePad opened it.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(virtualPad));
    ASSERT_NE(pad, nullptr);
    SDL_JoystickSetVirtualAxis(pad, 0, 32767);
    SDL_JoystickSetVirtualAxis(pad, 1, -32768);
    SDL_JoystickSetVirtualAxis(pad, 2, 32767); // not read
    SDL_JoystickSetVirtualButton(pad, 31, 1);
    SDL_JoystickSetVirtualButton(pad, 35, 1); // beyond the 32 buttons read

    platform::PadState state;
    ASSERT_EQ(devices.ReadPad(state), platform::ReadResult::Ok);
    EXPECT_EQ(state.x, 1000);
    EXPECT_EQ(state.y, -1000);
    EXPECT_EQ(state.buttons[31], 0x80);
    EXPECT_EQ(state.buttons[0], 0);

    focused = false;
    platform::PadState background;
    // The axes are still at full deflection here, yet without focus the state must stay at zero.
    EXPECT_EQ(devices.ReadPad(background), platform::ReadResult::InputLost);
    EXPECT_EQ(background.x, 0);
    focused = true;

    devices.UnacquirePad();
    EXPECT_EQ(devices.ReadPad(background), platform::ReadResult::NotAcquired);
    EXPECT_TRUE(devices.AcquirePad());

    SDL_JoystickDetachVirtual(virtualPad);
    virtualPad = -1;
    // The loss is reported as InputLost once; after the failed acquire the pad counts as not
    // acquired.
    EXPECT_EQ(devices.ReadPad(background), platform::ReadResult::InputLost);
    EXPECT_FALSE(devices.AcquirePad());
    EXPECT_EQ(devices.ReadPad(background), platform::ReadResult::NotAcquired);
}
