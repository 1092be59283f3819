// The rotating house-ad panel: while it is on, a random panel of our games
// shows, changing every 5 seconds of game time (held while paused).
#pragma once
#include <string>

#include "ads/house_ads.hpp"
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class custom_ad_panel final : public Component {
public:
    static constexpr float rotation_seconds = 5.f;

    ObjectList panels;

    void on_enable() override;
    void on_disable() override;

    void off_all_panels();
    void open_link(std::string pkg_id);

    static void describe(Description<custom_ad_panel>& d);

private:
    Sequence rotation();
};

}  // namespace velkaro
