// What the interface asks of the ad service. The service has no component
// of its own yet, so the requests go by name to the object tagged "ads_obj";
// without that object nothing is asked.
#pragma once
#include <string>

namespace velkaro {

// "show_banner" with "smart_bottom": an adaptive banner at the bottom.
void request_banner();
// "hide_banner".
void request_banner_hidden();
// "show_interstitial" with the network named by `ad_is` when it is one of
// the known networks (exact spelling), else with "" for the mediation order.
void request_interstitial(const std::string& ad_is);

}  // namespace velkaro
