// The world-space level list: one frame after the page is shown it moves the
// list over `frames` frames towards lining the newest open level up with the
// reference point, and puts it back when the page is hidden.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frontend/level_selection_locking.hpp"
#include "frontend/level_selection_scroll.hpp"
#include "level_selection_scene.hpp"

namespace velkaro::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Fixture geometry: the list starts at (50, 20); level i stands at
// (150 i, -80 i) inside it; the reference point is at (-300, 100).
const Vec3 list_start{50.f, 20.f, 0.f};

// Drives the level list's timed move frame by frame and checks where it starts, how far it goes
// and what interrupts it. A test sets the stored level count and the scroll's fields first, then
// shows the page. The first tick plans the move (start, DestPos, time_Fac) and later ticks carry
// it out, so the expected frame counts include one planning frame. Hiding the page restores the
// list, which lets one test run several cases on the same scene.
class LevelListMove : public LevelSelectionScene {
protected:
    void SetUp() override {
        LevelSelectionScene::SetUp();
        load("LevelPage");
        scroll = object("Canvas/Levels").get_component<LevelSelectionScroll>();
        ASSERT_NE(scroll, nullptr);
    }
    void show() { object("Canvas/Levels").set_active(true); }
    void hide() { object("Canvas/Levels").set_active(false); }
    Vec3 list() { return object("Canvas/Levels/List").position(); }
    // Frames until the move ends, counting those in which the list moved.
    int frames_moving() {
        // A frame without movement ends the count only once `start` is false, so a planning frame
        // is passed over rather than taken for the end. The limit of 100 keeps a move that fails
        // to stop from hanging the test.
        int moved = 0;
        for (int f = 0; f < 100; ++f) {
            const Vec3 before = list();
            engine.tick(level_frame);
            if (list() != before) ++moved;
            else if (!scroll->start) break;
        }
        return moved;
    }

    LevelSelectionScroll* scroll = nullptr;
};

TEST_F(LevelListMove, TheMoveWaitsOneFrameAndThenTakesNineteenOfTwentySteps) {
    struct Case {
        selectType type;
        int unlocked;
        float distance;
        // Moving the list by `distance` closes the gap: leftwards for a horizontal list, upwards
        // for a vertical one.
        Vec3 destination;
    };
    // Level i stands 350 + 150 i right of the reference point and 80 + 80 i below it.
    for (const Case c : {Case{selectType::HORIZONTAL, 7, 1400.f, list_start - Vec3(1400.f, 0, 0)},
                         Case{selectType::VERTICAL, 7, 640.f, list_start + Vec3(0, 640.f, 0)},
                         Case{selectType::HORIZONTAL, 1, 500.f, list_start - Vec3(500.f, 0, 0)},
                         Case{selectType::HORIZONTAL, 25, 500.f, list_start - Vec3(500.f, 0, 0)}}) {
        SCOPED_TRACE(c.unlocked);
        scroll->Scroll_Type = c.type;
        unlock(c.unlocked);
        show();
        // Showing the page alone plans nothing; the plan is made in the first tick.
        EXPECT_FALSE(scroll->start);
        engine.tick(level_frame);
        ASSERT_TRUE(scroll->start);
        EXPECT_EQ(list(), list_start);  // planned, not yet moved
        EXPECT_EQ(scroll->UnLocked_Level, c.unlocked > 20 ? 1 : c.unlocked);
        EXPECT_FLOAT_EQ(scroll->distance, c.distance);
        EXPECT_EQ(scroll->InitalPos, list_start);
        EXPECT_EQ(scroll->DestPos, c.destination);
        EXPECT_FLOAT_EQ(scroll->time_Fac, 0.05f);

        engine.tick(level_frame);
        const Vec3 first_step = list_start + (c.destination - list_start) * 0.05f;
        EXPECT_NEAR(glm::length(list() - first_step), 0.f, 1e-3f);

        EXPECT_EQ(frames_moving(), 18);  // 19 steps in all
        EXPECT_FALSE(scroll->start);
        // The move stops at 0.95 of the way, one step short of DestPos, so the check is against
        // that point and not the destination.
        const Vec3 short_of_end = list_start + (c.destination - list_start) * 0.95f;
        EXPECT_NEAR(glm::length(list() - short_of_end), 0.f, 1e-2f);
        // The next case expects to begin at list_start, and hiding is what puts the list back
        // there.
        hide();
    }
}

TEST_F(LevelListMove, TheNewestLevelIsTakenFromThePageLooks) {
    unlock(3);
    show();
    engine.tick(level_frame);
    const auto* page = object("Canvas/Levels").get_component<level_selection_locking>();
    // Entries are indexed by level number, so levels 1 to 20 need 21 entries and entry 3 is
    // Level3's open look.
    ASSERT_EQ(scroll->Levels_Unlocked.size(), 21u);
    EXPECT_TRUE(scroll->Levels_Unlocked == page->unlocked_levels);
    EXPECT_EQ(scroll->Levels_Unlocked[3].get(), engine.find_any("Canvas/Levels/List/Level3/Open"));
}

