// The gamepads through SDL's own virtual joystick, with no device and no
// window: plugged in and out while the game runs, buttons as the game's pad
// buttons, and the left stick as the pad's directions with a dead zone.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/sdl_gamepads.h"

namespace velune {
namespace {

// A fixture that feeds SdlGamepads from one virtual SDL joystick. attach plugs the joystick in and
// pumps SDL's queue, so pads learns of the device and opens it; press and stick then change the
// joystick's state, pump again and return the button codes that came out. attach must have
// succeeded before press or stick, since both act on joystick_. Every pump drains the queue, so a
// result holds just what followed the latest change.
class VirtualGamepad : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
    // Unplugging comes first, while the subsystem still runs, so pads still receives the removal.
    // After a test that has already detached, the call does nothing.
    void TearDown() override {
        detach();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // Plugs in one virtual gamepad, as SDL lays one out.
    void attach() {
        // The axis and button counts cover SDL's whole controller layout, so a controller enum
        // value serves directly as the joystick's own index. The last 0 means no hats: the D-pad
        // is made of buttons here.
        const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                     SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        // Stored before the checks that follow, so TearDown still unplugs the device if one of
        // them fails.
        device_ = device;
        pump();
        // SDL finds a joystick by instance id only once it is open. The fixture never opens it, so
        // a non-null result proves that pads did so during the pump.
        joystick_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_NE(joystick_, nullptr) << "the gamepad was not opened when it was plugged in";
    }
    void detach() {
        if (device_ >= 0) {
            SDL_JoystickDetachVirtual(device_);
            device_ = -1;
            joystick_ = nullptr;
            // Hands the removal to pads, which is what brings open_count back to 0.
            pump();
        }
    }

    // Every event SDL has for the gamepads, as the game's.
    std::vector<InputEvent> pump() {
        // A virtual button or axis that was set becomes an event at the next update, so this must
        // run before the queue is polled.
        SDL_JoystickUpdate();
        std::vector<InputEvent> found;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            for (const InputEvent& translated : pads.translate(event)) {
                found.push_back(translated);
            }
        }
        return found;
    }
    // Joins the codes from the press and from the release. A result of one code therefore means
    // that going down gave it once and coming up gave none.
    std::vector<int> press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED);
        std::vector<int> buttons = pad_buttons_of(pump());
        SDL_JoystickSetVirtualButton(joystick_, button, SDL_RELEASED);
        for (int released : pad_buttons_of(pump())) {
            buttons.push_back(released);
        }
        return buttons;
    }
    // The axis keeps its value until the next call, so successive calls form one continuous
    // movement.
    std::vector<int> stick(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
        return pad_buttons_of(pump());
    }
    static std::vector<int> pad_buttons_of(const std::vector<InputEvent>& events) {
        std::vector<int> buttons;
        for (const InputEvent& event : events) {
            // A non-fatal check, because ASSERT cannot be used in a function that returns a value.
            EXPECT_EQ(event.kind, InputEvent::Kind::pad_button);
            buttons.push_back(event.key);
        }
        return buttons;
    }

    SdlGamepads pads;
    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(VirtualGamepad, ComesAndGoesWhileTheGameRuns) {
    EXPECT_EQ(pads.open_count(), 0);
    attach();
    EXPECT_EQ(pads.open_count(), 1);
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_A), std::vector<int>{pad_buttons::a});
    detach();
    EXPECT_EQ(pads.open_count(), 0);
    attach();  // plugged in again
    EXPECT_EQ(pads.open_count(), 1);
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_A), std::vector<int>{pad_buttons::a});
}

TEST_F(VirtualGamepad, ButtonsGoDownOnceEachAsTheGamesPadButtons) {
    attach();
    const struct {
        SDL_GameControllerButton button;
        std::vector<int> expected;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, {pad_buttons::a}},
        {SDL_CONTROLLER_BUTTON_B, {pad_buttons::b}},
        {SDL_CONTROLLER_BUTTON_X, {pad_buttons::x}},
        {SDL_CONTROLLER_BUTTON_Y, {pad_buttons::y}},
        {SDL_CONTROLLER_BUTTON_START, {pad_buttons::start}},
        {SDL_CONTROLLER_BUTTON_BACK, {pad_buttons::back}},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {pad_buttons::up}},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {pad_buttons::down}},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {pad_buttons::left}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {pad_buttons::right}},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {pad_buttons::right_shoulder}},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {pad_buttons::left_shoulder}},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, {}},  // no meaning in the game
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
        EXPECT_EQ(press(c.button), c.expected);
    }
}

TEST_F(VirtualGamepad, TheLeftStickStepsOncePerPushPastItsDeadZone) {
    attach();
    // This value lies outside the dead zone and still gives nothing, so a push has to go further
    // than that to count.
    EXPECT_TRUE(stick(SDL_CONTROLLER_AXIS_LEFTY, SdlGamepads::stick_dead_zone + 100).empty());  // a drift
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTY, 30000), std::vector<int>{pad_buttons::down});
    EXPECT_TRUE(stick(SDL_CONTROLLER_AXIS_LEFTY, 32767).empty());  // held: no repeat
    EXPECT_TRUE(
        stick(SDL_CONTROLLER_AXIS_LEFTY, SdlGamepads::stick_dead_zone + 100).empty());  // not yet back
    // The stick has not been back inside the dead zone since the first push, so this is still the
    // same push.
    EXPECT_TRUE(stick(SDL_CONTROLLER_AXIS_LEFTY, 30000).empty());
    EXPECT_TRUE(stick(SDL_CONTROLLER_AXIS_LEFTY, 0).empty());  // back in the middle
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTY, 30000), std::vector<int>{pad_buttons::down});
    // No middle position is seen between 30000 and -30000, yet the opposite direction counts as a
    // new push.
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTY, -30000),
              std::vector<int>{pad_buttons::up});  // straight across
    // The vertical axis is still at -30000. Only left comes out, so the two axes are tracked
    // apart.
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTX, -20000), std::vector<int>{pad_buttons::left});
    EXPECT_TRUE(stick(SDL_CONTROLLER_AXIS_LEFTX, 0).empty());
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTX, 20000), std::vector<int>{pad_buttons::right});
    EXPECT_TRUE(stick(SDL_CONTROLLER_AXIS_RIGHTX, 30000).empty());  // the right stick moves nothing
}

}  // namespace
}  // namespace velune
