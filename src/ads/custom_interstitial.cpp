/*
 * Listens for the ad network's request from enable to disable and answers it by showing one random
 * ad from the list. The listener id ties the two ends together: on_enable stores it and on_disable
 * hands it back.
 */
#include "ads/custom_interstitial.hpp"

#include "platform/services/ad_network.hpp"

namespace velkaro {

VELKARO_COMPONENT(Custom_Interstitial);

void Custom_Interstitial::describe(Description<Custom_Interstitial>& d) {
    using C = Custom_Interstitial;
    d.field("Ads", &C::Ads);
    d.operation("Show_Custom_Interstitial", &C::Show_Custom_Interstitial)
        .operation("open_game", &C::open_game)
        .operation("open_privacy", &C::open_privacy)
        .operation("close_btn", &C::close_btn);
}

void Custom_Interstitial::on_enable() {
    // Starts with every ad hidden, whatever state the scene left them in.
    hide_every(Ads);
    // The callback holds a handle and tests it before use, so it does nothing once the handle no
    // longer points to a component.
    const Ref<Custom_Interstitial> self(this);
    listener_ = ad_network().listen_house_interstitial([self] {
        if (self) self.get()->Show_Custom_Interstitial();
    });
}

void Custom_Interstitial::on_disable() {
    ad_network().stop_listening(listener_);
    listener_ = 0;
}

void Custom_Interstitial::Show_Custom_Interstitial() { show_only(Ads, random_index(Ads.size())); }

void Custom_Interstitial::open_game(std::string pkg_id) { open_android_store_page(pkg_id); }

void Custom_Interstitial::open_privacy() { open_ad_network_privacy(); }

void Custom_Interstitial::close_btn() { hide_every(Ads); }

}  // namespace velkaro