TEST_F(LevelListMove, AFrameCountSetsTheStep) {
    // The step is one over the frame count: 1 / 4 = 0.25, against 0.05 for the twenty frames of
    // the test above.
    scroll->frames = 4.f;
    unlock(2);
    show();
    engine.tick(level_frame);
    EXPECT_FLOAT_EQ(scroll->time_Fac, 0.25f);
    engine.tick(level_frame);
    // One step has already been taken, so three remain of four, and this move does land on
    // DestPos.
    EXPECT_EQ(frames_moving(), 3);  // 0.25, 0.5, 0.75 and 1.0: exact in single precision
    EXPECT_EQ(list(), scroll->DestPos);
}

TEST_F(LevelListMove, ADragStopsTheMove) {
    unlock(5);
    show();
    // One frame plans and three move, so the drag interrupts a move well short of its end.
    frames(4);
    const Vec3 taken = list();
    ASSERT_NE(taken, list_start);
    scroll->call("StartDrag");
    EXPECT_FALSE(scroll->start);
    frames(5);
    // A drag leaves the list where it was caught; only hiding the page returns it to its start.
    EXPECT_EQ(list(), taken);
}

TEST_F(LevelListMove, HidingThePagePutsTheListBack) {
    unlock(9);
    show();
    frames(6);
    ASSERT_NE(list(), list_start);
    hide();
    EXPECT_EQ(list(), list_start);
    EXPECT_FALSE(scroll->start);
    show();
    // One frame to plan and one to move. Had the list not been put back, InitalPos would record
    // the shifted place and each showing would drift further.
    frames(2);
    EXPECT_EQ(scroll->InitalPos, list_start);  // a fresh move from the original place
}

TEST_F(LevelListMove, AListHiddenBeforeItsMoveStaysWhereItIs) {
    show();
    // No frame runs between showing and hiding, so no start position has been planned yet. Putting
    // the list back to an unrecorded position would displace it.
    hide();
    EXPECT_EQ(list(), list_start);
    frames(3);
    EXPECT_EQ(list(), list_start);
}

TEST_F(LevelListMove, NoLookForTheNewestLevelMeansNoMove) {
    struct Case {
        const char* why;
        int unlocked;
        size_t looks;
    };
    // Level 12 lies past a list of 10 looks, while 0 and -3 name no level at all; each must be
    // refused before it is used as an index.
    for (const Case c : {Case{"looks end early", 12, 10}, Case{"no level open", 0, 21}, Case{"negative", -3, 21}}) {
        SCOPED_TRACE(c.why);
        auto* page = object("Canvas/Levels").get_component<level_selection_locking>();
        page->unlocked_levels.resize(c.looks);
        unlock(c.unlocked);
        show();
        frames(3);
        EXPECT_FALSE(scroll->start);
        EXPECT_EQ(list(), list_start);
        EXPECT_THAT(take_log_lines(), Contains(HasSubstr("LevelSelectionScroll")));
        hide();
    }
}

TEST_F(LevelListMove, NoReferencePointMeansNoMove) {
    scroll->Com1 = nullptr;
    unlock(2);
    show();
    frames(3);
    EXPECT_FALSE(scroll->start);
    EXPECT_EQ(list(), list_start);
    EXPECT_THAT(take_log_lines(), Contains(HasSubstr("LevelSelectionScroll")));
}

TEST_F(LevelListMove, DistanceAlongTheListsDirection) {
    GameObject& a = object("Canvas/Levels/Com1");
    GameObject& b = object("Canvas/Levels/List/Level2");
    scroll->Scroll_Type = selectType::HORIZONTAL;
    EXPECT_FLOAT_EQ(scroll->DistanceX(a, b), 650.f);  // -300 against 50 + 300
    // The distance is absolute, so swapping the objects changes nothing; the direction of the move
    // comes from Scroll_Type instead.
    EXPECT_FLOAT_EQ(scroll->DistanceX(b, a), 650.f);
    scroll->Scroll_Type = selectType::VERTICAL;
    EXPECT_FLOAT_EQ(scroll->DistanceX(a, b), 240.f);  // 100 against 20 - 160
}

TEST_F(LevelSelectionScene, LevelListMoveWithoutALevelPageAbove) {
    GameObject* list = engine.create_object("List");
    GameObject* holder = engine.create_object("Scroller");
    // The holder stays inactive until its fields are set, so the component first becomes active
    // with its panel and reference point in place and lacks only the level page.
    holder->set_active(false);
    auto* scroll = holder->add_component<LevelSelectionScroll>();
    scroll->panel = list;
    scroll->Com1 = list;
    holder->set_active(true);
    frames(3);
    EXPECT_FALSE(scroll->start);
    EXPECT_THAT(take_log_lines(), Contains(HasSubstr("no level_selection_locking")));
}

}  // namespace
}  // namespace velkaro::test
