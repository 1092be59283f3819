/*
 * Flashes a ring of streaks in front of the main camera. The first call to show adds the component
 * to the camera and builds the streaks; later calls reuse them. on_update counts left_ down and
 * hands place the elapsed share, from which it works out reach, length and fade.
 */
#include "hud/hit_cue.hpp"

#include <cmath>

#include "platform/accessibility.hpp"
#include "platform/engine.hpp"
#include "platform/mesh_renderer.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(hit_cue);

namespace {
constexpr float depth = 1.f;                   // metres in front of the eye
constexpr float inner = 0.22f, outer = 0.42f;  // of the view's half-height, where a streak starts and ends
constexpr float length = 0.16f, thickness = 0.012f;
}  // namespace

void hit_cue::describe(Description<hit_cue>& d) { d.field("seconds", &hit_cue::seconds); }

void hit_cue::show() {
    GameObject* eye = find_with_tag(tags::main_camera);
    if (!eye) return;
    auto* cue = eye->get_component<hit_cue>();
    if (!cue) {
        cue = eye->add_component<hit_cue>();
        cue->build();
    }
    // A new hit during a running cue refills the time instead of adding to it.
    cue->left_ = cue->seconds;
    for (const auto& streak : cue->streaks_)
        if (streak) streak->set_active(true);
    cue->place(0.f);
}

void hit_cue::build() {
    for (int i = 0; i < streaks; ++i) {
        GameObject* streak = engine().create_object("Hit Streak", &object());
        auto* renderer = streak->add_component<MeshRenderer>();
        renderer->mesh = "box";
        renderer->material = engine().assets().material("hit_streak");
        renderer->own_material().transparent = true;
        streak->set_active(false);
        streaks_[size_t(i)] = streak;
    }
}

// Each streak on its own spoke, a little uneven, pointing out of the middle.
void hit_cue::place(float t) {
    // With reduced motion the streaks keep their starting reach and only shorten and fade.
    const float spread = accessibility().reduced_motion ? 0.f : t;
    for (int i = 0; i < streaks; ++i) {
        GameObject* streak = streaks_[size_t(i)].get();
        if (!streak) continue;
        // Odd streaks sit half a step further on, so in steps of the circle the places run 0, 1.5,
        // 2, 3.5.
        const float angle = (float(i) + 0.5f * float(i % 2)) * 2.f * float(M_PI) / streaks;
        const float reach = inner + (outer - inner) * spread + 0.04f * float(i % 3);
        const Vec3 spoke(std::cos(angle), std::sin(angle), 0.f);
        // The ring is wider than tall: a reach of 0.22 puts a streak about 0.35 out sideways but
        // 0.21 upwards.
        streak->set_local_position(spoke * (reach * 1.6f) * Vec3(1.f, 0.6f, 0.f) + Vec3(0.f, 0.f, depth));
        streak->set_local_rotation(glm::angleAxis(angle, Vec3(0, 0, 1)));
        streak->set_local_scale({length * (1.f - 0.5f * t), thickness, thickness});
        // Fades slowly at first: halfway through, the alpha is still 0.75.
        if (auto* renderer = streak->get_component<MeshRenderer>()) renderer->own_material().color.a = 1.f - t * t;
    }
}

void hit_cue::on_update() {
    if (left_ <= 0.f) return;
    left_ -= delta_time();
    if (left_ <= 0.f) {
        for (const auto& streak : streaks_)
            if (streak) streak->set_active(false);
        return;
    }
    // With a quarter of the time left this is 0.75; the return above keeps it below 1.
    place(1.f - left_ / seconds);
}

}  // namespace velkaro
