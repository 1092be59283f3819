// Where the level list's widgets stand on the canvas, and the gap between
// two boxes, which the list's marker test reads.
#include <gtest/gtest.h>

#include "frontend/canvas_box.hpp"
#include "level_selection_scene.hpp"
#include "platform/screen.hpp"
#include "platform/ui.hpp"

namespace velkaro::test {
namespace {

// Checks how a widget's rectangle resolves to a centre and size in canvas pixels, and how far
// apart two such boxes are. Fixture tests hang rectangles under a new Canvas object and compare
// canvas_box() with hand-worked numbers, on a 1280 by 720 canvas unless the test changes the
// window. The gap test needs no scene, since gap_between() takes plain boxes.
class LevelCanvasBox : public LevelSelectionScene {
protected:
    void SetUp() override {
        LevelSelectionScene::SetUp();
        canvas = engine.create_object("Canvas");
        canvas->add_component<Canvas>();
    }
    GameObject* widget(const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
        GameObject* o = engine.create_object(name, parent);
        auto* rect = o->add_component<UiRect>();
        rect->anchor = anchor;
        rect->position = position;
        rect->size = size;
        rect->pivot = pivot;
        return o;
    }
    static void expect_box(const CanvasBox& box, Vec2 centre, Vec2 size) {
        EXPECT_NEAR(box.centre.x, centre.x, 1e-3f);
        EXPECT_NEAR(box.centre.y, centre.y, 1e-3f);
        EXPECT_NEAR(box.size.x, size.x, 1e-3f);
        EXPECT_NEAR(box.size.y, size.y, 1e-3f);
    }

    GameObject* canvas = nullptr;
};

TEST_F(LevelCanvasBox, AnchorOffsetAndPivotPlaceARectangle) {
    GameObject* corner = widget("Corner", canvas, {0, 0}, {100, 50}, {200, 100}, {0, 0});
    expect_box(canvas_box(*corner), {200, 100}, {200, 100});
    GameObject* middle = widget("Middle", canvas, {0.5f, 0.5f}, {0, 0}, {400, 200}, {0.5f, 0.5f});
    // Middle is centred on (640, 360), so its top right corner is (840, 460). The badge's pivot is
    // its own top right corner, which puts its centre 25 back on both axes.
    GameObject* badge = widget("Badge", middle, {1, 1}, {0, 0}, {50, 50}, {1, 1});
    expect_box(canvas_box(*badge), {815, 435}, {50, 50});
    badge->set_local_position({10, 5, 0});  // a local move shifts it as the window shows it
    expect_box(canvas_box(*badge), {825, 440}, {50, 50});
}

TEST_F(LevelCanvasBox, AScaledParentScalesWhatLiesBelowAboutItsPivot) {
    GameObject* middle = widget("Middle", canvas, {0.5f, 0.5f}, {0, 0}, {400, 200}, {0.5f, 0.5f});
    GameObject* badge = widget("Badge", middle, {1, 1}, {0, 0}, {50, 50}, {1, 1});
    // Doubling about the pivot at (640, 360) moves Middle's top right corner to (1040, 560); the
    // badge grows to 100 square, its centre 50 inside that corner.
    middle->set_local_scale({2, 2, 1});
    expect_box(canvas_box(*middle), {640, 360}, {800, 400});
    expect_box(canvas_box(*badge), {990, 510}, {100, 100});
    expect_box(canvas_box(*badge, {10, 20}), {990, 510}, {20, 40});  // a collider's own size, scaled
}

TEST_F(LevelCanvasBox, TheCanvasTakesTheWindowsShape) {
    engine.screen().width = 1280;
    engine.screen().height = 1280;
    // With no size, the box's centre is the canvas's top right corner and so reads out the canvas
    // size.
    GameObject* top_right = widget("TopRight", canvas, {1, 1}, {0, 0}, {0, 0}, {1, 1});
    expect_box(canvas_box(*top_right), {960, 960}, {0, 0});  // 1280 / sqrt(1 * 16 / 9)
}

TEST(LevelBoxGap, GapBetweenTwoBoxes) {
    struct Case {
        Vec2 other_centre;
        float gap;
    };
    const CanvasBox a{{0, 0}, {20, 20}};
    // At (50, 50) both axes are 30 clear, giving 30 * sqrt(2). Overlapping boxes give minus the
    // smaller overlap: for (5, 0) that is 15 along x, not 20 along y.
    for (const Case c : {Case{{100, 0}, 80.f}, Case{{0, -60}, 40.f}, Case{{50, 50}, 42.42641f}, Case{{20, 0}, 0.f},
                         Case{{5, 0}, -15.f}, Case{{0, 0}, -20.f}}) {
        SCOPED_TRACE(testing::Message() << c.other_centre.x << "," << c.other_centre.y);
        const CanvasBox b{c.other_centre, {20, 20}};
        EXPECT_NEAR(gap_between(a, b), c.gap, 1e-4f);
        EXPECT_NEAR(gap_between(b, a), c.gap, 1e-4f);
    }
}

}  // namespace
}  // namespace velkaro::test
