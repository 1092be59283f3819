/*
 * Gathers the registration of the presentation components, and of a few static members, behind one
 * call. The functions are declared by hand here rather than through the components' headers, so
 * this code depends on their names alone and the linker joins each call to its definition. The
 * types are registered first, then the statics, and a flag makes later calls return without doing
 * anything.
 */
#include "presentation/register_types.hpp"

namespace velkaro {

// Each defined beside its class by VELKARO_COMPONENT and VELKARO_STATIC.
void register_AutoDOF_type();
// A new component needs two entries: its declaration in this list and its call below. A
// declaration without a call still builds, but then nothing here registers the type; a call whose
// definition does not exist fails at link time.
void register_Buttons_type();
void register_change_textures_type();
void register_class_of_trans_type();
void register_curve_fadeout_type();
void register_curve_fadeout_image_type();
void register_curve_move_disable_type();
void register_curveMove_type();
void register_disbale_parent_type();
void register_draw_gizmos_type();
void register_DynamicResolutionTest_type();
void register_fade_type();
void register_FadeManager_type();
void register_GroundShadow_type();
void register_HUDFPS_type();
void register_Langauge_Changer_UI_Text_type();
void register_Language_Changer_Manager_type();
void register_lerpDOF_type();
void register_level_optimizer_type();
void register_my_y_rotate_type();
void register_MyCamera_type();
void register_Optimization_Manager_type();
void register_points_type();
void register_popup_scaling_type();
void register_popup_scaling_disable_type();
void register_recursive_call_type();
void register_rotate_type();
void register_scroll_texture_type();
void register_sky_box_rotation_type();
void register_SlowMotion_type();
void register_sprite_switch_type();
void register_stage_figure_turn_type();
void register_Texture_changer_type();
void register_texture_no_type();
void register_UVScroller_C_type();
void register_UVScroller_water_type();
// The names of the statics are made of class, member and suffix: VELKARO_STATIC(SlowMotion,
// is_slowmo) pairs with register_SlowMotion_is_slowmo_static, so renaming either part means
// changing both lists.
void register_HUDFPS_frame_counter_static();
void register_HUDFPS_frame_rates_static();
void register_Language_Changer_Manager_objCreated_static();
void register_SlowMotion_is_slowmo_static();
void register_SlowMotion_is_slowmo_in_process_static();

void register_presentation_types() {
    static bool registered = false;
    if (registered) return;
    // Set before the calls rather than after them, so a nested call made during registration would
    // return at once instead of starting the list again.
    registered = true;
    register_AutoDOF_type();
    register_Buttons_type();
    register_change_textures_type();
    register_class_of_trans_type();
    register_curve_fadeout_type();
    register_curve_fadeout_image_type();
    register_curve_move_disable_type();
    register_curveMove_type();
    register_disbale_parent_type();
    register_draw_gizmos_type();
    register_DynamicResolutionTest_type();
    register_fade_type();
    register_FadeManager_type();
    register_GroundShadow_type();
    register_HUDFPS_type();
    register_Langauge_Changer_UI_Text_type();
    register_Language_Changer_Manager_type();
    register_lerpDOF_type();
    register_level_optimizer_type();
    register_my_y_rotate_type();
    register_MyCamera_type();
    register_Optimization_Manager_type();
    register_points_type();
    register_popup_scaling_type();
    register_popup_scaling_disable_type();
    register_recursive_call_type();
    register_rotate_type();
    register_scroll_texture_type();
    register_sky_box_rotation_type();
    register_SlowMotion_type();
    register_sprite_switch_type();
    register_stage_figure_turn_type();
    register_Texture_changer_type();
    register_texture_no_type();
    register_UVScroller_C_type();
    register_UVScroller_water_type();
    register_HUDFPS_frame_counter_static();
    register_HUDFPS_frame_rates_static();
    register_Language_Changer_Manager_objCreated_static();
    register_SlowMotion_is_slowmo_static();
    register_SlowMotion_is_slowmo_in_process_static();
}

}  // namespace velkaro
