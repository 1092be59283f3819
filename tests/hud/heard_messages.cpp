/*
 * Registers a test component that answers interface messages by adding a line of text to its list,
 * so a test can compare what was sent, and in which order.
 */
#include "heard_messages.hpp"

#include "platform/game_object.hpp"

namespace velkaro::test {

VELKARO_COMPONENT(HeardMessages)

void HeardMessages::set_prev_panel(GameObject* panel) {
    // A null panel is written as "none", which keeps such a call distinct from no call.
    heard.push_back("set_prev_panel " + (panel ? panel->name() : std::string("none")));
}

void HeardMessages::describe(Description<HeardMessages>& d) {
    using H = HeardMessages;
    // Senders reach these methods by the quoted names.
    d.operation("start_loading", &H::start_loading)
        .operation("start_loading_loaded", &H::start_loading_loaded)
        .operation("set_prev_panel", &H::set_prev_panel)
        .operation("open_store_panel_no", &H::open_store_panel_no)
        .operation("sprite_swap", &H::sprite_swap)
        .operation("sprite_swap2", &H::sprite_swap2)
        .operation("change_music", &H::change_music)
        .operation("show_banner", &H::show_banner)
        .operation("hide_banner", &H::hide_banner)
        .operation("show_interstitial", &H::show_interstitial)
        .operation("use_medic_kit", &H::use_medic_kit)
        .operation("Grenade", &H::Grenade);
}

}  // namespace velkaro::test
