// The rotating house banner: once started it shows the next house banner
// every 5 seconds of real time, so it turns over while the game is paused.
// It tags itself "custom_banner_timer" so other objects can find it.
#pragma once
#include <string>

#include "ads/house_ads.hpp"
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class custom_banner_timer final : public Component {
public:
    static constexpr float rotation_seconds = 5.f;

    ObjectList banners;
    int counter = 0;  // the next banner to show

    void on_start() override;
    void on_disable() override;

    void on_btn_banner();
    void close_btn_banner();
    void disable_all();
    void more_game_pressed_1();
    void open_link(std::string pkg_id);

    static void describe(Description<custom_banner_timer>& d);

private:
    Sequence rotation();
    void wrap_counter();
};

}  // namespace velkaro
