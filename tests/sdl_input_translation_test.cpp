// SDL's events as the game sees them: the key codes, the pointer through the
// letterbox (on ordinary and high-density windows), touches counted once, a
// finger mapped once after a frame is drawn, and held keys marked as repeats.
// The window's own keys never reach the game.
#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"
#include "headless_game.h"
#include "platform/sdl/room_placement.h"
#include "platform/sdl/sdl_font_book.h"
#include "platform/sdl/sdl_frame_renderer.h"
#include "platform/sdl/sdl_input_translation.h"
#include "platform/sdl/sdl_libraries.h"

namespace velune {
namespace {

// A row pairs the key SDL reports with the number the game must get for it. PrintTo below shows
// the number, not the SDL key, so rows need different codes to be told apart.
struct KeyCase {
    SDL_Keycode key;
    int code;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << "code " << c.code;
}

class VirtualKeyCode : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyCode, IsTheGamesCodeForTheKey) {
    EXPECT_EQ(virtual_key_code(GetParam().key), GetParam().code);
}

// Letters come from SDL as lower-case characters but the game's codes are the upper-case ones:
// SDLK_z is 122 and must give 90, which is 32 less. Digits keep their character value, so SDLK_0
// gives 48. SDL's values for Right and Page Down are not characters at all, so no arithmetic on
// characters would give 39 and 34.
INSTANTIATE_TEST_SUITE_P(Keys, VirtualKeyCode,
                         ::testing::Values(KeyCase{SDLK_z, 90}, KeyCase{SDLK_x, 88}, KeyCase{SDLK_a, 65},
                                           KeyCase{SDLK_0, 48}, KeyCase{SDLK_1, 49}, KeyCase{SDLK_7, 55},
                                           KeyCase{SDLK_9, 57}, KeyCase{SDLK_ESCAPE, 27},
                                           KeyCase{SDLK_BACKSPACE, 8}, KeyCase{SDLK_RETURN, 13},
                                           KeyCase{SDLK_SPACE, 32}, KeyCase{SDLK_RIGHT, 39},
                                           KeyCase{SDLK_PAGEDOWN, 34}),
                         testing::NamedAsPrinted{});

// A key the game has no code for must give a result that tests as false, so a caller can tell it
// from a real code.
TEST(VirtualKeyCode, KeysWithoutACodeGiveNothing) {
    EXPECT_FALSE(virtual_key_code(SDLK_LSHIFT));
    EXPECT_FALSE(virtual_key_code(SDLK_CAPSLOCK));
}

// Builds the event SDL would send for a key. The event is zeroed first, so whatever is not set
// here reads as zero rather than as leftover memory. By default it is a first press with no
// modifier held.
SDL_Event key_down(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// Window size in points, then output size in pixels. Both equal the room's 800 x 480, so the scale
// is 1 with no bars, and a mouse position passes through unchanged.
const WindowMetrics plain_window{800, 480, 800, 480};

TEST(TranslateEvent, AKeyGoesDownWithItsCodeAndAHeldKeyIsARepeat) {
    // The event carries SDL's own repeat flag and the translation passes it on. The two calls
    // share no state, so the second press is a repeat because its event says so, not because the
    // key was seen before.
    const auto first = translate_event(key_down(SDLK_SPACE), plain_window);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind, InputEvent::Kind::key_down);
    EXPECT_EQ(first->key, keys::space);
    EXPECT_FALSE(first->repeat);
    const auto held = translate_event(key_down(SDLK_SPACE, KMOD_NONE, true), plain_window);
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->repeat);
}

TEST(TranslateEvent, FullScreenKeysStayWithTheWindow) {
    EXPECT_FALSE(translate_event(key_down(SDLK_F11), plain_window));
    EXPECT_FALSE(translate_event(key_down(SDLK_RETURN, KMOD_LALT), plain_window));
    EXPECT_FALSE(translate_event(key_down(SDLK_RETURN, KMOD_RALT), plain_window));
    // Return is withheld for the Alt held with it, not for the key itself. Without this check, a
    // translation that swallowed Return altogether would pass the lines above.
    const auto plain_return = translate_event(key_down(SDLK_RETURN), plain_window);
    ASSERT_TRUE(plain_return);
    EXPECT_EQ(plain_return->key, keys::return_key);
}

