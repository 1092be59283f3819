// Where widgets stand: the canvas scale, anchors, pivots and offsets, object
// scale about the pivot, and the drawing order. Pure maths, no display.
#include <gtest/gtest.h>

#include "platform/render/widget_layout.hpp"
#include "platform/ui.hpp"
#include "window_support.hpp"

namespace velkaro::window_test {
namespace {

using render::CanvasRect;
using render::LaidOutWidget;

// The scale is the geometric mean of the width and height ratios. For 1920 x 720 they are 1.5 and
// 1, which gives sqrt(1.5), about 1.22. A reference with a zero side cannot be divided by and
// gives 1.
TEST(WidgetLayout, CanvasScaleFollowsTheWindow) {
    struct Case {
        glm::vec2 reference, window;
        float scale;
    };
    const Case cases[] = {
        {{1280, 720}, {1280, 720}, 1.f}, {{1280, 720}, {2560, 1440}, 2.f},
        {{1280, 720}, {640, 360}, 0.5f}, {{1280, 720}, {1920, 720}, std::sqrt(1.5f)},  // wider: between the two ratios
        {{0, 720}, {1280, 720}, 1.f},                                                  // no usable reference
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(render::canvas_scale(c.reference, c.window), c.scale) << c.window.x << "x" << c.window.y;
}

// The lower corner is the parent's corner + anchor x parent size + offset - pivot x own size, with
// y counting upwards. Centred: 100 + 200 - 50 = 250 across and 50 + 100 - 20 = 130 up. With the
// pivot at the top left, nothing is taken off across and the full height of 40 is taken off
// upwards: 300 and 110.
TEST(WidgetLayout, AnchorOffsetAndPivotPlaceTheRectangle) {
    const CanvasRect parent{{100, 50}, {400, 200}};
    struct Case {
        const char* name;
        glm::vec2 anchor, offset, size, pivot;
        glm::vec2 min;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0, 0}, {100, 40}, {0.5f, 0.5f}, {250, 130}},
        {"bottom-left corner", {0, 0}, {0, 0}, {100, 40}, {0, 0}, {100, 50}},
        {"top-right hanging inside", {1, 1}, {0, 0}, {100, 40}, {1, 1}, {400, 210}},
        {"moved by the offset", {0, 0}, {10, -5}, {100, 40}, {0, 0}, {110, 45}},
        {"pivot at its top-left", {0.5f, 0.5f}, {0, 0}, {100, 40}, {0, 1}, {300, 110}},
    };
    for (const Case& c : cases) {
        const CanvasRect r = render::place_in_parent(parent, c.anchor, c.offset, c.size, c.pivot);
        // Exact comparison works because these sums have only whole numbers and halves, which
        // floats hold without rounding.
        EXPECT_EQ(r.min, c.min) << c.name;
        EXPECT_EQ(r.size, c.size) << c.name;
    }
}

class WidgetTree : public ::testing::Test {
protected:
    TempFolder folder;
    // Declared after the folder, so the folder is there when the engine is built and is removed
    // only once the engine is gone.
    Engine engine{folder.path()};

