/*
 * Scales an object in, in two variants that share pop_step. show resets the state for a run;
 * pop_step moves the scale on, advances the progress by speed or by the sound's length, and
 * reports the moment for the effect. Each on_update then places the effect and decides when the
 * follow-up objects appear, with once guarding against showing them twice.
 */
#include "presentation/popup_scaling.hpp"

#include <limits>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/scene_manager.hpp"
#include "state/game_manager1.hpp"

namespace velkaro {

VELKARO_COMPONENT(popup_scaling);
VELKARO_COMPONENT(popup_scaling_disable);

namespace {
constexpr CurveMotion::Pace kPopPace{0.1f, 0.03f, true};
constexpr float kSoundPopAt = 0.3f;
constexpr float kHalfWay = 0.5f;
}  // namespace

void PopMotion::describe(Description<PopMotion>& d) {
    using P = PopMotion;
    d.inherit<CurveMotion>();
    d.field("next_obj", &P::next_obj)
        .field("once", &P::once)
        .field("initial_scale_factor", &P::initial_scale_factor)
        .field("final_scale_factor", &P::final_scale_factor)
        .field("is_sound_depended", &P::is_sound_depended)
        .field("hit_sound", &P::hit_sound)
        .field("sound_player", &P::sound_player)
        .field("sound_time", &P::sound_time)
        .field("sound_end_effect", &P::sound_end_effect)
        .field("instantiate_z_pos", &P::instantiate_z_pos);
}

void PopMotion::show(bool) {
    object().set_local_scale(Vec3(initial_scale_factor));
    set_all_active(next_obj, false);
    once = false;
    sound_popped_ = false;
    // With sound off, sound_time keeps its field value, 0 unless set, and pop_step then finishes
    // at once.
    if (is_sound_depended && GameManager1::sound_volume > 0.f) {
        if (AudioSource* source = object().get_component<AudioSource>()) {
            sound_player = source;
            source->play_one_shot(hit_sound, 1.f);
        }
        if (hit_sound) sound_time = hit_sound->length();
    }
}

void PopMotion::blend(float w) {
    const Vec3 scale = object().local_scale();
    // Mixes from the current scale, not the initial one, so equal weights slow down: from 0 to 1
    // at 0.1 it gives 0.1, then 0.19.
    object().set_local_scale(scale * (1.f - w) + Vec3(final_scale_factor) * w);
}

bool PopMotion::pop_step() {
    blend_step(kPopPace);
    if (!is_sound_depended) {
        advance(speed * delta_time());
    } else {
        // A sound never played gives no length: the pop is over at once.
        advance(sound_time > 0.f ? delta_time() / sound_time : std::numeric_limits<float>::infinity());
    }
    if (!is_sound_depended || sound_popped_ || incrementStep < kSoundPopAt) return false;
    // Latched until the next show, so the caller gets true at most once a run.
    sound_popped_ = true;
    return true;
}

void PopMotion::create_end_effect(const Vec3& at) {
    if (sound_end_effect) engine().scenes().instantiate(sound_end_effect, at, Quat(1.f, 0.f, 0.f, 0.f));
}

void popup_scaling::on_update() {
    if (done()) {
        if (!once) {
            once = true;
            set_all_active(next_obj, true);
        }
        return;
    }
    if (!pop_step()) return;
    if (AudioSource* source = sound_player.get()) source->play_one_shot(hit_sound, 1.f);
    const Vec3 here = object().position();
    create_end_effect({here.x, here.y, instantiate_z_pos});
    // From here the pop goes on at speed instead of the sound's pace. show does not set the flag
    // again.
    is_sound_depended = false;
}

void popup_scaling_disable::describe(Description<popup_scaling_disable>& d) {
    d.inherit<PopMotion>();
    d.field("instantiate_x_pos", &popup_scaling_disable::instantiate_x_pos)
        .field("instantiate_y_pos", &popup_scaling_disable::instantiate_y_pos);
}

void popup_scaling_disable::on_update() {
    if (done()) return;
    if (pop_step()) {
        once = true;  // shared with the follow-up: it is not shown this time
        create_end_effect({instantiate_x_pos, instantiate_y_pos, instantiate_z_pos});
    }
    // Tested after the pop: a long frame that passes both 0.3 and 0.5 has already set once, and
    // the follow-up stays hidden.
    if (incrementStep >= kHalfWay && !once) {
        once = true;
        set_all_active(next_obj, true);
    }
}

}  // namespace velkaro
