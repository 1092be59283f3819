#include "frontend/nec_selection.hpp"

#include "platform/engine.hpp"
#include "platform/services/ad_network.hpp"
#include "presentation/components_by_name.hpp"
#include "presentation/widget_switches.hpp"
#include "state/messages.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(nec_selection);

void nec_selection::describe(Description<nec_selection>& d) {
    using N = nec_selection;
    d.field("prev_panel", &N::prev_panel)
        .field("short_title", &N::short_title)
        .field("earn_title", &N::earn_title)
        .field("video_offer", &N::video_offer);
    d.operation("set_prev_panel", &N::set_prev_panel)
        .operation("open_to_earn", &N::open_to_earn)
        .operation("ok_pressed", &N::ok_pressed)
        .operation("show_val", &N::show_val);
}

// Shown again, the offer meets its own guards (the country rule) as it wakes.
void nec_selection::on_enable() {
    set_shown(short_title, true);
    set_shown(earn_title, false);
    set_shown(video_offer, ad_network().is_rewarded_video_ready());
}

void nec_selection::set_prev_panel(GameObject* setter_obj) { prev_panel = setter_obj; }

void nec_selection::open_to_earn() {
    set_shown(short_title, false);
    set_shown(earn_title, true);
}

// A video watched meanwhile paid coins: every count shows them. The way back
// serves once, so a later opening over a panel that stays does not bring an
// old one back.
void nec_selection::ok_pressed() {
    // The house banner changes with every screen the player leaves.
    send_message(find_with_tag(tags::custom_banner), messages::screen_change);
    object().set_active(false);
    if (GameObject* back = prev_panel.get(); back && !back->active_self()) back->set_active(true);
    prev_panel = Ref<GameObject>();
    refresh_count_displays();
}

void nec_selection::show_val() { refresh_count_displays(); }

}  // namespace velkaro
