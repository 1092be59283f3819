// The house interstitial: a full-screen ad for one of our own games, shown
// when the ad network asks for it (an interstitial was wanted, nothing is
// loaded, and the device is online). Its buttons open the game's store page,
// the ad network's privacy page, or close it.
#pragma once
#include <string>

#include "ads/house_ads.hpp"
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Custom_Interstitial final : public Component {
public:
    ObjectList Ads;

    void on_enable() override;
    void on_disable() override;

    void Show_Custom_Interstitial();
    void open_game(std::string pkg_id);
    void open_privacy();
    void close_btn();

    static void describe(Description<Custom_Interstitial>& d);

private:
    int listener_ = 0;
};

}  // namespace velkaro
