#include "racing/car_effects.hpp"

#include <algorithm>
#include <cmath>

#include "platform/camera.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/engine.hpp"
#include "platform/mesh_renderer.hpp"
#include "platform/vehicle/car_model.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(car_effects);

namespace {
constexpr float puff_seconds = 0.4f;
constexpr float puff_size = 0.7f;
constexpr float mark_width = 0.32f, mark_length = 0.9f;
constexpr float flame_length = 2.6f;

GameObject* make_piece(const char* name, const char* mesh, const char* material, GameObject* parent = nullptr) {
    GameObject* piece = engine().create_object(name, parent);
    auto* renderer = piece->add_component<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->material = engine().assets().material(material);
    return piece;
}
}  // namespace

void car_effects::describe(Description<car_effects>& d) {
    using E = car_effects;
    d.field("boost_field_of_view", &E::boost_field_of_view)
        .field("view_ease", &E::view_ease)
        .field("slide_threshold", &E::slide_threshold)
        .field("mark_every", &E::mark_every)
        .field("marks_kept", &E::marks_kept)
        .field("puffs_kept", &E::puffs_kept);
}

void car_effects::on_start() { build_pools(); }

void car_effects::build_pools() {
    // The flame hangs from the car; the marks and puffs stay where they were laid.
    GameObject* flame = make_piece("Nitro Flame", "sphere", "nitro_flame", &object());
    flame->set_local_position({0.f, 0.f, -2.9f});
    GameObject* core = make_piece("Core", "sphere", "nitro_core", flame);
    core->set_local_scale({0.5f, 0.5f, 0.7f});
    flame->set_active(false);
    flame_ = flame;
    for (int i = 0; i < marks_kept; ++i) {
        GameObject* mark = make_piece("Skid Mark", "box", "skid_mark");
        mark->set_local_scale({mark_width, 0.01f, mark_length});
        mark->set_active(false);
        marks_.emplace_back(mark);
    }
    for (int i = 0; i < puffs_kept; ++i) {
        GameObject* smoke = make_piece("Tyre Smoke", "sphere", "tyre_smoke");
        smoke->set_active(false);
        puffs_.emplace_back(smoke);
        puff_age_.push_back(puff_seconds);
    }
}

bool car_effects::flame_lit() const { return flame_ && flame_->active_self(); }

Vec3 car_effects::rear_wheel(float side) const {
    const auto* controller = object().get_component<VehicleController>();
    const CarTuning tuning = controller ? controller->driven_tuning() : CarTuning{};
    const Vec3 right = object().rotation() * Vec3(1, 0, 0);
    const Vec3 ahead = object().forward();
    Vec3 at = object().position() + right * (side * tuning.half_track) + ahead * tuning.rear_axle_z;
    at.y = object().position().y - (tuning.wheel_radius - tuning.wheel_mount_y + tuning.suspension_rest_length) + 0.03f;
    return at;
}

void car_effects::on_update() {
    auto* controller = object().get_component<VehicleController>();
    if (!controller) return;
    const bool boosting = controller->using_nitro();
    burn(boosting);
    widen_view(boosting);
    CarModel* model = controller->model();
    sliding_ = model && model->skid() > slide_threshold && std::abs(controller->speed_kmh()) > 15.f;
    since_mark_ += delta_time();
    if (sliding_ && since_mark_ >= mark_every) {
        since_mark_ = 0.f;
        lay_marks();
    }
    grow_puffs();
}

void car_effects::burn(bool on) {
    if (!flame_) return;
    if (flame_->active_self() != on) flame_->set_active(on);
    if (!on) return;
    // A flicker, so the flame lives.
    const float flicker = 0.85f + 0.15f * std::sin(float(engine().time().time) * 47.f);
    flame_->set_local_scale({0.8f * flicker, 0.55f * flicker, flame_length * flicker});
}

void car_effects::widen_view(bool on) {
    GameObject* eye = find_with_tag(tags::main_camera);
    auto* camera = eye ? eye->get_component<Camera>() : nullptr;
    if (!camera) return;
    if (base_field_of_view_ < 0.f) base_field_of_view_ = camera->field_of_view;
    const float wanted = base_field_of_view_ + (on ? boost_field_of_view : 0.f);
    const float step = boost_field_of_view * view_ease * delta_time();
    camera->field_of_view += std::clamp(wanted - camera->field_of_view, -step, step);
}

void car_effects::lay_marks() {
    if (marks_.empty()) return;
    for (float side : {-1.f, 1.f}) {
        GameObject* mark = marks_[next_mark_].get();
        next_mark_ = (next_mark_ + 1) % marks_.size();
        if (!mark) continue;
        const Vec3 at = rear_wheel(side);
        mark->set_position(at);
        mark->set_rotation(object().rotation());
        mark->set_active(true);
        puff(at + Vec3(0.f, 0.4f, 0.f));
    }
}

void car_effects::puff(const Vec3& at) {
    if (puffs_.empty()) return;
    GameObject* smoke = puffs_[next_puff_].get();
    puff_age_[next_puff_] = 0.f;
    next_puff_ = (next_puff_ + 1) % puffs_.size();
    if (!smoke) return;
    smoke->set_position(at);
    smoke->set_local_scale({0.3f, 0.3f, 0.3f});
    smoke->set_active(true);
}

// A puff swells and rises, then shrinks away.
void car_effects::grow_puffs() {
    for (size_t i = 0; i < puffs_.size(); ++i) {
        GameObject* smoke = puffs_[i].get();
        if (!smoke || !smoke->active_self()) continue;
        puff_age_[i] += delta_time();
        const float t = puff_age_[i] / puff_seconds;
        if (t >= 1.f) {
            smoke->set_active(false);
            continue;
        }
        const float size = puff_size * std::sin(float(M_PI) * std::sqrt(t));
        smoke->set_local_scale({size, size, size});
        smoke->set_position(smoke->position() + Vec3(0.f, 0.8f * delta_time(), 0.f));
    }
}

void car_effects::on_disable() {
    if (flame_) flame_->set_active(false);
    GameObject* eye = find_with_tag(tags::main_camera);
    if (auto* camera = eye ? eye->get_component<Camera>() : nullptr; camera && base_field_of_view_ > 0.f)
        camera->field_of_view = base_field_of_view_;
}

}  // namespace velkaro
