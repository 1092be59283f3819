/*
 * Picks one random banner on enable, then leaves each frame's check for a network banner to the
 * shared helper.
 */
#include "ads/banner_handler_script.hpp"

namespace velkaro {

VELKARO_COMPONENT(BannerHandlerScript);

void BannerHandlerScript::on_enable() {
    if (!Bannners_1.empty()) stand_in_for_network_banner(Bannners_1, random_index(Bannners_1.size()));
}

void BannerHandlerScript::on_update() { keep_house_banners_in_place(Bannners_1); }

}  // namespace velkaro
