// What the game asks of the ad network: the bottom banner of the smart type,
// its hiding, and interstitials from a network named by the game's own
// strings or by the network's mediation order. One copy of these rules for
// the gameplay controller, the in-game interface and the main menu.
#pragma once
#include <string>

namespace velkaro {

void request_banner();
void request_banner_hidden();
// From the network `ad_is` names when it is one of "corvane", "chartboost",
// "admob", "facebook", "heyzap", "applovin" (exact spelling), else by order.
void request_interstitial(const std::string& ad_is);
// The same, but nothing before the release date nor where the country rule applies.
void request_gated_interstitial(const std::string& ad_is);

}  // namespace velkaro