    // Created without a parent, so each canvas is among engine.roots(), where the layout starts.
    GameObject* canvas(const std::string& name, int sort_order = 0) {
        GameObject* o = engine.create_object(name);
        o->add_component<Canvas>()->sort_order = sort_order;
        return o;
    }
    GameObject* widget(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                       glm::vec2 pivot = {0.5f, 0.5f}, glm::vec2 position = {0, 0}) {
        GameObject* o = engine.create_object(name, parent);
        auto* r = o->add_component<UiRect>();
        r->anchor = anchor;
        r->size = size;
        r->pivot = pivot;
        // This is the offset from the anchor, in canvas units. It is separate from the object's
        // own local position, which moves the widget as well.
        r->position = position;
        return o;
    }
    // The pointer leads into the caller's vector and is good only as long as that vector lives.
    // Null means the object was not laid out.
    const LaidOutWidget* find(const std::vector<LaidOutWidget>& widgets, const GameObject* o) {
        for (const LaidOutWidget& w : widgets)
            if (w.object == o) return &w;
        return nullptr;
    }
    // Keeps the order of the list, which is the drawing order.
    std::vector<std::string> names(const std::vector<LaidOutWidget>& widgets) {
        std::vector<std::string> out;
        for (const LaidOutWidget& w : widgets) out.push_back(w.object->name());
        return out;
    }
};

void expect_rect(const LaidOutWidget* w, render::UiRect expected, const char* what) {
    // A failed ASSERT leaves only this function, before the null pointer is read; the calling test
    // goes on.
    ASSERT_NE(w, nullptr) << what;
    EXPECT_FLOAT_EQ(w->rect.x, expected.x) << what;
    EXPECT_FLOAT_EQ(w->rect.y, expected.y) << what;
    EXPECT_FLOAT_EQ(w->rect.width, expected.width) << what;
    EXPECT_FLOAT_EQ(w->rect.height, expected.height) << what;
}

// Anchors and offsets count upwards, while the results count down from the top. A corner piece 50
// high at the bottom therefore starts at 720 - 50 = 670, and an offset of -10 from the panel's top
// puts the inner widget at y 10.
TEST_F(WidgetTree, RectanglesComeOutInWindowPixelsFromTheTopLeft) {
    GameObject* root = canvas("Canvas");
    GameObject* corner = widget("Corner", root, {0, 0}, {100, 50}, {0, 0});
    GameObject* panel = widget("Panel", root, {1, 1}, {400, 200}, {1, 1});
    GameObject* inside = widget("Inside", panel, {0, 1}, {40, 20}, {0, 1}, {10, -10});

    // Doubling the window doubles every rectangle and the widget's scale: the inner widget goes
    // from (890, 10) to (1780, 20).
    for (float factor : {1.f, 2.f}) {
        SCOPED_TRACE(factor);
        const auto widgets = render::lay_out_widgets(engine.roots(), glm::vec2(1280, 720) * factor);
        expect_rect(find(widgets, root), {0, 0, 1280 * factor, 720 * factor}, "canvas");
        expect_rect(find(widgets, corner), {0, (720 - 50) * factor, 100 * factor, 50 * factor}, "corner");
        expect_rect(find(widgets, panel), {880 * factor, 0, 400 * factor, 200 * factor}, "panel");
        expect_rect(find(widgets, inside), {890 * factor, 10 * factor, 40 * factor, 20 * factor}, "inside");
        EXPECT_FLOAT_EQ(find(widgets, inside)->scale, factor);
    }
}

TEST_F(WidgetTree, ObjectScaleAndPositionMoveTheWidgetAndItsChildren) {
    GameObject* root = canvas("Canvas");
    GameObject* popup = widget("Popup", root, {0.5f, 0.5f}, {200, 100}, {0.5f, 0.5f});
    GameObject* badge = widget("Badge", popup, {1, 1}, {20, 20}, {1, 1});
    popup->set_local_scale({0.5f, 0.5f, 1});
    popup->set_local_position({100, 0, 0});

    const auto widgets = render::lay_out_widgets(engine.roots(), {1280, 720});
    // Halved about its own centre, which the position moved 100 to the right.
    expect_rect(find(widgets, popup), {690, 335, 100, 50}, "popup");
    // The popup's right edge is at 690 + 100 = 790. The badge takes on the popup's scale and is 10
    // across instead of 20, so it starts at 780 and still touches the corner.
    expect_rect(find(widgets, badge), {780, 335, 10, 10}, "badge in the popup's corner");
    EXPECT_FLOAT_EQ(find(widgets, badge)->scale, 0.5f);
}

// Bottom comes first although it was created later, because 0 sorts below 5. Within a canvas a
// parent comes before its children, and a child before its parent's next sibling. An inactive
// widget takes its children out with it, and a disabled Canvas component takes out everything
// beneath it.
TEST_F(WidgetTree, DrawingOrderFollowsSortOrderThenTheHierarchy) {
    GameObject* top = canvas("Top", 5);
    widget("Top Child", top, {0, 0}, {10, 10});
    GameObject* bottom = canvas("Bottom", 0);
    GameObject* first = widget("First", bottom, {0, 0}, {10, 10});
    widget("First Child", first, {0, 0}, {10, 10});
    widget("Second", bottom, {0, 0}, {10, 10});
    GameObject* hidden = widget("Hidden", bottom, {0, 0}, {10, 10});
    widget("Under Hidden", hidden, {0, 0}, {10, 10});
    hidden->set_active(false);
    GameObject* off = canvas("Switched Off Canvas", 9);
    widget("Off Child", off, {0, 0}, {10, 10});
    off->get_component<Canvas>()->set_enabled(false);
    // With neither a canvas nor a widget rectangle, a root object is left out of the list.
    engine.create_object("Not A Widget");

    EXPECT_EQ(names(render::lay_out_widgets(engine.roots(), {1280, 720})),
              (std::vector<std::string>{"Bottom", "First", "First Child", "Second", "Top", "Top Child"}));
}

TEST_F(WidgetTree, NothingIsLaidOutInAWindowOfNoSize) {
    widget("Child", canvas("Canvas"), {0, 0}, {10, 10});
    // A window of zero size gives an empty list, not a list of empty rectangles.
    EXPECT_TRUE(render::lay_out_widgets(engine.roots(), {0, 0}).empty());
}

}  // namespace
}  // namespace velkaro::window_test
