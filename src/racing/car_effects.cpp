#include "racing/car_effects.hpp"

#include <algorithm>
#include <cmath>

#include "platform/camera.hpp"
#include "platform/cars/chase_camera.hpp"
#include "platform/cars/player_car.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/collision/colliders.hpp"
#include "platform/collision/wall_contact.hpp"
#include "platform/engine.hpp"
#include "platform/mesh_renderer.hpp"
#include "platform/vehicle/car_model.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(car_effects);

namespace {
constexpr float mark_width = 0.42f;
constexpr float longest_mark = 2.5f;  // metres: a wheel that jumped further starts a new trail
constexpr float flame_length = 4.2f;
constexpr float exhaust_side = 0.42f, exhaust_height = -0.25f;
constexpr float spark_every = 0.03f, dust_every = 0.055f, ember_every = 0.03f;
constexpr float ground_every = 0.1f;  // seconds between two looks at the ground
constexpr int rear_left = 2, rear_right = 3;
constexpr float scrape_trail = 1.6f;  // metres behind the touch a scrape's sparks are strewn

GameObject* make_piece(const char* name, const char* mesh, const char* material, GameObject* parent = nullptr) {
    GameObject* piece = engine().create_object(name, parent);
    auto* renderer = piece->add_component<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->material = engine().assets().material(material);
    return piece;
}

float fraction(float value, float from, float to) { return std::clamp((value - from) / (to - from), 0.f, 1.f); }
}  // namespace

void car_effects::describe(Description<car_effects>& d) {
    using E = car_effects;
    d.field("boost_field_of_view", &E::boost_field_of_view)
        .field("view_ease", &E::view_ease)
        .field("slide_threshold", &E::slide_threshold)
        .field("mark_every", &E::mark_every)
        .field("marks_kept", &E::marks_kept)
        .field("scrape_from_kmh", &E::scrape_from_kmh)
        .field("car_hit_from_kmh", &E::car_hit_from_kmh)
        .field("dust_from_kmh", &E::dust_from_kmh)
        .field("shake_from_hit", &E::shake_from_hit)
        .field("effects_range", &E::effects_range)
        .field("sparks_thrown", &E::sparks_thrown)
        .field("car_sparks_thrown", &E::car_sparks_thrown)
        .field("dust_thrown", &E::dust_thrown);
}

void car_effects::on_start() {
    particles_ = &effect_particles::of_scene();
    if (const auto* controller = object().get_component<VehicleController>())
        wheel_radius_ = controller->driven_tuning().wheel_radius;
    player_ = is_player_car(object());
    if (player_) build_player_pieces();
}

void car_effects::build_player_pieces() {
    // The flames hang from the car; the marks stay where they were laid.
    for (size_t i = 0; i < flames_.size(); ++i) {
        GameObject* flame = make_piece("Nitro Flame", "sphere", "nitro_flame", &object());
        flame->set_local_position({(i == 0 ? -1.f : 1.f) * exhaust_side, exhaust_height, -2.2f - flame_length * 0.4f});
        GameObject* core = make_piece("Core", "sphere", "nitro_core", flame);
        core->set_local_scale({0.5f, 0.5f, 0.75f});
        core->set_local_position({0.f, 0.f, 0.12f});
        flame->set_active(false);
        flames_[i] = flame;
    }
    for (int i = 0; i < marks_kept; ++i) {
        GameObject* mark = make_piece("Skid Mark", "box", "skid_mark");
        mark->set_active(false);
        marks_.emplace_back(mark);
    }
}

bool car_effects::flame_lit() const { return flames_[0] && flames_[0]->active_self(); }

// Where a rear wheel meets the ground, by the wheel as the suspension holds it now.
Vec3 car_effects::rear_wheel(int wheel) {
    auto* controller = object().get_component<VehicleController>();
    CarModel* model = controller ? controller->model() : nullptr;
    if (!model) return object().position();
    return model->wheel_pose(wheel).position - Vec3(0.f, wheel_radius_ - 0.03f, 0.f);
}

bool car_effects::in_view_range() const {
    const GameObject* eye = find_with_tag(tags::main_camera);
    return !eye || glm::distance(eye->position(), object().position()) < effects_range;
}

