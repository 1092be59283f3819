/*
 * Runs the panel rotation as a named sequence from enable to disable, so the panels turn over only
 * while this component is on.
 */
#include "ads/custom_ad_panel.hpp"

namespace velkaro {

VELKARO_COMPONENT(custom_ad_panel);

void custom_ad_panel::describe(Description<custom_ad_panel>& d) {
    using C = custom_ad_panel;
    d.field("panels", &C::panels);
    d.operation("off_all_panels", &C::off_all_panels).operation("open_link", &C::open_link);
}

void custom_ad_panel::on_enable() { start_sequence("rotation", rotation()); }

void custom_ad_panel::on_disable() { stop_sequence("rotation"); }

Sequence custom_ad_panel::rotation() {
    for (;;) {
        // Draws are independent, so one panel can come up twice running. An empty list gives index
        // 0, which show_only skips.
        show_only(panels, random_index(panels.size()));
        co_await wait_seconds(rotation_seconds);
    }
}

void custom_ad_panel::off_all_panels() { hide_every(panels); }

void custom_ad_panel::open_link(std::string pkg_id) { open_android_store_page(pkg_id); }

}  // namespace velkaro
