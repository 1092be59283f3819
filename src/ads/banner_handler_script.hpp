// The house-banner fallback on a panel shown while a banner is expected:
// when the panel opens and the ad network has no banner on screen, one house
// banner, chosen at random, stands in; with a network banner up, none shows,
// and one that comes up later puts the house banner away.
#pragma once
#include "ads/house_ads.hpp"
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class BannerHandlerScript final : public Component {
public:
    ObjectList Bannners_1;

    void on_enable() override;
    void on_update() override;

    static void describe(Description<BannerHandlerScript>& d) {
        d.field("Bannners_1", &BannerHandlerScript::Bannners_1);
    }
};

}  // namespace velkaro
