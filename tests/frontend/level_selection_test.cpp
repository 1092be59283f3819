// The level page and the mission display: which looks show open and which
// closed for the stored number of open levels, each time they are shown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/level_selection_locking.hpp"
#include "frontend/mission_sel_locking.hpp"
#include "level_selection_scene.hpp"
#include "platform/ui.hpp"

namespace velkaro::test {

// The main camera's click sound, counted.
class LevelPageClicks final : public Component {
public:
    int clicks = 0;
    void Click() { ++clicks; }
    // Registers Click under its name, so the mission display can reach it without knowing this
    // test type.
    static void describe(Description<LevelPageClicks>& d) { d.operation("Click", &LevelPageClicks::Click); }
};
VELKARO_TEST_COMPONENT(LevelPageClicks);

namespace {

using ::testing::HasSubstr;

// Loads the LevelPage scene and works it as the game would: store a level count, show the page,
// then read which looks are active. The looks are set at the moment of showing, so a changed count
// needs a hide and a show before it is visible. The mission display tests reuse this fixture
// because their objects live in the same scene.
class LevelPage : public LevelSelectionScene {
protected:
    void SetUp() override {
        LevelSelectionScene::SetUp();
        load("LevelPage");
        page = object("Canvas/Levels").get_component<level_selection_locking>();
        ASSERT_NE(page, nullptr);
    }
    void show() { object("Canvas/Levels").set_active(true); }
    void hide() { object("Canvas/Levels").set_active(false); }
    bool open_shown(int level) { return look(level, "Open"); }
    bool closed_shown(int level) { return look(level, "Closed"); }
    bool look(int level, const char* which) {
        // Reads the look's own flag, so the answer does not depend on whether the page above it is
        // showing.
        return object("Canvas/Levels/List/Level" + std::to_string(level) + "/" + which).active_self();
    }
    // The levels whose open look shows; every other level must show its closed look only.
    std::vector<int> open_levels() {
        std::vector<int> open;
        for (int level = 1; level <= 20; ++level) {
            // Exactly one of the two looks must be active; both or neither fails here, but the
            // loop goes on and reports every faulty level.
            EXPECT_NE(open_shown(level), closed_shown(level)) << "level " << level;
            if (open_shown(level)) open.push_back(level);
        }
        return open;
    }
    // Builds 1 to n, and an empty list for 0, so a comparison with open_levels() also proves that
    // the open levels have no holes.
    static std::vector<int> first(int n) {
        std::vector<int> levels;
        for (int level = 1; level <= n; ++level) levels.push_back(level);
        return levels;
    }

