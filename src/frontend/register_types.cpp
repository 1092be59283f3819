/*
 * One entry point calls a registration function for each component type and each cross-scene
 * static listed here. The functions are declared by hand instead of through the class headers,
 * which keeps this file independent of the classes. A new component therefore needs two lines, a
 * declaration and a call, and a new static needs the same.
 */
#include "frontend/register_types.hpp"

namespace velkaro {

// Each defined beside its class by VELKARO_COMPONENT and VELKARO_STATIC.
void register_accessibility_options_type();
// The macro builds the function's name from the class name exactly as spelled, so renaming a class
// means changing both lists here. A mismatch is reported by the linker, not the compiler.
void register_bar_fill_type();
void register_car_stat_bar_type();
void register_characer_selection_env_type();
void register_character_selection_type();
void register_clip_size_controller_type();
void register_controls_rebinding_type();
void register_equip_weapon_buttons_type();
void register_fake_loading_type();
void register_GeoData_type();
void register_guns_type();
void register_inventory_type();
void register_level_selection_locking_type();
// This name and the next differ only in case and an underscore but belong to two types; dropping
// one as a duplicate would leave a type unregistered.
void register_levelSelection_Scroll_type();
void register_LevelSelectionScroll_type();
void register_loading_destination_type();
void register_loading_text_type();
void register_main_menu_1_type();
void register_mission_sel_locking_type();
void register_music_senstivity_value_type();
void register_music_value_type();
void register_nec_selection_type();
void register_preloadingscene_type();
void register_purchase_meta_type();
void register_sensitivity_value_type();
void register_show_values_type();
void register_sound_senstivity_value_type();
void register_sound_value_type();
void register_store_type();
void register_store1_type();
void register_store_selection_type();
void register_test_weapon_selection_type();
void register_weapon_selection_type();
void register_weapons_upgrade_type();
// For a static the name joins class and member: main_menu_1 and mission_no give this one.
void register_main_menu_1_mission_no_static();
void register_mission_sel_locking_levels_in_mission_static();
void register_preloadingscene_ignore_country_static();

void register_frontend_types() {
    static bool registered = false;
    if (registered) return;
    // Set before the first registration, so even a call leading back here would not run the list
    // twice.
    registered = true;
    // These calls also refer to each class's object file, which keeps a linker from leaving it out
    // of a static library.
    register_accessibility_options_type();
    register_bar_fill_type();
    register_car_stat_bar_type();
    register_characer_selection_env_type();
    register_character_selection_type();
    register_clip_size_controller_type();
    register_controls_rebinding_type();
    register_equip_weapon_buttons_type();
    register_fake_loading_type();
    register_GeoData_type();
    register_guns_type();
    register_inventory_type();
    register_level_selection_locking_type();
    register_levelSelection_Scroll_type();
    register_LevelSelectionScroll_type();
    register_loading_destination_type();
    register_loading_text_type();
    register_main_menu_1_type();
    register_mission_sel_locking_type();
    register_music_senstivity_value_type();
    register_music_value_type();
    register_nec_selection_type();
    register_preloadingscene_type();
    register_purchase_meta_type();
    register_sensitivity_value_type();
    register_show_values_type();
    register_sound_senstivity_value_type();
    register_sound_value_type();
    register_store_type();
    register_store1_type();
    register_store_selection_type();
    register_test_weapon_selection_type();
    register_weapon_selection_type();
    register_weapons_upgrade_type();
    register_main_menu_1_mission_no_static();
    register_mission_sel_locking_levels_in_mission_static();
    register_preloadingscene_ignore_country_static();
}

}  // namespace velkaro
