#include "ads/banner_handler_script.hpp"

#include "platform/services/ad_network.hpp"

namespace velkaro {

VELKARO_COMPONENT(BannerHandlerScript)

void BannerHandlerScript::on_enable() {
    if (ad_network().is_banner_on_screen()) {
        hide_every(Bannners_1);
        return;
    }
    if (Bannners_1.empty()) return;
    if (const Ref<GameObject>& banner = Bannners_1[size_t(random_index(Bannners_1.size()))]) banner->set_active(true);
}

}  // namespace velkaro
