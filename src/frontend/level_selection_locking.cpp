/*
 * Sets the open and closed looks of the level buttons on one mission page. On enable it reads the
 * stored level count and the selected mission, turns them into a number of open levels for that
 * page, and walks the levels from 1 up. Since the work is repeated at each enable, a change made
 * while the page is visible appears at the next showing.
 */
#include "frontend/level_selection_locking.hpp"

#include <string>

#include "frontend/mission_sel_locking.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"
#include "state/selection.hpp"
#include "state/statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(level_selection_locking);

namespace {

// The menu controller owns the mission page; 0 until it registers it.
int selected_mission() {
    const StaticField* field = StaticsRegistry::instance().find("main_menu_1.mission_no");
    return field ? field->get().as_int() : 0;
}

void show(const std::vector<Ref<GameObject>>& looks, int level, bool shown) {
    // A list that is too short or has an empty slot skips that look only; the other levels are
    // still set.
    if (level >= int(looks.size())) return;
    if (GameObject* look = looks[level].get()) look->set_active(shown);
}

}  // namespace

void level_selection_locking::describe(Description<level_selection_locking>& d) {
    using L = level_selection_locking;
    d.field("unlocked_levels", &L::unlocked_levels)
        .field("locked_levels", &L::locked_levels)
        .field("desired_scroll_rect", &L::desired_scroll_rect)
        .field("levels_unlocked", &L::levels_unlocked)
        .field("mission_selected", &L::mission_selected)
        .field("car_num", &L::car_num);
}

// Missions count from 0. With 14 levels unlocked and 10 per mission, reached is 1: page 1 opens 14
// % 10 = 4, page 2 opens none, and page 0 gets 14, which exceeds its size and so opens all ten.
// With exactly 10 unlocked, page 0 is fully open and page 1 has none.
int level_selection_locking::open_levels_on_page(int unlocked, int per_mission, int mission) {
    if (per_mission <= 0) return 0;
    const int reached = unlocked / per_mission;
    if (reached == mission) return unlocked % per_mission;
    return reached < mission ? 0 : unlocked;
}

void level_selection_locking::on_enable() {
    car_num = Selection::vehicle();
    levels_unlocked = prefs().get_int(pref_keys::levels_unlocked);
    mission_selected = selected_mission();

    const int page = mission_sel_locking::levels_in_mission;
    // Index 0 is unused, so each list needs one entry more than the page has levels. A short list
    // is logged and the page is still drawn.
    if (int(unlocked_levels.size()) <= page || int(locked_levels.size()) <= page)
        log_line("level_selection_locking: the level page needs an open and a closed look for levels 1 to " +
                 std::to_string(page));
    const int open = open_levels_on_page(levels_unlocked, page, mission_selected);
    for (int level = 1; level <= page; ++level) {
        show(unlocked_levels, level, level <= open);
        show(locked_levels, level, level > open);
    }
}

}  // namespace velkaro