// The position is in window points, not pixels. A which of 0 stands for an ordinary mouse;
// SDL_TOUCH_MOUSEID marks an event SDL made from a touch. The click count stays 0 unless a test
// sets it.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Unlike a mouse position, x and y are fractions of the window from 0 to 1: 0.5 across an 800
// point window is point 400. The touch id and timestamp stay 0 unless a test sets them.
SDL_Event finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// The event goes in with the window's metrics, and the expected kind and room position come out.
// The room position can lie outside the room, as it does for a press in a bar.
struct PointerCase {
    const char* name;
    WindowMetrics metrics;
    SDL_Event event;
    InputEvent::Kind kind;
    double room_x;
    double room_y;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const PointerCase& c, std::ostream* out) {
    *out << c.name;
}

class PointerThroughTheLetterbox : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerThroughTheLetterbox, LandsOnItsRoomPixel) {
    const PointerCase& c = GetParam();
    const auto input = translate_event(c.event, c.metrics);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->kind, c.kind);
    // The tolerance can be this tight because the finger cases use 0.5 and 0.25, which a float
    // holds exactly. A fraction such as 0.1 would bring in a rounding error far larger than 1e-9.
    EXPECT_NEAR(input->x, c.room_x, 1e-9);
    EXPECT_NEAR(input->y, c.room_y, 1e-9);
    // The help shows what a finger does to a player who touches.
    EXPECT_EQ(input->by_touch, c.event.type == SDL_FINGERDOWN || c.event.type == SDL_FINGERUP);
}

// Mouse points are first turned into pixels, then the bar is taken off and the rest divided by the
// scale. On the high-density window, 370 points are 740 pixels, and at scale 2 that is room x 370.
// For the finger in the letterbox, 0.5 of 1000 is 500, less the bar of 100 is 400. A press in a
// bar is not clamped to the room: 50 less 100 gives -50.
INSTANTIATE_TEST_SUITE_P(
    Pointer, PointerThroughTheLetterbox,
    ::testing::Values(PointerCase{"PressInAPlainWindow", plain_window,
                                  mouse_button(SDL_MOUSEBUTTONDOWN, 370, 200), InputEvent::Kind::press, 370,
                                  200},
                      PointerCase{"ReleaseInADoubleWindow",
                                  {1600, 960, 1600, 960},
                                  mouse_button(SDL_MOUSEBUTTONUP, 740, 400),
                                  InputEvent::Kind::release,
                                  370,
                                  200},
                      // 1000 x 480: the room is 800 wide at scale 1, with bars of 100 on each side.
                      PointerCase{"PressBesideBars",
                                  {1000, 480, 1000, 480},
                                  mouse_button(SDL_MOUSEBUTTONDOWN, 100, 0),
                                  InputEvent::Kind::press,
                                  0,
                                  0},
                      PointerCase{"PressInTheLeftBar",
                                  {1000, 480, 1000, 480},
                                  mouse_button(SDL_MOUSEBUTTONDOWN, 50, 240),
                                  InputEvent::Kind::press,
                                  -50,
                                  240},
                      // 800 x 800: scale 1, bars of 160 above and below.
                      PointerCase{"PressUnderATopBar",
                                  {800, 800, 800, 800},
                                  mouse_button(SDL_MOUSEBUTTONDOWN, 400, 400),
                                  InputEvent::Kind::press,
                                  400,
                                  240},
                      // A high-density window: 800 x 480 points, 1600 x 960 pixels.
                      PointerCase{"PressOnAHighDensityWindow",
                                  {800, 480, 1600, 960},
                                  mouse_button(SDL_MOUSEBUTTONDOWN, 370, 200),
                                  InputEvent::Kind::press,
                                  370,
                                  200},
                      PointerCase{"FingerDown",
                                  {1600, 960, 1600, 960},
                                  finger(SDL_FINGERDOWN, 0.5f, 0.25f),
                                  InputEvent::Kind::press,
                                  400,
                                  120},
                      PointerCase{"FingerUpInALetterbox",
                                  {1000, 480, 1000, 480},
                                  finger(SDL_FINGERUP, 0.5f, 0.5f),
                                  InputEvent::Kind::release,
                                  400,
                                  240}),
    [](const ::testing::TestParamInfo<PointerCase>& test_case) { return std::string(test_case.param.name); });

