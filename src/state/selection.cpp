#include "state/selection.hpp"

#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"
#include "state/prefs_defaults.hpp"
#include "state/statics.hpp"

namespace velkaro {

// Under the names the console and the scene scripts know, so a fresh run
// resets them wherever the classes that alias them live.
void Selection::register_statics() {
    StaticsRegistry& registry = StaticsRegistry::instance();
    registry.add("GameManager.level_no", level_);
    registry.add("GameManager1.make_character_selection", menu_opens_on_levels_);
    registry.add("GameManager1.garage_return_scene", garage_return_);
}

int Selection::vehicle() {
    write_default_int(pref_keys::weapon_sel_1, 1);
    return prefs().get_int(pref_keys::weapon_sel_1);
}

void Selection::choose_vehicle(int vehicle) { prefs().set_int(pref_keys::weapon_sel_1, vehicle); }

void Selection::leave_game_for_garage(const std::string& game_scene) {
    garage_return_ = game_scene;
    leave_game_for_menu();
}

std::string Selection::take_garage_return() {
    std::string scene;
    scene.swap(garage_return_);
    return scene;
}

}  // namespace velkaro
