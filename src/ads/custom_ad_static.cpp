/*
 * Cycles the tile in a named sequence that runs from enable to disable. Each turn also stores the
 * package id that open_link reads later, so the button follows the picture on show.
 */
#include "ads/custom_ad_static.hpp"

#include "ads/house_ads.hpp"
#include "platform/game_object.hpp"

namespace velkaro {

VELKARO_COMPONENT(custom_ad_static);

void custom_ad_static::describe(Description<custom_ad_static>& d) {
    using C = custom_ad_static;
    d.field("icon", &C::icon)
        .field("game_name", &C::game_name)
        .field("game_images", &C::game_images)
        .field("game_names", &C::game_names)
        .field("games_links", &C::games_links)
        .field("pkg_id", &C::pkg_id);
    d.operation("open_link", &C::open_link).operation("open_sponsored_link", &C::open_sponsored_link);
}

void custom_ad_static::on_enable() { start_sequence("cycle", cycle()); }

void custom_ad_static::on_disable() { stop_sequence("cycle"); }

Sequence custom_ad_static::cycle() {
    for (;;) {
        const size_t i = size_t(random_index(game_images.size()));
        // An empty image list gives index 0, and 0 < 0 fails, so nothing is touched.
        if (i < game_images.size()) {
            if (Image* picture = icon ? icon->get_component<Image>() : nullptr) picture->picture = game_images[i];
            // With five images and three names, index 4 changes the picture but keeps the previous
            // name.
            if (game_name && i < game_names.size()) game_name->text = game_names[i];
            if (i < games_links.size()) pkg_id = games_links[i];
        }
        // Waiting outside the check keeps an empty list from looping without a pause.
        co_await wait_seconds(cycle_seconds);
    }
}

void custom_ad_static::open_link() { open_android_store_page(pkg_id); }

void custom_ad_static::open_sponsored_link() { open_ad_network_privacy(); }

}  // namespace velkaro
