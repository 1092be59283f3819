/*
 * Registers the HUD's component types, one call each; a new type needs both a declaration and a
 * call here.
 */
#include "hud/register_types.hpp"

namespace velkaro {

// Each defined beside its class by VELKARO_COMPONENT.
void register_blast_ball_type();
void register_car_repair_type();
void register_effect_particles_type();
void register_grenade_mine_type();
void register_hit_cue_type();
void register_InGameGUI_type();
void register_item_effects_type();
void register_store_item_controller_type();

void register_hud_types() {
    static bool registered = false;
    if (registered) return;
    // Raised before the calls, so a repeated call returns at once and registers nothing twice.
    registered = true;
    register_blast_ball_type();
    register_car_repair_type();
    register_effect_particles_type();
    register_grenade_mine_type();
    register_hit_cue_type();
    register_InGameGUI_type();
    register_item_effects_type();
    register_store_item_controller_type();
}

}  // namespace velkaro