    level_selection_locking* page = nullptr;
};

TEST_F(LevelPage, OpenLevelsFollowTheStoredCount) {
    struct Case {
        int unlocked;
        int open;
    };
    // 45 stored levels still open only the page's 20, and 0 opens none, not even level 1. The
    // page's levels_unlocked keeps the stored number uncapped.
    for (const Case c : {Case{1, 1}, Case{7, 7}, Case{19, 19}, Case{20, 20}, Case{45, 20}, Case{0, 0}}) {
        SCOPED_TRACE(c.unlocked);
        unlock(c.unlocked);
        show();
        EXPECT_EQ(page->levels_unlocked, c.unlocked);
        EXPECT_EQ(page->mission_selected, 0);
        EXPECT_EQ(open_levels(), first(c.open));
        // Without hiding first, the next show() would not be a new showing and the looks would
        // stay as they are.
        hide();
    }
}

TEST_F(LevelPage, ALevelWonShowsOpenTheNextTimeThePageIsShown) {
    unlock(3);
    show();
    EXPECT_EQ(open_levels(), first(3));
    unlock(4);
    EXPECT_EQ(open_levels(), first(3));  // nothing changes while the page stays up
    hide();
    show();
    EXPECT_EQ(open_levels(), first(4));
}

TEST_F(LevelPage, TheSecondMissionPageCountsFromItsOwnStart) {
    const StaticField* mission = StaticsRegistry::instance().find("main_menu_1.mission_no");
    ASSERT_NE(mission, nullptr);
    // Selects the second page, numbered from 0, and must be set before the page is shown.
    ASSERT_TRUE(mission->set(1));
    struct Case {
        int unlocked;
        int open;
    };
    // The first page's 20 levels come off the count: 25 - 20 leaves 5 open, 40 - 20 fills the
    // page, and 10 falls short of this page and opens nothing rather than a negative number.
    for (const Case c : {Case{25, 5}, Case{10, 0}, Case{40, 20}, Case{39, 19}}) {
        SCOPED_TRACE(c.unlocked);
        unlock(c.unlocked);
        show();
        EXPECT_EQ(page->mission_selected, 1);
        EXPECT_EQ(open_levels(), first(c.open));
        hide();
    }
}

TEST(LevelPageCount, OpenLevelsOfAMissionPage) {
    struct Case {
        int unlocked, per_mission, mission, open;
    };
    // The edge of the second page lies between 20 and 21 stored levels: 20 - 20 opens none and 21
    // - 20 opens one. A mission size of 0 gives 0 open levels.
    for (const Case c : {Case{1, 20, 0, 1}, Case{19, 20, 0, 19}, Case{20, 20, 0, 20}, Case{21, 20, 1, 1},
                         Case{20, 20, 1, 0}, Case{5, 20, 2, 0}, Case{61, 20, 2, 61}, Case{7, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.unlocked << " of " << c.per_mission << " on page " << c.mission);
        EXPECT_EQ(level_selection_locking::open_levels_on_page(c.unlocked, c.per_mission, c.mission), c.open);
    }
}

TEST_F(LevelPage, ItKeepsTheSelectedVehicleNumber) {
    show();
    EXPECT_EQ(page->car_num, 1);  // first read stores the default
    EXPECT_EQ(prefs().get_int(pref_keys::weapon_sel_1), 1);
    hide();
    // Changed while the page is hidden, so the new number must come from a fresh read at the next
    // showing.
    prefs().set_int(pref_keys::weapon_sel_1, 4);
    show();
    EXPECT_EQ(page->car_num, 4);
}

TEST_F(LevelPage, AShortListOfLooksIsSkippedPastItsEnd) {
    // Entries are indexed by level number, so 4 open looks reach levels 1 to 3 and 3 closed looks
    // reach levels 1 and 2. Level 3 then has an open look but no closed one to switch off, which
    // is why open_levels(), with its one-look rule, is not used here.
    page->unlocked_levels.resize(4);
    page->locked_levels.resize(3);
    unlock(5);
    show();
    EXPECT_THAT(take_log_lines(), testing::Contains(HasSubstr("level_selection_locking")));
    for (int level = 1; level <= 3; ++level) EXPECT_TRUE(open_shown(level)) << level;
    for (int level = 1; level <= 2; ++level) EXPECT_FALSE(closed_shown(level)) << level;
    EXPECT_TRUE(closed_shown(3));  // past the closed list's end: left as authored
    // Level 6 is above the stored 5, so its open look would have been switched off had the list
    // reached it.
    EXPECT_TRUE(open_shown(6));    // past the open list's end: left as authored
}

// The counterpart of the short-list test: with complete lists the log must stay empty, so a
// complaint really points to missing looks.
TEST_F(LevelPage, AFullPageWritesNoComplaint) {
    unlock(2);
    show();
    EXPECT_TRUE(take_log_lines().empty());
}

class MissionDisplay : public LevelPage {
protected:
    void show_missions() { object("Canvas/Missions").set_active(true); }
    void hide_missions() { object("Canvas/Missions").set_active(false); }
    bool shown(const char* look) { return object(std::string("Canvas/Missions/") + look).active_self(); }
    // The count runs on for the whole test, so expectations after a second showing are totals.
    int clicks() { return object("Main Camera").get_component<LevelPageClicks>()->clicks; }
};

TEST_F(MissionDisplay, EachMissionShowsOneLook) {
    struct Case {
        int unlocked;
        bool second_open;
    };
    // The second mission opens at exactly 20 levels, with 19 still closed. The first is open
    // whatever the count, even at 0.
    for (const Case c : {Case{1, false}, Case{0, false}, Case{19, false}, Case{20, true}, Case{45, true}}) {
        SCOPED_TRACE(c.unlocked);
        unlock(c.unlocked);
        show_missions();
        EXPECT_EQ(object("Canvas/Missions").get_component<mission_sel_locking>()->levels_unlocked, c.unlocked);
        EXPECT_TRUE(shown("Open0"));
        EXPECT_FALSE(shown("Closed0"));
        EXPECT_EQ(shown("Open1"), c.second_open);
        EXPECT_EQ(shown("Closed1"), !c.second_open);
        hide_missions();
    }
}

TEST_F(MissionDisplay, ShowingItClicksOncePerMission) {
    unlock(1);
    show_missions();
    // One click for each of the two missions, though the second one is still closed.
    EXPECT_EQ(clicks(), 2);
    hide_missions();
    show_missions();
    EXPECT_EQ(clicks(), 4);
}

TEST_F(MissionDisplay, MissingLooksAreSkippedAndTheClicksStillSound) {
    auto* display = object("Canvas/Missions").get_component<mission_sel_locking>();
    display->mission_unlocked.resize(1);
    display->mission_locked.clear();
    // Both open looks are switched off first, so Open0 can only be on afterwards because the
    // display did it, and Open1 staying off shows that it was not touched.
    object("Canvas/Missions/Open0").set_active(false);
    object("Canvas/Missions/Open1").set_active(false);
    unlock(20);
    show_missions();
    EXPECT_THAT(take_log_lines(), testing::Contains(HasSubstr("mission_sel_locking")));
    EXPECT_TRUE(shown("Open0"));
    EXPECT_FALSE(shown("Open1"));   // past the open list's end
    EXPECT_TRUE(shown("Closed0"));  // no closed list: left as authored
    // Clicks follow the number of missions, not the looks found: one open look and no closed ones
    // still give two.
    EXPECT_EQ(clicks(), 2);
}

TEST(MissionSize, TwentyLevelsMakeAMission) {
    EXPECT_EQ(mission_sel_locking::levels_in_mission, 20);
    // The same number must be readable by its registered name as well as from C++, so the two
    // lookups are checked against one value.
    const StaticField* field = StaticsRegistry::instance().find("mission_sel_locking.levels_in_mission");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->get().as_int(), 20);
}

}  // namespace
}  // namespace velkaro::test
