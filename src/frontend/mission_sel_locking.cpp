/*
 * Each time the display is enabled, the stored number of open levels is divided by the mission
 * size, and a mission whose number is not above the result shows its open look and hides its
 * closed one. Nothing is written back, so the display only mirrors what is stored.
 */
#include "frontend/mission_sel_locking.hpp"

#include "audio/play_btn_sound.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"
#include "state/statics.hpp"

namespace velkaro {

int mission_sel_locking::levels_in_mission = 20;

VELKARO_COMPONENT(mission_sel_locking);
VELKARO_STATIC(mission_sel_locking, levels_in_mission);

namespace {
constexpr int missions = 2;

void show(const std::vector<Ref<GameObject>>& looks, int mission, bool shown) {
    // A short list or an empty entry is passed over, so an incomplete scene still shows the looks
    // it has.
    if (mission >= int(looks.size())) return;
    if (GameObject* look = looks[mission].get()) look->set_active(shown);
}
}  // namespace

void mission_sel_locking::describe(Description<mission_sel_locking>& d) {
    using M = mission_sel_locking;
    d.field("mission_unlocked", &M::mission_unlocked)
        .field("mission_locked", &M::mission_locked)
        .field("levels_unlocked", &M::levels_unlocked);
}

void mission_sel_locking::on_enable() {
    if (mission_unlocked.size() < missions || mission_locked.size() < missions)
        log_line("mission_sel_locking: the mission display needs an open and a closed look for each of 2 missions");
    levels_unlocked = prefs().get_int(pref_keys::levels_unlocked);
    // Whole division: 19 open levels at 20 a mission give 0 and leave mission 1 closed, 20 give 1
    // and open it. A mission size of 0 or less counts as 0 reached instead of dividing by it.
    const int reached = levels_in_mission > 0 ? levels_unlocked / levels_in_mission : 0;
    for (int mission = 0; mission < missions; ++mission) {
        const bool open = reached >= mission;
        show(mission_locked, mission, !open);
        show(mission_unlocked, mission, open);
        play_button_click();
    }
}

}  // namespace velkaro
