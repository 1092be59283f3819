#include "audio/play_btn_sound.hpp"

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "state/messages.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(play_btn_Sound);

void play_btn_Sound::on_start() { asource = object().get_component<AudioSource>(); }

void play_btn_Sound::Click() {
    // Panels that click as they are enabled can come before this start.
    if (!asource) asource = object().get_component<AudioSource>();
    if (asource) asource->play_one_shot(btn_click, 1.f);
}

void play_button_click() { send_message(find_with_tag(tags::main_camera), messages::click); }

}  // namespace velkaro
