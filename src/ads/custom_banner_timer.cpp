/*
 * Rotates through the banners in list order, with the place kept in counter. Nothing shows until
 * on_btn_banner is called, and disabling the component ends the rotation, which enabling alone
 * does not restart.
 */
#include "ads/custom_banner_timer.hpp"

#include "ads/links.hpp"
#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(custom_banner_timer);

void custom_banner_timer::describe(Description<custom_banner_timer>& d) {
    using C = custom_banner_timer;
    d.field("banners", &C::banners).field("counter", &C::counter);
    d.operation("on_btn_banner", &C::on_btn_banner)
        .operation("close_btn_banner", &C::close_btn_banner)
        .operation("disable_all", &C::disable_all)
        .operation("more_game_pressed_1", &C::more_game_pressed_1)
        .operation("open_link", &C::open_link);
}

void custom_banner_timer::on_start() { object().set_tag(tags::custom_banner_timer); }

void custom_banner_timer::on_disable() { stop_sequence("rotation"); }

// The counter is raised after a banner is shown and so can equal the list size: with three
// banners, 3 becomes 0 here. For an empty list it stays 0, which show_only skips.
void custom_banner_timer::wrap_counter() {
    if (counter >= int(banners.size())) counter = 0;
}

void custom_banner_timer::on_btn_banner() {
    wrap_counter();
    show_only(banners, counter);
    // Stopping first makes a repeated call begin a fresh wait of 5 seconds.
    stop_sequence("rotation");
    start_sequence("rotation", rotation());
}

Sequence custom_banner_timer::rotation() {
    for (;;) {
        // Real time keeps the rotation going while game time is paused.
        co_await wait_real_seconds(rotation_seconds);
        wrap_counter();
        show_only(banners, counter);
        ++counter;
    }
}

void custom_banner_timer::close_btn_banner() {
    stop_sequence("rotation");
    hide_every(banners);
}

// Leaves the rotation running, so its next turn shows a banner again; close_btn_banner also stops
// it.
void custom_banner_timer::disable_all() { hide_every(banners); }

void custom_banner_timer::more_game_pressed_1() { engine().app().open_url(links::more_games_link1); }

void custom_banner_timer::open_link(std::string pkg_id) { open_android_store_page(pkg_id); }

}  // namespace velkaro