void car_effects::on_update() {
    auto* controller = object().get_component<VehicleController>();
    if (!controller || !particles_) return;
    if (player_) {
        const bool boosting = controller->using_nitro();
        burn(boosting);
        widen_view(boosting);
        CarModel* model = controller->model();
        const bool was_sliding = sliding_;
        sliding_ = model && model->skid() > slide_threshold && std::abs(controller->speed_kmh()) > 15.f;
        if (sliding_ && !was_sliding) last_mark_ = {rear_wheel(rear_left), rear_wheel(rear_right)};
        since_mark_ += delta_time();
        if (sliding_ && since_mark_ >= mark_every) {
            since_mark_ = 0.f;
            lay_marks();
        }
        feel_hits(*controller);
    }
    if (delta_time() <= 0.f || !in_view_range()) return;
    throw_sparks(*controller);
    throw_dust(*controller);
}

void car_effects::burn(bool on) {
    for (size_t i = 0; i < flames_.size(); ++i) {
        GameObject* flame = flames_[i].get();
        if (!flame) continue;
        if (flame->active_self() != on) flame->set_active(on);
        if (!on) continue;
        // Two uneven flickers, one a side, so the flames live.
        const float t = float(engine().time().time) + float(i) * 0.37f;
        const float flicker = 0.8f + 0.12f * std::sin(t * 47.f) + 0.08f * std::sin(t * 83.f);
        flame->set_local_scale({0.95f * flicker, 0.7f * flicker, flame_length * flicker});
    }
    if (!on) return;
    since_ember_ += delta_time();
    if (since_ember_ < ember_every) return;
    since_ember_ = 0.f;
    // Embers stream back from the tips, hanging behind as the car leaves them.
    auto* body = object().get_component<Rigidbody>();
    const Vec3 velocity = body ? body->velocity() : Vec3(0);
    Random& random = particles_->random();
    for (const auto& flame : flames_)
        if (flame)
            particles_->emit(particles::nitro_ember, flame->position() - object().forward() * (flame_length * 0.4f),
                             velocity * 0.7f + Vec3(random.range(-0.6f, 0.6f), random.range(0.f, 0.8f), 0.f));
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

// Each rear wheel's trail grows by one dark strip from where it last ended,
// so the marks read as unbroken lines across the road.
void car_effects::lay_marks() {
    if (marks_.empty()) return;
    for (size_t wheel = 0; wheel < 2; ++wheel) {
        const Vec3 at = rear_wheel(wheel == 0 ? rear_left : rear_right);
        const Vec3 from = last_mark_[wheel];
        last_mark_[wheel] = at;
        Vec3 along = at - from;
        along.y = 0.f;
        const float length = glm::length(along);
        if (length < 0.05f || length > longest_mark) continue;
        GameObject* mark = marks_[next_mark_].get();
        next_mark_ = (next_mark_ + 1) % marks_.size();
        if (!mark) continue;
        mark->set_position((from + at) * 0.5f);
        mark->set_rotation(glm::quatLookAt(along / length, Vec3(0, 1, 0)));
        mark->set_local_scale({mark_width, 0.01f, length + mark_width * 0.5f});
        mark->set_active(true);
        // A puff every other strip, carried a little way after the car.
        if (next_mark_ % 4 < 2)
            particles_->emit(particles::tyre_smoke, at + Vec3(0.f, 0.2f, 0.f),
                             along / mark_every * 0.5f + Vec3(particles_->random().range(-0.5f, 0.5f), 0.5f, 0.f));
    }
}

// Where the body rubs a wall at speed, or meets another car hard, hot flecks
// fly off the contact.
void car_effects::throw_sparks(VehicleController& controller) {
    since_spark_ += delta_time();
    if (since_spark_ < spark_every) return;
    const auto* body = object().get_component<Rigidbody>();
    if (!body) return;
    const Vec3 velocity = body->velocity();
    const float kmh = std::abs(controller.speed_kmh());
    if (kmh >= scrape_from_kmh)
        if (const auto wall = wall_contact(*body)) {
            since_spark_ = 0.f;
            sparks_thrown +=
                shower(wall->point, wall->normal, velocity, 3 + int(4.f * fraction(kmh, scrape_from_kmh, 120.f)));
            return;
        }
    const auto car = moving_body_contact(*body);
    if (!car) return;
    const float closing_kmh = glm::length(velocity - car->other_velocity) * 3.6f;
    if (closing_kmh < car_hit_from_kmh) return;
    since_spark_ = 0.f;
    // Both cars throw from the same touch: half the flecks each.
    const int count = shower(car->point, car->normal, (velocity + car->other_velocity) * 0.5f,
                             2 + int(3.f * fraction(closing_kmh, car_hit_from_kmh, 80.f)));
    sparks_thrown += count;
    car_sparks_thrown += count;
}

// Strewn back along the way the rub runs, so a scrape reads as a line of fire
// rather than a point; flung out of the surface and up, across the view of a
// camera behind the car, where their streaks show their length.
int car_effects::shower(const Vec3& point, const Vec3& normal, const Vec3& velocity, int count) {
    Random& random = particles_->random();
    Vec3 along = velocity - normal * glm::dot(velocity, normal);
    along.y = 0.f;
    const float run = glm::length(along);
    along = run > 0.1f ? along / run : Vec3(0.f);
    for (int i = 0; i < count; ++i) {
        const Vec3 at = point + along * random.range(-scrape_trail, 0.3f) + Vec3(0.f, random.range(-0.05f, 0.35f), 0.f);
        const Vec3 fling = velocity * random.range(0.3f, 0.6f) + normal * random.range(2.f, 6.f) +
                           Vec3(random.range(-1.f, 1.f), random.range(1.5f, 4.5f), random.range(-1.f, 1.f));
        particles_->emit(particles::spark, at, fling);
    }
    return count;
}

// Rear wheels on sand or snow kick up a plume of the ground's own colour,
// thicker the faster the car goes.
void car_effects::throw_dust(VehicleController& controller) {
    since_dust_ += delta_time();
    since_ground_ += delta_time();
    const float kmh = std::abs(controller.speed_kmh());
    if (kmh < dust_from_kmh) return;
    if (since_ground_ >= ground_every) {
        since_ground_ = 0.f;
        ground_ = controller.ground_below().value_or(ground_);
    }
    const Ground ground = ground_;
    if (ground != Ground::sand && ground != Ground::snow) return;
    // A rival's plume is thinner: the player's own is the one watched.
    const float every = dust_every * (player_ ? 1.f : 3.f) * (1.5f - fraction(kmh, dust_from_kmh, 100.f));
    if (kmh < dust_from_kmh || since_dust_ < every) return;
    since_dust_ = 0.f;
    const CarModel* model = controller.model();
    const particle_kind& dust = ground == Ground::sand ? particles::sand_dust : particles::snow_dust;
    const auto* body = object().get_component<Rigidbody>();
    const Vec3 velocity = body ? body->velocity() : Vec3(0);
    Random& random = particles_->random();
    // One wheel, then the other: half the puffs, the same plume.
    dust_from_left_ = !dust_from_left_;
    const int wheel = dust_from_left_ ? rear_left : rear_right;
    if (model && !model->wheel_on_ground(wheel)) return;
    const Vec3 at = rear_wheel(wheel) + Vec3(0.f, 0.15f, 0.f);
    // Carried along by the car's wind, so the plume trails it instead of
    // standing in the road for the view to drive through.
    const Vec3 kick(random.range(-1.5f, 1.5f), random.range(0.2f, 0.8f), random.range(-1.5f, 1.5f));
    particles_->emit(dust, at, velocity * 0.8f + kick);
    ++dust_thrown;
}

// A hard hit knocks the view, the harder the hit the harder the knock.
void car_effects::feel_hits(const VehicleController& controller) {
    const CarSounds& heard = controller.sounds();
    if (heard.hits() == hits_heard_) return;
    hits_heard_ = heard.hits();
    if (heard.last_hit() < shake_from_hit) return;
    GameObject* rig = find_with_tag(tags::vehicle_camera);
    if (auto* camera = rig ? rig->get_component<ChaseCamera>() : nullptr)
        camera->shake(0.25f + 0.75f * fraction(heard.last_hit(), shake_from_hit, 4.f * shake_from_hit));
}

void car_effects::on_disable() {
    for (const auto& flame : flames_)
        if (flame) flame->set_active(false);
    GameObject* eye = find_with_tag(tags::main_camera);
    if (auto* camera = eye ? eye->get_component<Camera>() : nullptr; camera && base_field_of_view_ > 0.f)
        camera->field_of_view = base_field_of_view_;
}

}  // namespace velkaro