// SDL can send a mouse event beside the finger event for the same touch. If both came through, one
// touch would press and release twice.
TEST(TranslateEvent, MouseEventsMadeUpFromATouchAreDropped) {
    EXPECT_FALSE(translate_event(
        mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), plain_window));
    EXPECT_FALSE(translate_event(mouse_button(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                                 plain_window));
}

// SDL counts a button's clicks; a finger's taps are counted by the same
// rule: within half a second and 32 points of the tap before.
TEST(TranslateEvent, TheSecondClickOrTapOfADoubleIsMarked) {
    SDL_Event click = mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, 0);
    click.button.clicks = 1;
    EXPECT_FALSE(translate_event(click, plain_window)->second_of_double);
    click.button.clicks = 2;
    EXPECT_TRUE(translate_event(click, plain_window)->second_of_double);
    // A third click is marked too, so the rule is a count of two or more, not exactly two.
    click.button.clicks = 3;
    EXPECT_TRUE(translate_event(click, plain_window)->second_of_double);

    // Remembers the tap before between calls. The same object must be passed for all the taps of a
    // sequence, since the translation compares each new tap with what it holds.
    FingerTaps taps;
    const auto tap = [&](Uint32 time, float x, float y) {
        SDL_Event down = finger(SDL_FINGERDOWN, x, y);
        down.tfinger.timestamp = time;
        return translate_event(down, plain_window, &taps)->second_of_double;
    };
    EXPECT_FALSE(tap(1000, 0.5f, 0.5f));
    // 300 ms after the first tap, and 0.02 of 800 is 16 points away: inside both limits.
    EXPECT_TRUE(tap(1300, 0.52f, 0.5f)) << "soon and near";
    // 400 ms after the second tap but 700 ms after the first, so the time is measured from the
    // latest tap and not from the start of the run.
    EXPECT_TRUE(tap(1700, 0.52f, 0.5f)) << "a third, as soon after the second";
    // 600 ms after the tap before, past the half second, though the place is the same.
    EXPECT_FALSE(tap(2300, 0.52f, 0.5f)) << "too late";
    // Only 100 ms later, but 0.08 of 800 is 64 points, past the limit of 32. A tap that fails
    // still becomes the one the next is measured from, which the tap at 2500 relies on.
    EXPECT_FALSE(tap(2400, 0.6f, 0.5f)) << "too far: 64 points";
    SDL_Event up = finger(SDL_FINGERUP, 0.6f, 0.5f);
    up.tfinger.timestamp = 2450;
    EXPECT_FALSE(translate_event(up, plain_window, &taps)->second_of_double);
    EXPECT_TRUE(tap(2500, 0.6f, 0.5f)) << "a lift between the taps counts for nothing";
    // Without a FingerTaps to remember earlier taps, a finger press is never the second of a
    // double, even at the same place.
    EXPECT_FALSE(translate_event(finger(SDL_FINGERDOWN, 0.6f, 0.5f), plain_window)->second_of_double)
        << "no taps counted";
}

