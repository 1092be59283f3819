#include "ads/ad_requests.hpp"

#include "state/registered_statics.hpp"
#include "platform/services/ad_network.hpp"
#include "state/country_rule.hpp"

namespace velkaro {

void request_banner() { ad_network().show_banner(BannerPosition::Bottom, BannerType::Smart); }

void request_banner_hidden() { ad_network().hide_banner(); }

void request_interstitial(const std::string& ad_is) {
    static const char* const networks[] = {"corvane", "chartboost", "admob", "facebook", "heyzap", "applovin"};
    for (const char* known : networks)
        if (ad_is == known) {
            ad_network().show_interstitial(known);
            return;
        }
    ad_network().show_interstitial_by_order();
}

void request_gated_interstitial(const std::string& ad_is) {
    if (player_in_pakistan(registered_static_flag("preloadingscene.ignore_country"))) return;
    if (!registered_static_flag("read_date.dev_release")) return;
    request_interstitial(ad_is);
}

}  // namespace velkaro
