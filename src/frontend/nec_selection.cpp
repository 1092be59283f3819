#include "frontend/nec_selection.hpp"

#include "platform/engine.hpp"
#include "presentation/components_by_name.hpp"
#include "state/messages.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(nec_selection);

void nec_selection::describe(Description<nec_selection>& d) {
    using N = nec_selection;
    d.field("prev_panel", &N::prev_panel);
    d.operation("set_prev_panel", &N::set_prev_panel)
        .operation("ok_pressed", &N::ok_pressed)
        .operation("show_val", &N::show_val);
}

void nec_selection::set_prev_panel(GameObject* setter_obj) { prev_panel = setter_obj; }

void nec_selection::ok_pressed() {
    // The house banner changes with every screen the player leaves.
    send_message(find_with_tag(tags::custom_banner), messages::screen_change);
    object().set_active(false);
}

void nec_selection::show_val() { refresh_count_displays(); }

}  // namespace velkaro
