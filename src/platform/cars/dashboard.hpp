// The vehicle package's dashboard: the player's car's speed in km/h on a
// text label, and the game's speed bar, an image whose fill is the speed over
// the full-scale `total_Speed`.
//
// When it starts it takes as `player_obj` the last active car the game marks
// as the player's (`is_player_car`), keeping the scene's `player_obj` when no car is so marked, and
// takes `total_Speed` from that car's top speed. After every frame it shows
// the speed; with no car it shows 0.
#pragma once

#include "platform/component.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class Dashboard final : public Component {
public:
    Ref<TextLabel> speed_text;
    Ref<Image> Speed_Bar;
    float total_Speed = 0.f;  // km/h at which the bar is full
    Ref<GameObject> player_obj;

    // The speed shown, in whole km/h, forwards or backwards alike.
    int shown_speed() const;

    void on_start() override;
    void on_late_update() override;

    static void describe(Description<Dashboard>& d) {
        d.field("speed_text", &Dashboard::speed_text)
            .field("Speed_Bar", &Dashboard::Speed_Bar)
            .field("total_Speed", &Dashboard::total_Speed)
            .field("player_obj", &Dashboard::player_obj);
    }
};

}  // namespace velkaro