TEST(TranslateEvent, TheMouseMovingMovesThePointerAndATouchMovesNone) {
    SDL_Event moved{};
    moved.type = SDL_MOUSEMOTION;
    moved.motion.x = 800;
    moved.motion.y = 240;
    // The window is at scale 2 without bars, so 800 and 240 halve to exactly 400 and 120, and
    // plain equality is enough below.
    const auto pointer = translate_event(moved, {1600, 960, 1600, 960});
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->kind, InputEvent::Kind::motion);
    EXPECT_EQ(pointer->x, 400);
    EXPECT_EQ(pointer->y, 120);
    EXPECT_FALSE(pointer->by_touch);
    moved.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(translate_event(moved, plain_window));
    // The motion SDL makes up from a touch is dropped, but the finger's own motion does come
    // through. It carries by_touch, which is how its receiver can tell it from a mouse.
    SDL_Event dragged = finger(SDL_FINGERMOTION, 0.5f, 0.5f);
    const auto finger_moved = translate_event(dragged, plain_window);
    ASSERT_TRUE(finger_moved);
    EXPECT_TRUE(finger_moved->by_touch);

    // SDL's leave event carries no pointer position. It becomes a motion to a negative x, left of
    // the room's edge at 0, so the pointer does not stay at the last place it was seen.
    SDL_Event left{};
    left.type = SDL_WINDOWEVENT;
    left.window.event = SDL_WINDOWEVENT_LEAVE;
    const auto gone = translate_event(left, plain_window);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->kind, InputEvent::Kind::motion);
    EXPECT_LT(gone->x, 0);
}

// Up is away from the player whichever way the desktop scrolls: a wheel set
// to scroll naturally reports its notches turned over, and says so.
TEST(TranslateEvent, AFlippedWheelTurnsUpAsAPlainOneDoes) {
    for (const Uint32 direction : {Uint32{SDL_MOUSEWHEEL_NORMAL}, Uint32{SDL_MOUSEWHEEL_FLIPPED}}) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.direction = direction;
        // The flipped wheel reports the same turn with its sign reversed, so the translation must
        // negate it: -2 becomes 2, while the plain wheel's 2 is kept.
        wheel.wheel.y = direction == SDL_MOUSEWHEEL_FLIPPED ? -2 : 2;
        const auto turned = translate_event(wheel, plain_window);
        ASSERT_TRUE(turned) << direction;
        EXPECT_EQ(turned->kind, InputEvent::Kind::wheel);
        EXPECT_EQ(turned->wheel_y, 2) << "two notches up, whatever the setting";
    }
}

// SDL reports the same key for both, so the modifier alone turns Tab into the separate back_tab
// key.
TEST(TranslateEvent, TabWithShiftIsTheBackwardTab) {
    EXPECT_EQ(translate_event(key_down(SDLK_TAB), plain_window)->key, keys::tab);
    EXPECT_EQ(translate_event(key_down(SDLK_TAB, KMOD_LSHIFT), plain_window)->key, keys::back_tab);
}

// The reverse of the case above: SDL can also make finger events from a mouse, marked with
// SDL_MOUSE_TOUCHID. The mouse event already tells of that press, so letting both through would
// count it twice.
TEST(TranslateEvent, FingersMadeUpFromTheMouseAreDropped) {
    SDL_Event made_up = finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    made_up.tfinger.touchId = SDL_MOUSE_TOUCHID;
    EXPECT_FALSE(translate_event(made_up, plain_window));
    made_up.tfinger.touchId = 1;
    EXPECT_TRUE(translate_event(made_up, plain_window));
}

TEST(TranslateEvent, OnlyTheLeftButtonPressesAndTheRightAndMiddleOnesAreKeys) {
    EXPECT_FALSE(translate_event(mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_X1), plain_window));
    // These buttons arrive as keys going down and up, not as press and release, so code that
    // handles presses sees the left button alone. An extra button such as X1 gives nothing.
    for (const auto& [button, key] : {std::pair{SDL_BUTTON_MIDDLE, keys::middle_button},
                                      std::pair{SDL_BUTTON_RIGHT, keys::right_button}}) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            const auto event = translate_event(mouse_button(type, 10, 10, button), plain_window);
            ASSERT_TRUE(event);
            EXPECT_EQ(event->kind,
                      type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::key_down : InputEvent::Kind::key_up);
            EXPECT_EQ(event->key, key);
        }
        // A button SDL made up from a touch is dropped with the rest.
        EXPECT_FALSE(translate_event(mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10, button, SDL_TOUCH_MOUSEID),
                                     plain_window));
    }
}

