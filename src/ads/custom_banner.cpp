/*
 * Shows a random house banner on request and hands the one on show to the shared placement helper
 * every frame. Other objects reach it by its tag and the operations registered in describe.
 */
#include "ads/custom_banner.hpp"

#include "ads/links.hpp"
#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(custom_banner);

void custom_banner::describe(Description<custom_banner>& d) {
    using C = custom_banner;
    d.field("banners", &C::banners).field("ads_Object", &C::ads_Object);
    d.operation("screen_change", &C::screen_change)
        .operation("on_btn_banner", &C::on_btn_banner)
        .operation("close_btn_banner", &C::close_btn_banner)
        .operation("more_game_pressed_1", &C::more_game_pressed_1)
        .operation("open_link", &C::open_link);
}

// The order matters: screen_change may put a banner up, and close_btn_banner then hides them all,
// so the strip starts empty until a later request. The tag lookup replaces whatever ads_Object
// held before.
void custom_banner::on_enable() {
    object().set_tag(tags::custom_banner);
    screen_change();
    ads_Object = find_with_tag(tags::ads_obj);
    close_btn_banner();
}

// Needed every frame because a network banner can come up after the house banner was chosen.
void custom_banner::on_update() { keep_house_banners_in_place(banners); }

void custom_banner::screen_change() { stand_in_for_network_banner(banners, random_index(banners.size())); }

void custom_banner::on_btn_banner() { screen_change(); }

void custom_banner::close_btn_banner() { hide_every(banners); }

void custom_banner::more_game_pressed_1() { engine().app().open_url(links::more_games_link1); }

void custom_banner::open_link(std::string pkg_id) { open_android_store_page(pkg_id); }

}  // namespace velkaro
