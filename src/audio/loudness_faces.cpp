/*
 * Keeps one of two objects active according to the stored setting, checked at each enable and
 * whenever show_stored_loudness is called or broadcast.
 */
#include "audio/loudness_faces.hpp"

#include "audio/loudness_settings.hpp"
#include "platform/game_object.hpp"

namespace velkaro {

VELKARO_COMPONENT(loudness_faces);

void loudness_faces::describe(Description<loudness_faces>& d) {
    d.field("isMusic", &loudness_faces::isMusic)
        .field("on_face", &loudness_faces::on_face)
        .field("off_face", &loudness_faces::off_face);
    d.operation("show_stored_loudness", &loudness_faces::show_stored_loudness);
}

void loudness_faces::show_stored_loudness() {
    const bool on = stored_loudness(isMusic) > 0.f;
    if (on_face && on_face->active_self() != on) on_face->set_active(on);
    // Opposite test to the line above: this face is wrong when its state equals `on`. A face
    // already right is left untouched.
    if (off_face && off_face->active_self() == on) off_face->set_active(!on);
}

}  // namespace velkaro
