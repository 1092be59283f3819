// Makes its object's audio source follow one of the player's two loudness
// settings, music or sound, as stored; applied when the object is created,
// when it starts and on every refresh.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class audiopause_volume final : public Component {
public:
    bool isMusic = false;  // follows "music_value", else "sound_value"

    void on_create() override;
    void on_start() override;
    void update_value();

    static void describe(Description<audiopause_volume>& d) {
        d.field("isMusic", &audiopause_volume::isMusic);
        d.operation("update_value", &audiopause_volume::update_value);
    }
};

}  // namespace velkaro
