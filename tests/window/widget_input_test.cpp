// The pointer on the widgets, without a display: which control a press goes
// to, when a button clicks, how a slider follows and a toggle flips.
#include <gtest/gtest.h>

#include "platform/render/widget_input.hpp"
#include "platform/ui.hpp"
#include "window_support.hpp"

namespace velkaro::window_test {
namespace {

// Runs the pointer against real widgets in an engine without a window. The layout is worked out
// anew for each pointer event, as it would be if the scene changed between two events.
class PointerOnWidgets : public ::testing::Test {
protected:
    // Declared before the engine because the engine is built from its path. Members are destroyed
    // in reverse order, so the folder also outlives the engine.
    TempFolder folder;
    Engine engine{folder.path()};
    GameObject* canvas = nullptr;
    render::WidgetInput pointer;

    void SetUp() override {
        canvas = engine.create_object("Canvas");
        canvas->add_component<Canvas>();
    }
    // A widget with its bottom-left corner at `at` (reference pixels from the bottom-left).
    GameObject* widget(const std::string& name, glm::vec2 at, glm::vec2 size, GameObject* parent = nullptr) {
        GameObject* o = engine.create_object(name, parent ? parent : canvas);
        auto* r = o->add_component<UiRect>();
        // A widget on the canvas has anchor and pivot at its bottom-left, so `at` is its corner.
        // Under a parent it is centred and `at` is ignored: an icon of 40 x 40 in a button from
        // (100, 100) to (200, 150) covers (130, 105) to (170, 145).
        r->anchor = parent ? glm::vec2(0.5f) : glm::vec2(0.f);
        r->pivot = parent ? glm::vec2(0.5f) : glm::vec2(0.f);
        r->position = parent ? glm::vec2(0.f) : at;
        r->size = size;
        return o;
    }
    Button* button(const std::string& name, glm::vec2 at, int& clicks) {
        auto* b = widget(name, at, {100, 50})->add_component<Button>();
        // The counter is held by reference, so it has to live as long as the button can still be
        // clicked.
        b->add_listener([&clicks] { ++clicks; });
        return b;
    }
    // Window pixels from the top-left of a 1280 x 720 window.
    static glm::vec2 px(float x, float y_from_bottom) { return {x, 720.f - y_from_bottom}; }
    std::vector<render::LaidOutWidget> layout() { return render::lay_out_widgets(engine.roots(), {1280, 720}); }
    // One press and release with no movement between. The second layout is taken after the press
    // was handled, so it shows what the press may have changed.
    void press(glm::vec2 down, glm::vec2 up) {
        pointer.pointer_down(down, layout());
        pointer.pointer_up(up, layout());
    }
};

TEST_F(PointerOnWidgets, ButtonClicksWhenPressedAndReleasedInsideIt) {
    int clicks = 0;
    // The button covers x 100 to 200 and y 100 to 150 from the bottom. This places the points of
    // the cases: 200.5 misses the right edge by half a pixel.
    Button* b = button("Button", {100, 100}, clicks);
    struct Case {
        const char* name;
        glm::vec2 down, up;
        int clicks;
    };
    const Case cases[] = {
        {"inside", px(150, 120), px(160, 130), 1},
        {"released outside", px(150, 120), px(300, 120), 0},
        {"pressed outside, released inside", px(50, 50), px(150, 120), 0},
        {"just beyond the right edge", px(200.5f, 120), px(200.5f, 120), 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        press(c.down, c.up);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
    // Both points are inside, so only the change of `interactable` can stop the click. The release
    // asks again whether the control may be used, and lets go of it either way.
    pointer.pointer_down(px(150, 120), layout());
    EXPECT_EQ(pointer.held(), b);
    b->interactable = false;
    pointer.pointer_up(px(150, 120), layout());
    EXPECT_EQ(clicks, 0) << "made unpressable while held";
    EXPECT_EQ(pointer.held(), nullptr);
}

TEST_F(PointerOnWidgets, TheTopmostWidgetTakesThePress) {
    int below = 0, above = 0, shielded = 0;
    button("Below", {100, 100}, below);
    button("Above", {150, 100}, above);  // a later sibling, drawn over the right half of Below
    // The two buttons overlap from x 150 to 200. A press at 170 is in both and goes to the later
    // one; a press at 120 reaches only Below.
    press(px(170, 120), px(170, 120));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    press(px(120, 120), px(120, 120));
    EXPECT_EQ(below, 1);

    button("Shielded", {500, 100}, shielded);
    // The curtain covers x 480 to 680 and y 80 to 280, which is the whole button. It has no
    // control of its own, yet the press ends there and is not handed down.
    widget("Curtain", {480, 80}, {200, 200})->add_component<velkaro::Image>();
    press(px(550, 120), px(550, 120));
    EXPECT_EQ(shielded, 0) << "a picture over the button takes the press";

    // Text alone does not catch the pointer: the button under it clicks.
    widget("Caption", {90, 90}, {40, 40})->add_component<TextLabel>();
    // The caption spans 90 to 130 both ways, so this point lies in the caption and in Below. The
    // count goes from 1 to 2.
    press(px(110, 110), px(110, 110));
    EXPECT_EQ(below, 2);
}

TEST_F(PointerOnWidgets, PressOnAControlsChildBelongsToTheControl) {
    int clicks = 0;
    Button* b = button("Button", {100, 100}, clicks);
    widget("Icon", {}, {40, 40}, &b->object())->add_component<velkaro::Image>();
    // The icon is the topmost widget here but has no control, so the press goes up to the button
    // that is its parent. The curtain above had no such parent.
    press(px(150, 125), px(150, 125));  // the icon sits in the button's middle
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerOnWidgets, SliderFollowsThePointerWhileHeld) {
    auto* slider = widget("Volume", {100, 100}, {200, 20})->add_component<Slider>();
    slider->min_value = 0;
    slider->max_value = 10;
    // Collects what the listener hears, to check the number of calls as well as the values.
    std::vector<float> told;
    slider->add_listener([&told](float v) { told.push_back(v); });

    // The track runs from x 100 to 300, so x 150 is a quarter of the way: 50 / 200 of 10 is 2.5.
    // Pressing alone already moves the slider.
    pointer.pointer_down(px(150, 110), layout());
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    pointer.pointer_move(px(250, 300), layout());  // dragging may leave the track
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    // Far beyond the right end the value stops at max_value.
    pointer.pointer_move(px(900, 110), layout());
    EXPECT_FLOAT_EQ(slider->value(), 10.f);
    pointer.pointer_up(px(900, 110), layout());
    pointer.pointer_move(px(100, 110), layout());
    EXPECT_FLOAT_EQ(slider->value(), 10.f) << "let go: moving does nothing";
    // One entry for the press and one for each move while held. The release at the same place and
    // the move after it tell the listener nothing.
    EXPECT_EQ(told, (std::vector<float>{2.5f, 7.5f, 10.f}));

    slider->interactable = false;
    // This is the left end of the track, so a slider that still listened would drop to 0.
    pointer.pointer_down(px(100, 110), layout());
    EXPECT_FLOAT_EQ(slider->value(), 10.f) << "not interactable";
}

TEST_F(PointerOnWidgets, ToggleFlipsOnAClick) {
    auto* toggle = widget("Music", {100, 100}, {40, 40})->add_component<Toggle>();
    // The toggle starts switched off, so the first full click turns it on.
    press(px(120, 120), px(120, 120));
    EXPECT_TRUE(toggle->is_on());
    press(px(120, 120), px(300, 300));
    EXPECT_TRUE(toggle->is_on()) << "released outside";
    press(px(120, 120), px(120, 120));
    EXPECT_FALSE(toggle->is_on());
    toggle->interactable = false;
    press(px(120, 120), px(120, 120));
    EXPECT_FALSE(toggle->is_on()) << "not interactable";
}

TEST_F(PointerOnWidgets, HiddenWidgetsAreNotPressed) {
    int clicks = 0;
    Button* b = button("Button", {100, 100}, clicks);
    b->object().set_active(false);
    press(px(150, 120), px(150, 120));
    // The object is switched on again before the component is disabled, so each way of hiding the
    // button is tried by itself.
    b->object().set_active(true);
    b->set_enabled(false);
    press(px(150, 120), px(150, 120));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(pointer.held(), nullptr);
}

}  // namespace
}  // namespace velkaro::window_test
