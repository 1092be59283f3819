// The house banner that changes with the screen: tagged "custom_banner" so
// the store and upgrade screens can send it "screen_change", which puts up a
// random house banner in the place of the ad network's banner, unless that
// banner is up (one banner at a time). Right after it is switched on the
// strip is empty.
#pragma once
#include <string>

#include "ads/house_ads.hpp"
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class custom_banner final : public Component {
public:
    ObjectList banners;
    Ref<GameObject> ads_Object;  // the object tagged "ads_obj"

    void on_enable() override;
    void on_update() override;

    void screen_change();
    void on_btn_banner();
    void close_btn_banner();
    void more_game_pressed_1();
    void open_link(std::string pkg_id);

    static void describe(Description<custom_banner>& d);
};

}  // namespace velkaro
