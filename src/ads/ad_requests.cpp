/*
 * Passes the game's banner and interstitial requests on to the ad network service; the gated
 * request makes its two checks first and then joins the plain one.
 */
#include "ads/ad_requests.hpp"

#include "ads/game_values.hpp"
#include "ads/read_date.hpp"
#include "platform/services/ad_network.hpp"

namespace velkaro {

void request_banner() { ad_network().show_banner(BannerPosition::Bottom, BannerType::Smart); }

void request_banner_hidden() { ad_network().hide_banner(); }

void request_interstitial(const std::string& ad_is) {
    static const char* const networks[] = {"corvane", "chartboost", "admob", "facebook", "heyzap", "applovin"};
    // The match is exact and case-sensitive, so "AdMob" or an empty string falls through to the
    // mediation order.
    for (const char* known : networks)
        if (ad_is == known) {
            ad_network().show_interstitial(known);
            return;
        }
    ad_network().show_interstitial_by_order();
}

void request_gated_interstitial(const std::string& ad_is) {
    if (country_rule_applies()) return;
    if (!read_date::dev_release) return;
    request_interstitial(ad_is);
}

}  // namespace velkaro
