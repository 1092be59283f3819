// The interface level list: it slides from its start until the newest open
// level's button reaches the centre marker, keeps only that button's
// collider while it does, springs back when let go past either end, and
// gives every button its collider back when the page is hidden.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frontend/level_selection_snap_scroll.hpp"
#include "level_selection_scene.hpp"
#include "platform/ui.hpp"

namespace velkaro::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Fixture geometry, in canvas pixels: button i sits 100 i along the list
// (right in the row, down in the column) and is 80 square (button 5: 60);
// the centre marker is 10 wide in the row and 10 square in the column.
struct ListShape {
    const char* scene;
    int buttons;
    float sign;  // +1: the list runs right; -1: it runs down
    float half_marker;
};
const ListShape row{"SnapRow", 10, 1.f, 5.f};
const ListShape column{"SnapColumn", 6, -1.f, 5.f};

class LevelSnapList : public LevelSelectionScene {
protected:
    void open(const ListShape& shape) {
        shape_ = shape;
        load(shape.scene);
        list = object("Canvas/Levels").get_component<levelSelection_Scroll>();
        ASSERT_NE(list, nullptr);
        content = object("Canvas/Levels/View/Content").get_component<UiRect>();
    }
    void show() { object("Canvas/Levels").set_active(true); }
    void hide() { object("Canvas/Levels").set_active(false); }
    float at() const { return shape_.sign > 0 ? content->position.x : content->position.y; }
    void place(float v) { (shape_.sign > 0 ? content->position.x : content->position.y) = v; }
    static float half_button(int level) { return level == 5 ? 30.f : 40.f; }
    // Gap between button `level` and the marker along the list.
    float gap(int level) const {
        return std::abs(at() + shape_.sign * 100.f * static_cast<float>(level)) - half_button(level) -
               shape_.half_marker;
    }
    // Frames until the slide stops (bounded).
    int slide() {
        int n = 0;
        while (list->start && n < 3000) {
            engine.tick(level_frame);
            ++n;
        }
        return n;
    }

    ListShape shape_;
    levelSelection_Scroll* list = nullptr;
    UiRect* content = nullptr;
};

TEST_F(LevelSnapList, ShowingItStartsTheSlideAndDropsEarlierColliders) {
    open(row);
    place(-321.f);
    unlock(7);
    show();
    EXPECT_EQ(content->position, Vec2(0.f));
    EXPECT_TRUE(list->start);
    EXPECT_FLOAT_EQ(list->speed, 0.2f);
    EXPECT_EQ(list->unlocked_level_number, 7);
    EXPECT_EQ(list->coll_size_x, 80.f);
    EXPECT_EQ(list->coll_size_y, 80.f);
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(list->has_collider(level), level >= 7);
        EXPECT_EQ(list->has_rigid_body(level), level >= 7);
    }
}

TEST_F(LevelSnapList, TheListSlidesUntilTheNewestLevelReachesTheMarker) {
    struct Case {
        const ListShape* shape;
        int unlocked;
    };
    for (const Case c : {Case{&row, 7}, Case{&row, 10}, Case{&row, 5}, Case{&column, 3}, Case{&column, 6}}) {
        SCOPED_TRACE(std::string(c.shape->scene) + " " + std::to_string(c.unlocked));
        open(*c.shape);
        unlock(c.unlocked);
        show();
        engine.tick(level_frame);
        EXPECT_GT(gap(c.unlocked), 0.2f);  // still on its way
        EXPECT_LT(slide(), 3000);
        EXPECT_LT(gap(c.unlocked), 0.2f);
        EXPECT_GT(gap(c.unlocked), -3.f);  // stopped on arrival, not far past
        EXPECT_FALSE(list->has_collider(c.unlocked));
        EXPECT_FALSE(list->has_rigid_body(c.unlocked));
        EXPECT_FLOAT_EQ(list->speed, 10.f);
        const float stopped = at();
        frames(120);
        EXPECT_EQ(at(), stopped);
    }
}

// Level 1 reaches the marker before the list's first end: once stopped the
// list springs on to that end.
TEST_F(LevelSnapList, TheFirstLevelStopsTheSlideAndTheListSettlesAtItsStart) {
    open(row);
    unlock(1);
    show();
    EXPECT_LT(slide(), 3000);
    EXPECT_FALSE(list->has_collider(1));
    EXPECT_GT(at(), -100.f);
    frames(120);
    EXPECT_NEAR(at(), -100.f, 0.01f);
}

