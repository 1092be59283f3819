#include "ads/ad_requests.hpp"

#include "platform/engine.hpp"

namespace velkaro {
namespace {

GameObject* ad_service() { return find_with_tag("ads_obj"); }

}  // namespace

void request_banner() { send_message(ad_service(), "show_banner", "smart_bottom"); }

void request_banner_hidden() { send_message(ad_service(), "hide_banner"); }

void request_interstitial(const std::string& ad_is) {
    static const char* const networks[] = {"corvane", "chartboost", "admob", "facebook", "heyzap", "applovin"};
    std::string network;
    for (const char* known : networks)
        if (ad_is == known) network = known;
    send_message(ad_service(), "show_interstitial", network);
}

}  // namespace velkaro