// All in output pixels but the scale. left and top are the thickness of one bar; width and height
// are the room's size as drawn, without the bars.
struct PlacementCase {
    int output_width;
    int output_height;
    double scale;
    int left;
    int top;
    int width;
    int height;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.output_width << " x " << c.output_height;
}

class Letterbox : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Letterbox, KeepsTheRoomsShapeCentred) {
    const PlacementCase& c = GetParam();
    const RoomPlacement placement = RoomPlacement::letterboxed(c.output_width, c.output_height);
    EXPECT_DOUBLE_EQ(placement.scale, c.scale);
    EXPECT_EQ(placement.left, c.left);
    EXPECT_EQ(placement.top, c.top);
    EXPECT_EQ(placement.width, c.width);
    EXPECT_EQ(placement.height, c.height);
}

// The scale is the smaller of width / 800 and height / 480, and what is left over is split evenly.
// For 1920 x 1080 that is the smaller of 2.4 and 2.25: the room is 1800 wide, and half the
// remaining 120 gives left 60. The scale need not be whole and can fall below 1: 400 x 400 gives
// 0.5, a room 240 high and bars of 80.
INSTANTIATE_TEST_SUITE_P(Sizes, Letterbox,
                         ::testing::Values(PlacementCase{800, 480, 1, 0, 0, 800, 480},
                                           PlacementCase{1600, 960, 2, 0, 0, 1600, 960},
                                           PlacementCase{1920, 1080, 2.25, 60, 0, 1800, 1080},
                                           PlacementCase{1000, 480, 1, 100, 0, 800, 480},
                                           PlacementCase{400, 400, 0.5, 0, 80, 400, 240}),
                         testing::NamedAsPrinted{});

struct ScreenShape {
    const char* name;
    int width;
    int height;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const ScreenShape& c, std::ostream* out) {
    *out << c.name;
}

class AFingerAfterAFrame : public ::testing::TestWithParam<ScreenShape> {};