TEST_F(LevelSnapList, LetGoPastAnEndItSpringsBack) {
    struct Case {
        const ListShape* shape;
        float dragged_to;
        float end;
    };
    // Ends: the row's anchored x between -1000 and -100, the column's y between 100 and 600.
    for (const Case c : {Case{&row, 300.f, -100.f}, Case{&row, -1400.f, -1000.f}, Case{&column, -250.f, 100.f},
                         Case{&column, 900.f, 600.f}}) {
        SCOPED_TRACE(std::string(c.shape->scene) + " " + std::to_string(c.dragged_to));
        open(*c.shape);
        unlock(2);
        show();
        slide();
        list->call("StartDrag");
        EXPECT_TRUE(list->dragging);
        place(c.dragged_to);
        frames(30);
        EXPECT_EQ(at(), c.dragged_to);  // held while dragged
        list->call("EndDrag");
        EXPECT_FALSE(list->dragging);
        engine.tick(level_frame);
        const float step = 10.f * level_frame;  // the spring speed after the first stop
        EXPECT_NEAR(at(), c.dragged_to + (c.end - c.dragged_to) * step, 1e-3f);
        frames(90);
        EXPECT_NEAR(at(), c.end, 0.01f);
    }
}

TEST_F(LevelSnapList, WithinItsEndsTheListStaysWhereItIsLeft) {
    open(row);
    unlock(2);
    show();
    slide();
    place(-480.f);
    frames(30);
    EXPECT_EQ(at(), -480.f);
}

TEST_F(LevelSnapList, NearlyPausedEachFrameCoversAFifthOfTheWay) {
    open(row);
    unlock(2);
    show();
    slide();
    engine.set_time_scale(0.05f);
    place(400.f);  // 500 past the first button's end at -100
    for (const float real : {1.f / 60.f, 0.25f, 1.f / 200.f}) {
        SCOPED_TRACE(real);
        const float before = at();
        engine.tick(real);
        EXPECT_NEAR(at(), before + (-100.f - before) * 0.2f, 1e-3f);
    }
    EXPECT_NEAR(at(), -100.f + 500.f * 0.8f * 0.8f * 0.8f, 1e-3f);
}

TEST_F(LevelSnapList, OneStepTowardsAPlace) {
    open(column);
    unlock(2);
    show();
    slide();
    content->position = {7.f, 200.f};
    engine.tick(level_frame);  // inside the ends: nothing moves
    list->LerpToBttn(500.f);
    EXPECT_NEAR(content->position.y, 200.f + 300.f * 10.f * level_frame, 1e-3f);
    EXPECT_EQ(content->position.x, 7.f);  // the other coordinate stays
    list->speed = 1000.f;                 // a step never overshoots
    list->LerpToBttn(500.f);
    EXPECT_EQ(content->position.y, 500.f);
}

TEST_F(LevelSnapList, HidingThePageGivesEveryButtonItsColliderBack) {
    open(row);
    unlock(5);  // the odd-sized button: its collider size is the one handed out
    show();
    slide();
    hide();
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(list->has_collider(level));
        EXPECT_TRUE(list->has_rigid_body(level));
        EXPECT_EQ(list->collider_size(level), level <= 5 ? Vec2(60.f) : Vec2(80.f));
    }
}

TEST_F(LevelSnapList, ShownAgainItSlidesAgainFromTheStart) {
    open(row);
    unlock(3);
    show();
    slide();
    hide();
    show();
    EXPECT_EQ(content->position, Vec2(0.f));
    EXPECT_TRUE(list->start);
    EXPECT_FALSE(list->has_collider(2));
    EXPECT_TRUE(list->has_collider(3));
    EXPECT_LT(slide(), 3000);
    EXPECT_LT(gap(3), 0.2f);
}

TEST_F(LevelSnapList, MoreLevelsOpenThanButtonsSlidesToTheEnd) {
    open(row);
    unlock(15);
    show();
    EXPECT_THAT(take_log_lines(), Contains(HasSubstr("no button for level 15")));
    for (int level = 1; level <= 10; ++level) EXPECT_FALSE(list->has_collider(level)) << level;
    frames(3000);
    EXPECT_TRUE(list->start);
    EXPECT_NEAR(at(), -1000.f, 0.5f);
}

TEST_F(LevelSnapList, WithoutAMarkerTheSlideRunsOnSafely) {
    open(row);
    list->mid_coll = nullptr;
    unlock(4);
    show();
    frames(600);
    EXPECT_TRUE(list->start);
    EXPECT_TRUE(list->has_collider(4));
    EXPECT_LT(at(), -100.f);
}

}  // namespace
}  // namespace velkaro::test
