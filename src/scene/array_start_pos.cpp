/*
 * Puts the player on its start marker and, on a flying level, the flying robot on its own marker.
 * The player is placed in on_create and again in on_start. Both moves go through move_to, which
 * does nothing when the object or its marker is missing, so an incomplete scene keeps the
 * positions it already has.
 */
#include "scene/array_start_pos.hpp"

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(array_start_pos);

void array_start_pos::describe(Description<array_start_pos>& d) {
    using A = array_start_pos;
    d.field("objectiveTexts", &A::objectiveTexts)
        .field("is_zipline_level", &A::is_zipline_level)
        .field("Level_Type", &A::Level_Type)
        .field("NumOfTanks", &A::NumOfTanks)
        .field("level_text", &A::level_text)
        .field("cameraPath", &A::cameraPath)
        .field("gizmoToFollow", &A::gizmoToFollow)
        .field("enemy_spawners", &A::enemy_spawners)
        .field("isFlyLevel", &A::isFlyLevel)
        .field("array_enemy_pos", &A::array_enemy_pos)
        .field("level_elements", &A::level_elements)
        .field("player_start_pos", &A::player_start_pos)
        .field("player_fly_start_pos", &A::player_fly_start_pos)
        .field("rot_x_limits", &A::rot_x_limits)
        .field("rot_y_limits", &A::rot_y_limits)
        .field("should_not_fog", &A::should_not_fog)
        .field("speed_of_bird", &A::speed_of_bird)
        .field("speed_of_chasing", &A::speed_of_chasing)
        .field("total_time", &A::total_time)
        .field("is_static", &A::is_static);
}

namespace {

void move_to(GameObject* object, const Ref<GameObject>& place) {
    GameObject* at = place.get();
    if (!object || !at) return;
    // Position and rotation are copied together, so the object also faces the way its marker does.
    object->set_position(at->position());
    object->set_rotation(at->rotation());
}

}  // namespace

void array_start_pos::place_player() { move_to(find_with_tag(tags::player), player_start_pos); }

void array_start_pos::on_create() {
    // The value lives in the preferences and would otherwise carry over from an earlier level.
    prefs().set_int(pref_keys::TankExplosives, 0);
    place_player();
}

void array_start_pos::on_start() {
    if (isFlyLevel) {
        GameObject* flyer = find_with_tag(tags::player_fly);
        if (!flyer) log_line("Flying Robot not fouund!");
        if (!player_fly_start_pos) log_line("pos not fouund!");
        // The two log lines above only report; the call still runs and leaves the flyer where it
        // is if either side is missing.
        move_to(flyer, player_fly_start_pos);
    }
    place_player();
}

}  // namespace velkaro
