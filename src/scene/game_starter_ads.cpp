// The gameplay controller's ad requests: a banner and the gated interstitial
// when the scene is set up, the banner taken down when the race starts.
#include "ads/ad_requests.hpp"
#include "platform/game_object.hpp"
#include "scene/game_starter.hpp"

namespace velkaro {

void game_starter::Show_Banner() { request_banner(); }

void game_starter::Hide_Banner() {
    for (const Ref<GameObject>& banner : banners)
        if (banner) banner->set_active(false);
    request_banner_hidden();
}

void game_starter::show_ad_with_date_checker(std::string ad_is) { request_gated_interstitial(ad_is); }

void game_starter::show_ad_without_date_checker(std::string ad_is) { request_interstitial(ad_is); }

}  // namespace velkaro
