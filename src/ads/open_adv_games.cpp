/*
 * Forwards the operation's string to one of two store-page helpers; every platform other than the
 * iPhone takes the Android branch.
 */
#include "ads/open_adv_games.hpp"

#include "ads/house_ads.hpp"
#include "platform/application.hpp"
#include "platform/engine.hpp"

namespace velkaro {

VELKARO_COMPONENT(open_adv_games);

void open_adv_games::open_link(std::string pkg_id) {
    if (engine().app().platform() == Application::Platform::IPhone) open_ios_store_page(pkg_id);
    else open_android_store_page(pkg_id);
}

}  // namespace velkaro
