// Pops an object in by scaling it from `initial_scale_factor` to
// `final_scale_factor`. With `is_sound_depended` the pop lasts as long as its
// hit sound (when sound is on), and 30 % in it leaves an effect behind.
// `popup_scaling` shows its follow-up objects at the end; the `_disable`
// member shows them half-way, unless the sound pop came first.
#pragma once
#include <memory>
#include <vector>

#include "platform/assets.hpp"
#include "platform/audio_source.hpp"
#include "presentation/curve_motion.hpp"

namespace velkaro {

class PopMotion : public CurveMotion {
public:
    std::vector<Ref<GameObject>> next_obj;
    bool once = false;
    float initial_scale_factor = 0.f;
    float final_scale_factor = 1.f;
    bool is_sound_depended = false;
    std::shared_ptr<AudioClip> hit_sound;
    Ref<AudioSource> sound_player;
    float sound_time = 0.f;
    TemplateRef sound_end_effect;
    float instantiate_z_pos = -22.f;

    static void describe(Description<PopMotion>& d);

protected:
    // The shared rule with the sound's pace; true on the frame t first reaches 0.3.
    bool pop_step();
    void create_end_effect(const Vec3& at);

private:
    void blend(float w) override;
    void show(bool first) override;
    bool sound_popped_ = false;
};

class popup_scaling final : public PopMotion {
public:
    void on_update() override;
    static void describe(Description<popup_scaling>& d) { d.inherit<PopMotion>(); }
};

class popup_scaling_disable final : public PopMotion {
public:
    float instantiate_x_pos = -22.f;
    float instantiate_y_pos = -22.f;

    void on_update() override;
    static void describe(Description<popup_scaling_disable>& d);
};

}  // namespace velkaro
