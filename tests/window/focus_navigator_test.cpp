// The keys' and the pad's focus on the widgets, without a display: where it
// starts, where the arrows take it, what a press does, and where it goes when
// a panel opens and closes.
#include <gtest/gtest.h>

#include "platform/input.hpp"
#include "platform/render/focus_navigator.hpp"
#include "platform/ui.hpp"
#include "window_support.hpp"

namespace velkaro::window_test {
namespace {

using render::FocusMove;
using render::UiRect;

// Checks the focus in three layers: choosing a neighbour among bare rectangles, reading one
// frame's input as a FocusMove, and a FocusNavigator working on real widgets in an Engine. In the
// last layer the fixture's helpers build widgets, write names into the engine's input and tick it.
// The tests never move the navigator themselves; they read back its focus, whether it is shown,
// and click counters. After building or changing widgets they tick once before asking where the
// focus is.
TEST(NearestThatWay, PicksTheNearestControlOnTheRowOrColumnFirst) {
    // Window pixels, y down:   [0]      [1]      [2]
    //                                [3]
    //                          [4]
    const std::vector<UiRect> controls = {
        {100, 100, 100, 50}, {300, 100, 100, 50}, {500, 100, 100, 50}, {200, 200, 100, 50}, {100, 400, 100, 50},
    };
    // `from` and `expected` are indexes into `controls`, and -1 means no control qualifies. The
    // starting rectangle is itself in the list, so the search must not return it.
    struct Case {
        int from;
        FocusMove move;
        int expected;
    };
    // Centres decide what "nearer" means here: 0 is at (150, 125), 1 at (350, 125) and 3 at (250,
    // 225). Going right from 0, control 3 is about 141 pixels away and 1 is 200, yet 1 wins by
    // sharing the row. Going up from 3, both 0 and 1 are 100 across and 100 up, and the expected 0
    // is the one listed first.
    const Case cases[] = {
        {0, FocusMove::right, 1},                             // the row's neighbour, not the nearer one below it
        {1, FocusMove::right, 2}, {2, FocusMove::right, -1},  // nothing further that way
        {1, FocusMove::left, 0},  {0, FocusMove::down, 4},    // its own column, though 3 is nearer
        {3, FocusMove::up, 0},                                // overlaps the columns of 0 and 1: the nearer centre
        {4, FocusMove::up, 0},    {4, FocusMove::right, 3},   // nothing on its row: the nearest off it
        {0, FocusMove::up, -1},   {0, FocusMove::press, -1},  // not a direction
    };
    for (const Case& c : cases)
        EXPECT_EQ(render::nearest_that_way(controls, controls[size_t(c.from)], c.move), c.expected)
            << "from " << c.from << " move " << int(c.move);
}

TEST(FocusMoveOf, KeysAndPadButtonsAskTheSameMoves) {
    struct Case {
        std::vector<std::string> keys_down, keys_held, pad_down;
        FocusMove expected;
    };
    // Tab counts through keys_down and Shift through keys_held, so Shift may have gone down in an
    // earlier frame.
    const Case cases[] = {
        {{}, {}, {}, FocusMove::none},
        {{"tab"}, {}, {}, FocusMove::next},
        {{"tab"}, {"left shift"}, {}, FocusMove::previous},
        {{"up"}, {}, {}, FocusMove::up},
        {{}, {}, {"dpdown"}, FocusMove::down},
        {{}, {}, {"stick left"}, FocusMove::left},
        {{"return"}, {}, {}, FocusMove::press},
        {{"space"}, {}, {}, FocusMove::press},
        {{}, {}, {"a"}, FocusMove::press},
        {{}, {}, {"rightshoulder"}, FocusMove::page_on},
        {{"pageup"}, {}, {}, FocusMove::page_back},
        {{"w"}, {}, {}, FocusMove::none},  // the driving keys are not the menu's arrows
    };
    for (const Case& c : cases) {
        // A new state for each case keeps one case's keys from reaching the next.
        InputState input;
        input.keys_down.insert(c.keys_down.begin(), c.keys_down.end());
        input.keys_held.insert(c.keys_held.begin(), c.keys_held.end());
        input.pad_down.insert(c.pad_down.begin(), c.pad_down.end());
        EXPECT_EQ(render::focus_move_of(input), c.expected)
            << (c.keys_down.empty() ? (c.pad_down.empty() ? "nothing" : c.pad_down[0]) : c.keys_down[0]);
    }
}

class FocusOnWidgets : public ::testing::Test {
protected:
    // The order of these three members matters: the engine is built from the folder's path and the
    // navigator from the engine. Destruction runs backwards, so the navigator goes before the
    // engine it was given.
    TempFolder folder;
    Engine engine{folder.path()};
    render::FocusNavigator navigator{engine};
    GameObject* canvas = nullptr;

