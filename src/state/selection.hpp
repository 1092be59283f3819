// The player's choice that crosses scenes: the level, the vehicle (which is
// also the driver) and where the menu takes the player after a game. Menus,
// race points and the in-game buttons write it here; gameplay scenes and the
// menu read it when they are created.
//
// Level and menu choices live for the run. Their old names stay: the console,
// scene scripts and tests reach them as "GameManager.level_no",
// "GameManager1.make_character_selection" and "GameManager1.garage_return_scene",
// which are this class's own values. The vehicle lives in the store
// ("weapon_sel_1"), so it survives runs too.
#pragma once
#include <string>

namespace velkaro {

class Selection {
public:
    // The level chosen; 0 until one is chosen, and in the classic race.
    static int level() { return level_; }
    // The level a gameplay scene plays: no level chosen plays level 1.
    static int level_to_play() { return level_ == 0 ? 1 : level_; }
    // The level button, a career race point, the career's clamp to its
    // points and the in-game "next" all choose a level by number.
    static void choose_level(int level) { level_ = level; }
    // The classic race has one level record of its own and pays level 0's
    // replay coins.
    static void start_classic_race() { level_ = 0; }

    // The selected vehicle, 1-based; a first read stores 1. Read as stored:
    // a gameplay scene repairs a number below 1 itself.
    static int vehicle();
    static void choose_vehicle(int vehicle);
    // Driver n drives vehicle n: the drivers' stage picks by the same number.
    static void choose_driver(int driver) { choose_vehicle(driver); }

    // Once a game was left for the menu by "next" or "upgrade", the menu
    // opens on the level selection for the rest of the run.
    static void leave_game_for_menu() { menu_opens_on_levels_ = true; }
    static bool menu_opens_on_levels() { return menu_opens_on_levels_; }
    // The upgrade button: the menu opens the garage's upgrade page, whose
    // start goes back to game_scene.
    static void leave_game_for_garage(const std::string& game_scene);
    // The game the garage goes back to, asked once: empty when there is none,
    // and empty again after the asking.
    static std::string take_garage_return();

    // Puts the old names into the statics registry (the folder's
    // register_types.cpp calls it).
    static void register_statics();

private:
    // The old names are references to these (see above).
    friend class GameManager;
    friend struct GameManager1;

    static inline int level_ = 0;
    static inline bool menu_opens_on_levels_ = false;
    static inline std::string garage_return_;
};

}  // namespace velkaro