// SDL moves a finger's position into the renderer's viewport as the finger
// arrives; drawing a frame must leave that viewport on the whole output, or
// a finger is moved into the room twice (on an upright phone the menu
// answered in a band of 30 pixels). The bars here hold nothing to draw.
TEST_P(AFingerAfterAFrame, LandsWhereItTouchesTheRoom) {
    // The dummy driver needs no display. It must be chosen before SDL's video starts, as SDL reads
    // it then.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    const auto libraries = SdlLibraries::start(SDL_INIT_VIDEO | SDL_INIT_EVENTS, error);
    ASSERT_TRUE(libraries) << error;
    const ScreenShape& shape = GetParam();
    SDL_Window* window = SDL_CreateWindow("fingers", 0, 0, shape.width, shape.height, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* sdl_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdl_renderer, nullptr) << SDL_GetError();
    const WindowMetrics metrics{shape.width, shape.height, shape.width, shape.height,
                                control_bar_thickness(finger_pixels(1, plain_screen_dots_per_inch))};
    // The thickness given here is the one held in the metrics. The frame is drawn with this
    // placement while translate_event works from the metrics, so the two must agree or the
    // positions below would not match.
    const RoomPlacement placement =
        RoomPlacement::letterboxed(shape.width, shape.height, metrics.bar_thickness);
    {
        // The inner block destroys the frame renderer, then the fonts it was given, before
        // SDL_DestroyRenderer runs. Without the block they would outlive the SDL renderer passed
        // to them.
        FontBook fonts(testing::real_catalogue());
        FrameRenderer renderer(sdl_renderer, testing::real_catalogue(), fonts);
        DisplayList frame;
        frame.rectangle(0, 0, 799, 479, colours::black, false);
        renderer.render(frame.commands(), placement);
        // Making the window can queue events of its own; they are cleared so that the touches
        // below start from an empty queue.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The room's corners and its middle, where the finger touches it.
        for (const auto& [room_x, room_y] :
             {std::pair{4.0, 4.0}, std::pair{796.0, 476.0}, std::pair{400.0, 240.0}}) {
            // The round trip starts from the room: the placement turns a room position into an
            // output pixel, and dividing by the window's size gives the fraction SDL uses for
            // fingers. Translating the event must lead back to the same room position.
            SDL_Event touched =
                finger(SDL_FINGERDOWN, static_cast<float>(placement.output_x(room_x) / shape.width),
                       static_cast<float>(placement.output_y(room_y) / shape.height));
            // Any id but SDL_MOUSE_TOUCHID will do; with that one the touch would be dropped as
            // made up from the mouse.
            touched.tfinger.touchId = 1;
            ASSERT_EQ(SDL_PushEvent(&touched), 1) << SDL_GetError();
            // SDL's watchers see an event as it is pushed.
            SDL_Event arrived{};
            // The event is taken back from the queue, with any change the watchers made to it.
            // Asking for finger presses alone keeps other queued events from being picked up
            // instead.
            ASSERT_EQ(SDL_PeepEvents(&arrived, 1, SDL_GETEVENT, SDL_FINGERDOWN, SDL_FINGERDOWN), 1);
            const auto input = translate_event(arrived, metrics);
            ASSERT_TRUE(input);
            // The margin of 0.01 allows for the fractions having been rounded to float. Each
            // message names the other coordinate, since the failing one is printed anyway.
            EXPECT_NEAR(input->x, room_x, 0.01) << "at room y " << room_y;
            EXPECT_NEAR(input->y, room_y, 0.01) << "at room x " << room_x;
        }
    }
    // The renderer draws into the window, so it goes first.
    SDL_DestroyRenderer(sdl_renderer);
    SDL_DestroyWindow(window);
}

// The room's shape is 5 to 3. The sideways phone is the one screen wider than that, which by shape
// alone leaves bars at the sides; the other three leave them above and below, so both directions
// are tried.
INSTANTIATE_TEST_SUITE_P(Screens, AFingerAfterAFrame,
                         ::testing::Values(ScreenShape{"upright_phone", 390, 844},
                                           ScreenShape{"sideways_phone", 844, 390},
                                           ScreenShape{"upright_tablet", 820, 1180},
                                           ScreenShape{"sideways_tablet", 1180, 820}),
                         testing::NamedAsPrinted{});

struct DesktopCase {
    int width;
    int height;
    int multiple;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const DesktopCase& c, std::ostream* out) {
    *out << c.width << " x " << c.height;
}

class OpeningSize : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(OpeningSize, IsTheLargestWholeMultipleThatFitsComfortably) {
    EXPECT_EQ(comfortable_room_multiple(GetParam().width, GetParam().height), GetParam().multiple);
}

// A multiple must leave some space over: 1600 x 960 would hold the doubled room exactly, yet gives
// 1. In the same way three times 480 fills all 1440 lines of 2560 x 1440, so that gives 2. On 3840
// x 2160, four times is 3200 x 1920 and fits. The result never drops below 1, even on 640 x 400,
// which is smaller than the room.
INSTANTIATE_TEST_SUITE_P(Desktops, OpeningSize,
                         ::testing::Values(DesktopCase{1920, 1080, 2}, DesktopCase{1366, 768, 1},
                                           DesktopCase{2560, 1440, 2}, DesktopCase{3840, 2160, 4},
                                           DesktopCase{1600, 960, 1}, DesktopCase{640, 400, 1}),
                         testing::NamedAsPrinted{});

}  // namespace
}  // namespace velune
