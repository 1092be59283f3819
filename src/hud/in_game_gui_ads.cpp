// The interface's ad requests: a banner with the pause and the results, an
// interstitial with them, and the gated interstitial for scene wiring.
#include "ads/ad_requests.hpp"
#include "hud/in_game_gui.hpp"
#include "presentation/widget_switches.hpp"

namespace velkaro {

void InGameGUI::Show_Banner() { request_banner(); }

void InGameGUI::Hide_Banner() {
    for (const Ref<GameObject>& banner : banners) set_shown(banner, false);
    request_banner_hidden();
}

void InGameGUI::show_ad_without_date_checker(const std::string& ad_is) { request_interstitial(ad_is); }

void InGameGUI::show_ad_with_date_checker(const std::string& ad_is) { request_gated_interstitial(ad_is); }

}  // namespace velkaro
