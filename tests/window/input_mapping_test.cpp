// The window's events as the engine's input: keys and controllers onto the
// axes and buttons, and the mouse as touch 0. Pure, no display.
#include <gtest/gtest.h>

#include "platform/render/input_mapping.hpp"

namespace velkaro::window_test {
namespace {

using render::InputEvent;
using render::InputEventKind;

// Sends handmade events through a render::InputMapper and asks the resulting InputState what a
// game would ask: axes, named buttons, keys, pad buttons and touches. Small builders make the
// events, and Mapping::frame passes a batch of them on as one frame. Mapper and state both last
// through a test, so a key, button or stick stays as it was until a later event changes it or its
// controller is removed. Several tests rely on that memory between frames, and the table tests
// release what they pressed before the next case.
InputEvent key(InputEventKind kind, const char* name, bool repeat = false) {
    InputEvent e;
    e.kind = kind;
    e.name = name;
    e.repeat = repeat;
    return e;
}
InputEvent down(const char* name) { return key(InputEventKind::key_down, name); }
InputEvent up(const char* name) { return key(InputEventKind::key_up, name); }

// Controller 1 is the default, so a test names a number only when it needs a second pad.
InputEvent pad_button(bool pressed, const char* name, int controller = 1) {
    InputEvent e = key(pressed ? InputEventKind::controller_button_down : InputEventKind::controller_button_up, name);
    e.controller = controller;
    return e;
}

// Stick values run from -1 to 1 with up negative on "lefty", and triggers from 0 to 1. The value
// is handed over raw, so dead zone and sign are left to the mapper under test.
InputEvent pad_axis(const char* name, float value, int controller = 1) {
    InputEvent e = key(InputEventKind::controller_axis, name);
    e.controller = controller;
    e.value = value;
    return e;
}

// Positions are window pixels counted from the top. Button 0 is the primary one, and 1 is the
// right one.
InputEvent mouse(InputEventKind kind, glm::vec2 at, int button = 0) {
    InputEvent e;
    e.kind = kind;
    e.position = at;
    e.button = button;
    return e;
}

class Mapping : public ::testing::Test {
protected:
    render::InputMapper mapper;
    InputState state;
    // One frame: the engine forgets last frame's presses, then the events come in.
    void frame(std::vector<InputEvent> events) {
        state.end_frame();
        // The last argument is the window height, from which y is turned over: 700 from the top
        // becomes 720 - 700 = 20 from the bottom. Calling end_frame() after the update instead
        // would wipe the presses before a test could see them.
        mapper.update(state, events, 720.f);
    }
};

TEST_F(Mapping, KeysDriveTheAxes) {
    struct Case {
        std::vector<const char*> held;
        float horizontal, vertical;
    };
    // Opposite directions cancel to 0, also when one comes from a letter and the other from an
    // arrow, as with W and Down.
    const Case cases[] = {
        {{}, 0, 0},     {{"Right"}, 1, 0},         {{"A"}, -1, 0},        {{"Up", "Left"}, -1, 1},
        {{"S"}, 0, -1}, {{"Left", "Right"}, 0, 0}, {{"W", "Down"}, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<InputEvent> press, release;
        for (const char* k : c.held) {
            press.push_back(down(k));
            release.push_back(up(k));
        }
        frame(press);
        EXPECT_FLOAT_EQ(state.get_axis("Horizontal"), c.horizontal) << c.held.size();
        EXPECT_FLOAT_EQ(state.get_axis("Vertical"), c.vertical) << c.held.size();
        // The release is needed for the next case as well as for the checks below, since the
        // mapper still counts these keys as held.
        frame(release);
        EXPECT_FLOAT_EQ(state.get_axis("Horizontal"), 0.f);
        EXPECT_FLOAT_EQ(state.get_axis("Vertical"), 0.f);
    }
}

TEST_F(Mapping, KeysGiveTheirButtonsAndNames) {
    struct Case {
        const char* key;
        const char* key_name;
        const char* button;
    };
    // The first column is the name as the event carries it, and the second the lower-case name the
    // state is asked for.
    const Case cases[] = {
        {"Space", "space", "Jump"},
        {"Left Shift", "left shift", "Fire2"},
        {"Right Shift", "right shift", "Fire2"},
        {"Left Ctrl", "left ctrl", "Fire1"},
        {"Escape", "escape", "Cancel"},
    };
    for (const Case& c : cases) {
        frame({down(c.key)});
        EXPECT_TRUE(state.get_key_down(c.key_name)) << c.key;
        EXPECT_TRUE(state.get_key(c.key_name)) << c.key;
        EXPECT_TRUE(state.get_button_down(c.button)) << c.key;
        // A repeated key_down arrives while the key is still held. The press flag went with the
        // last frame and must not come back, but the button has to stay held.
        frame({key(InputEventKind::key_down, c.key, true)});
        EXPECT_FALSE(state.get_key_down(c.key_name)) << "a repeat is not a new press: " << c.key;
        EXPECT_TRUE(state.get_button(c.button)) << c.key;
        frame({up(c.key)});
        EXPECT_FALSE(state.get_key(c.key_name)) << c.key;
        EXPECT_TRUE(state.get_button_up(c.button)) << c.key;
        EXPECT_FALSE(state.get_button(c.button)) << c.key;
    }
}

// Fire2 has two holders here, the key and the pad's X. Letting go of the first must report
// nothing, and the release shows once, when the second lets go.
TEST_F(Mapping, ButtonHeldBySeveralSourcesStaysUntilTheLastLetsGo) {
    frame({down("Left Shift"), pad_button(true, "x")});
    frame({up("Left Shift")});
    EXPECT_TRUE(state.get_button("Fire2"));
    EXPECT_FALSE(state.get_button_up("Fire2"));
    frame({pad_button(false, "x")});
    EXPECT_FALSE(state.get_button("Fire2"));
    EXPECT_TRUE(state.get_button_up("Fire2"));
}

TEST_F(Mapping, ControllerSticksTriggersAndPadShareTheAxes) {
    frame({pad_axis("leftx", -1.f), pad_axis("lefty", -1.f)});  // full left, pushed up
    EXPECT_FLOAT_EQ(state.get_axis("Horizontal"), -1.f);
    EXPECT_FLOAT_EQ(state.get_axis("Vertical"), 1.f);

    // A stick or trigger keeps its last value until a new event comes, so "lefty" is set back to 0
    // here; otherwise the stick would still be pushing Vertical along with the trigger.
    frame({pad_axis("leftx", 0.1f), pad_axis("lefty", 0.f), pad_axis("righttrigger", 0.75f)});
    EXPECT_FLOAT_EQ(state.get_axis("Horizontal"), 0.f) << "inside the dead zone";
    EXPECT_FLOAT_EQ(state.get_axis("Vertical"), 0.75f) << "the right trigger drives forward";

    // "leftx" still stands at 0.1 from the frame before, which is the resting stick that must
    // leave the Right key its full 1.
    frame({pad_axis("righttrigger", 0.f), pad_axis("lefttrigger", 1.f), down("Right")});
    EXPECT_FLOAT_EQ(state.get_axis("Vertical"), -1.f) << "the left trigger backs up";
    EXPECT_FLOAT_EQ(state.get_axis("Horizontal"), 1.f) << "a resting stick does not mute the keys";

    frame({up("Right"), pad_axis("lefttrigger", 0.f), pad_button(true, "dpleft", 2)});
    EXPECT_FLOAT_EQ(state.get_axis("Horizontal"), -1.f) << "the d-pad of a second controller";
}

TEST_F(Mapping, ControllerBackIsEscapeAndUnpluggingLetsGo) {
    frame({pad_button(true, "back"), pad_button(true, "a"), pad_axis("leftx", 1.f)});
    EXPECT_TRUE(state.get_key_down("escape"));
    EXPECT_TRUE(state.get_button_down("Cancel"));
    EXPECT_TRUE(state.get_button_down("Jump"));
    EXPECT_FLOAT_EQ(state.get_axis("Horizontal"), 1.f);

    InputEvent removed;
    removed.kind = InputEventKind::controller_removed;
    removed.controller = 1;
    // No button_up or axis event accompanies the removal, so the mapper has to remember what
    // controller 1 held and undo it: keys, buttons and the stick's full 1. Jump also reports its
    // release, as if it had been let go by hand.
    frame({removed});
    EXPECT_FALSE(state.get_key("escape"));
    EXPECT_FALSE(state.get_button("Cancel"));
    EXPECT_TRUE(state.get_button_up("Jump"));
    EXPECT_FLOAT_EQ(state.get_axis("Horizontal"), 0.f);
}

TEST_F(Mapping, PadButtonsKeepTheRacingLayoutAndTheirOwnNames) {
    struct Case {
        const char* button;
        const char* action;  // empty: none
    };
    const Case cases[] = {
        {"a", "Jump"},      {"x", "Fire2"}, {"rightshoulder", ""}, {"b", "Cancel"}, {"start", "Pause"},
        {"back", "Cancel"}, {"y", ""},
    };
    for (const Case& c : cases) {
        frame({pad_button(true, c.button)});
        EXPECT_TRUE(state.get_pad_down(c.button)) << c.button;
        if (*c.action) {
            EXPECT_TRUE(state.get_button_down(c.action)) << c.button;
        } else {
            // Checking that the whole set is empty, not just one name, catches a button that sets
            // off an action nobody listed.
            EXPECT_TRUE(state.buttons_down.empty()) << c.button;
        }
        frame({pad_button(false, c.button)});
        EXPECT_FALSE(state.pad_held.count(c.button)) << c.button;
        if (*c.action) {
            EXPECT_TRUE(state.get_button_up(c.action)) << c.button;
        }
    }
    frame({pad_button(true, "start")});
    EXPECT_FALSE(state.get_key_down("escape")) << "Start pauses through its button, not as Escape";
}

// Two marks keep a wavering stick from pressing again and again. A press needs more than 0.4 and
// has come by 0.8, while easing back to 0.4 does not let go. So -0.8, -0.4, -0.8 is one press, and
// the stick must go nearer to rest before it can press again.
TEST_F(Mapping, TheStickPastHalfWayIsAPressOfItsDirection) {
    frame({pad_axis("lefty", -0.4f)});
    EXPECT_TRUE(state.pad_down.empty()) << "not yet half way";
    frame({pad_axis("lefty", -0.8f)});
    EXPECT_TRUE(state.get_pad_down("stick up"));
    frame({pad_axis("lefty", -0.4f)});
    EXPECT_TRUE(state.pad_down.empty()) << "still held between the marks: no second press";
    EXPECT_TRUE(state.pad_held.count("stick up"));
    frame({pad_axis("lefty", -0.8f)});
    EXPECT_TRUE(state.pad_down.empty());
    frame({pad_axis("lefty", 0.f), pad_axis("leftx", 0.9f)});
    EXPECT_FALSE(state.pad_held.count("stick up"));
    EXPECT_TRUE(state.get_pad_down("stick right"));
    // Both events fall in one frame, and the stick ends where it began. Reading only the last
    // value would miss the release, so the mapper must take the events one by one and in order.
    frame({pad_axis("leftx", 0.f), pad_axis("leftx", 0.9f)});
    EXPECT_TRUE(state.get_pad_down("stick right")) << "let go and pushed again: a new press";
}

// "a" stays held while either pad holds it, so holders are told apart by controller and not by
// name alone. Pad 2 then lets go by being unplugged, with no button_up event.
TEST_F(Mapping, APadButtonHeldOnTwoPadsStaysUntilBothLetGo) {
    frame({pad_button(true, "a", 1), pad_button(true, "a", 2)});
    frame({pad_button(false, "a", 1)});
    EXPECT_TRUE(state.pad_held.count("a"));
    InputEvent removed;
    removed.kind = InputEventKind::controller_removed;
    removed.controller = 2;
    frame({removed});
    EXPECT_FALSE(state.pad_held.count("a")) << "unplugging lets go";
}

TEST_F(Mapping, MouseIsTouchZeroAndThePointerFromTheBottomLeft) {
    frame({mouse(InputEventKind::pointer_move, {100, 700})});
    EXPECT_EQ(state.pointer, glm::vec2(100, 20));
    EXPECT_TRUE(state.touches.empty()) << "no touch without a press";

    frame({mouse(InputEventKind::pointer_down, {200, 100})});
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].id, 0);
    EXPECT_EQ(state.touches[0].phase, Touch::Began);
    EXPECT_EQ(state.touches[0].position, glm::vec2(200, 620));
    EXPECT_TRUE(state.pointer_held);
    EXPECT_TRUE(state.get_button_down("Fire1"));

    // An empty frame still updates the touch: without movement it turns from Began to Stationary,
    // and it stays in the list for as long as the button is held.
    frame({});
    EXPECT_EQ(state.touches[0].phase, Touch::Stationary);
    frame({mouse(InputEventKind::pointer_move, {210, 100})});
    EXPECT_EQ(state.touches[0].phase, Touch::Moved);
    EXPECT_EQ(state.touches[0].position, glm::vec2(210, 620));

    // The ended touch stays for this one frame so that a game can see the release, and the empty
    // frame after it clears the list.
    frame({mouse(InputEventKind::pointer_up, {220, 100})});
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].phase, Touch::Ended);
    EXPECT_FALSE(state.pointer_held);
    EXPECT_TRUE(state.get_button_up("Fire1"));
    frame({});
    EXPECT_TRUE(state.touches.empty());

    frame({mouse(InputEventKind::pointer_down, {5, 5}, 1)});
    EXPECT_TRUE(state.get_button_down("Fire2")) << "the right button";
    EXPECT_TRUE(state.touches.empty()) << "only the primary button touches";
}

}  // namespace
}  // namespace velkaro::window_test