    void SetUp() override {
        canvas = engine.create_object("Canvas");
        canvas->add_component<Canvas>();
    }
    // A widget with its bottom-left corner at `at` (reference pixels from the bottom-left).
    GameObject* widget(const std::string& name, glm::vec2 at, glm::vec2 size = {100, 50},
                       GameObject* parent = nullptr) {
        GameObject* o = engine.create_object(name, parent ? parent : canvas);
        // The qualified name is needed because plain UiRect means the render rectangle here,
        // through the using declaration above.
        auto* r = o->add_component<velkaro::UiRect>();
        r->anchor = glm::vec2(0.f);
        r->pivot = glm::vec2(0.f);
        r->position = at;
        r->size = size;
        return o;
    }
    // The listener keeps a reference to the caller's counter, a local of the test body. The engine
    // outlives that local, so nothing may click a button once the body has ended.
    Button* button(const std::string& name, glm::vec2 at, int& clicks, GameObject* parent = nullptr) {
        auto* b = widget(name, at, {100, 50}, parent)->add_component<Button>();
        b->add_listener([&clicks] { ++clicks; });
        return b;
    }
    // Placed at the corner with the full 1280 x 720, the panel covers the widgets below it, and
    // its children can use the same coordinates as widgets directly on the canvas.
    GameObject* panel(const std::string& name) {
        GameObject* p = widget(name, {0, 0}, {1280, 720});
        p->add_component<ModalPanel>();
        p->add_component<velkaro::Image>();
        return p;
    }
    // One frame with this key pressed.
    void key(const std::string& name, bool shift = false) {
        engine.input().keys_down.insert(name);
        engine.input().keys_held.insert(name);
        if (shift) engine.input().keys_held.insert("left shift");
        engine.tick(1.f / 60);
        // No key-up event arrives in these tests, so held keys are dropped by hand; a "left shift"
        // left behind would turn later Tabs into steps back. The pressed set is not cleared here,
        // so the helper relies on the tick to empty it.
        engine.input().keys_held.clear();
    }
    void pad(const std::string& name) {
        engine.input().pad_down.insert(name);
        engine.tick(1.f / 60);
    }
    std::string focused() {
        const GameObject* o = navigator.focused();
        return o ? o->name() : "none";
    }
};

TEST_F(FocusOnWidgets, StartsOnTheMainActionAndTheKeysMoveIt) {
    int settings = 0, play = 0, store = 0;
    button("Settings", {100, 300}, settings);
    button("Play", {300, 300}, play);
    button("Store", {500, 300}, store);
    engine.tick(1.f / 60);
    EXPECT_EQ(focused(), "Play") << "the main action, not the first drawn";
    key("right");
    EXPECT_EQ(focused(), "Store");
    key("right");
    EXPECT_EQ(focused(), "Store") << "nothing further right: it stays";
    key("tab");
    EXPECT_EQ(focused(), "Settings") << "Tab goes round";
    key("tab", true);
    EXPECT_EQ(focused(), "Store") << "Shift+Tab goes back";
    // Return, the pad's A and Space each click once while the focus rests on Store, which makes
    // the three counted below.
    key("return");
    pad("a");
    key("space");
    EXPECT_EQ(store, 3);
    EXPECT_EQ(play + settings, 0);
    EXPECT_TRUE(navigator.shown());
}

TEST_F(FocusOnWidgets, APanelTakesTheFocusAndGivesItBackWhenItCloses) {
    int a = 0, b = 0, ok = 0, no = 0;
    button("First", {100, 300}, a);
    button("Second", {300, 300}, b);
    engine.tick(1.f / 60);
    // Leaving First makes the final check meaningful: a focus that merely started afresh could not
    // be told from a restored one otherwise.
    key("right");
    ASSERT_EQ(focused(), "Second");
    GameObject* dialog = panel("Dialog");
    button("No", {500, 300}, no, dialog);
    button("OK", {700, 300}, ok, dialog);
    engine.tick(1.f / 60);
    EXPECT_EQ(focused(), "OK") << "the panel's main action";
    key("left");
    EXPECT_EQ(focused(), "No");
    // First and Second lie at x 100 and 300, left of No at 500, so by position alone they could be
    // chosen. The focus stays on No because the open panel keeps them out.
    key("left");
    EXPECT_EQ(focused(), "No") << "what lies under the panel takes no focus";
    key("return");
    EXPECT_EQ(no, 1);
    EXPECT_EQ(a + b, 0);
    dialog->set_active(false);
    engine.tick(1.f / 60);
    EXPECT_EQ(focused(), "Second") << "back where it was before the panel";
}

TEST_F(FocusOnWidgets, ASliderMovesAndAToggleFlipsUnderTheFocus) {
    auto* slider = widget("Volume", {300, 400}, {200, 20})->add_component<Slider>();
    slider->min_value = 0.f;
    slider->max_value = 10.f;
    slider->set_value_quietly(5.f);
    auto* toggle = widget("Music", {300, 200}, {40, 40})->add_component<Toggle>();
    engine.tick(1.f / 60);
    ASSERT_EQ(focused(), "Volume") << "no main action: the first control";
    // On a focused slider, left and right change the value instead of moving the focus. One press
    // is a twentieth of the range: 0.5 of 10, so 5 becomes 5.5, and the two presses to the left
    // below bring it to 4.5.
    key("right");
    EXPECT_FLOAT_EQ(slider->value(), 5.5f);
    pad("dpleft");
    pad("stick left");
    EXPECT_FLOAT_EQ(slider->value(), 4.5f);
    key("down");
    EXPECT_EQ(focused(), "Music") << "up and down leave the slider";
    key("return");
    EXPECT_TRUE(toggle->is_on());
    // Sideways moves act on a toggle as well: Return switched it on and left switches it off.
    key("left");
    EXPECT_FALSE(toggle->is_on());
}

TEST_F(FocusOnWidgets, TheShouldersPressThePageArrowsAndTurnTheTabs) {
    int prev = 0, next = 0, first_tab = 0, second_tab = 0;
    button("Prev", {0, 300}, prev);
    button("Next", {1100, 300}, next);
    // No focus is moved to the arrows first; the shoulder buttons reach them directly.
    pad("rightshoulder");
    pad("rightshoulder");
    pad("leftshoulder");
    EXPECT_EQ(next, 2);
    EXPECT_EQ(prev, 1);

    GameObject* store = panel("Store");
    button("Medic Tab Button", {100, 600}, first_tab, store);
    button("Air Tab Button", {300, 600}, second_tab, store);
    engine.tick(1.f / 60);
    pad("rightshoulder");
    EXPECT_EQ(first_tab, 1) << "the first turn opens the first tab";
    pad("rightshoulder");
    EXPECT_EQ(second_tab, 1);
    pad("rightshoulder");
    EXPECT_EQ(first_tab, 2) << "and round again";
    EXPECT_EQ(focused(), "Medic Tab Button");
    // The sum is still the 2 and 1 from before the panel opened, so none of its three shoulder
    // presses got through to the arrows.
    EXPECT_EQ(next + prev, 3) << "under the store the arrows are out of reach";
}

TEST_F(FocusOnWidgets, ThePointerHidesTheFocusAndAKeyShowsItAgain) {
    int play = 0;
    button("Play", {300, 300}, play);
    engine.tick(1.f / 60);
    EXPECT_TRUE(navigator.shown());
    engine.input().pointer = {10, 10};
    engine.tick(1.f / 60);
    EXPECT_FALSE(navigator.shown());
    EXPECT_EQ(focused(), "Play") << "hidden, not lost";
    // With a single button there is nowhere to move, yet the key press alone brings the focus back
    // into view.
    key("down");
    EXPECT_TRUE(navigator.shown());
}

TEST_F(FocusOnWidgets, UnpressableAndCoveredControlsAreSkipped) {
    int a = 0, b = 0, c = 0;
    button("Left", {100, 300}, a);
    button("Middle", {300, 300}, b)->interactable = false;
    button("Right", {500, 300}, c);
    // A picture over the right one, as a banner over a button.
    widget("Banner", {450, 280}, {200, 100})->add_component<velkaro::Image>();
    engine.tick(1.f / 60);
    EXPECT_EQ(focused(), "Left");
    key("right");
    // Tab is tried as well as the arrow because it goes round the controls in order, and would
    // reach a skipped one even if the arrow did not.
    key("tab");
    EXPECT_EQ(focused(), "Left") << "nothing else can take it";
}

}  // namespace
}  // namespace velkaro::window_test
