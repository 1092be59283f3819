/*
 * Runs the registration function of each component and static field listed here. The functions are
 * declared by hand, so the list needs no class headers. Calling them by name also makes the linker
 * pull in the source files that define them, which matters when those files sit in a static
 * library. A new component or static needs both a declaration and a call: a call without a
 * definition fails at link time, but a forgotten call gives no error from the compiler.
 */
#include "ads/register_types.hpp"

namespace velkaro {

// Each defined beside its class by VELKARO_COMPONENT and VELKARO_STATIC.
void register_BannerHandlerScript_type();
// The middle of each name is the macro's argument with its exact spelling and case, as in
// level_Start_analytics.
void register_can_enable_type();
void register_custom_ad_panel_type();
void register_custom_ad_static_type();
void register_custom_banner_type();
void register_custom_banner_timer_type();
void register_Custom_Interstitial_type();
void register_level_complete_analytics_type();
void register_level_fail_analytics_type();
void register_level_Start_analytics_type();
void register_links_type();
void register_more_games_type();
void register_open_adv_games_type();
void register_rate_us_check_type();
void register_rate_us_panel_type();
void register_read_date_type();
void register_remote_more_games_type();
void register_remote_more_games_global_type();
void register_reward_video_interface_type();
void register_screen_resolution_analytics_type();
void register_Share_type();
void register_store_open_analytics_type();
// For statics the name joins class and field: VELKARO_STATIC(links, fb_link) goes with
// register_links_fb_link_static.
void register_links_fb_link_static();
void register_links_more_games_link_static();
void register_links_more_games_link1_static();
void register_links_privacy_link_static();
void register_links_rate_us_link_static();
void register_more_games_counter_static();
void register_rate_us_panel_is_rate_us_static();
void register_read_date_dev_release_static();

// The local flag makes every call after the first return at once, so repeated calls do not
// register a type twice. It is set before the registrations run, so a nested call would return as
// well. It is a plain bool with no lock, so calls must not overlap on different threads.
void register_ads_types() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    register_BannerHandlerScript_type();
    register_can_enable_type();
    register_custom_ad_panel_type();
    register_custom_ad_static_type();
    register_custom_banner_type();
    register_custom_banner_timer_type();
    register_Custom_Interstitial_type();
    register_level_complete_analytics_type();
    register_level_fail_analytics_type();
    register_level_Start_analytics_type();
    register_links_type();
    register_more_games_type();
    register_open_adv_games_type();
    register_rate_us_check_type();
    register_rate_us_panel_type();
    register_read_date_type();
    register_remote_more_games_type();
    register_remote_more_games_global_type();
    register_reward_video_interface_type();
    register_screen_resolution_analytics_type();
    register_Share_type();
    register_store_open_analytics_type();
    register_links_fb_link_static();
    register_links_more_games_link_static();
    register_links_more_games_link1_static();
    register_links_privacy_link_static();
    register_links_rate_us_link_static();
    register_more_games_counter_static();
    register_rate_us_panel_is_rate_us_static();
    register_read_date_dev_release_static();
}

}  // namespace velkaro
