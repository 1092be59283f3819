/*
 * Drives one car: each fixed step it hands the inputs to a CarModel on the physics world, steps it
 * and reads the nitro back, and each frame it feeds the model's state to the car's sounds. The
 * model is made on demand, because the body it needs appears during a physics step, and it is
 * dropped whenever that body is replaced or the component goes off. Nitro, the killed engine and
 * the top speed therefore live in the controller too, and a new model is given them. Without a
 * model, the queries answer from those copies or with zero.
 */
#include "platform/cars/vehicle_controller.hpp"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "platform/audio_source.hpp"
#include "platform/cars/ai_driver_component.hpp"
#include "platform/cars/player_car.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/mesh_renderer.hpp"
#include "platform/rumble.hpp"
#include "platform/vehicle/car_file.hpp"
#include "platform/vehicle/car_model.hpp"

namespace velkaro {
namespace {

// How hard the pad shakes: a light hum under nitro; a knock from this speed up, full at the other.
constexpr float nitro_rumble = 0.25f;
constexpr float crash_rumble_from_kmh = 15.f;
constexpr float crash_rumble_full_kmh = 90.f;

// "engine=2 grip=1" as levels by stat; a piece that is no "stat=level" is logged and skipped.
std::map<std::string, int> upgrade_levels(const std::string& text) {
    // Pieces are split at white space, so "engine = 2" is three bad pieces and not one level. The
    // number must fill the rest of the piece: "engine=2x" stops early and "engine=" yields no
    // number, so both are skipped, as is "=2" for its empty stat. When a stat comes twice, the
    // last level holds.
    std::map<std::string, int> levels;
    std::istringstream pieces(text);
    std::string piece;
    while (pieces >> piece) {
        const size_t equals = piece.find('=');
        int level = 0;
        const char* first = piece.data() + (equals == std::string::npos ? 0 : equals + 1);
        const char* last = piece.data() + piece.size();
        const auto [stop, error] = std::from_chars(first, last, level);
        if (equals == std::string::npos || equals == 0 || error != std::errc() || stop != last) {
            log_line("car upgrades: \"" + piece + "\" is no stat=level");
            continue;
        }
        levels[piece.substr(0, equals)] = level;
    }
    return levels;
}

constexpr float kStandStillKmh = 5.f;
constexpr float kOverturnedSeconds = 3.f;
constexpr float kGroundCheckSeconds = 0.1f;  // how often the ground under the car is looked at

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares CarModel,
// and a unique_ptr needs the complete type to delete it.
VehicleController::VehicleController() = default;
VehicleController::~VehicleController() = default;

void VehicleController::describe(Description<VehicleController>& d) {
    d.field("tuning", &VehicleController::tuning)
        .field("max_speed", &VehicleController::max_speed)
        .field("upgrades", &VehicleController::upgrades)
        .field("engine_clip", &VehicleController::engine_clip)
        .field("skid_clip", &VehicleController::skid_clip)
        .field("nitro_clip", &VehicleController::nitro_clip)
        .field("throttle_input", &VehicleController::throttle_input)
        .field("brake_input", &VehicleController::brake_input)
        .field("steer_input", &VehicleController::steer_input)
        .field("handbrake_input", &VehicleController::handbrake_input)
        .field("nitro_input", &VehicleController::nitro_input);
    // These names are called as text. The physics system reaches "physics_body_replaced" that way,
    // so a renamed entry would leave the model holding a body that is gone.
    d.operation("kill_engine", &VehicleController::kill_engine)
        .operation("reset_in_place", &VehicleController::reset_in_place)
        .operation("clear_reset_timer", &VehicleController::clear_reset_timer)
        .operation("physics_body_replaced", &VehicleController::physics_body_replaced)
        .operation("set_nitro", &VehicleController::set_nitro)
        .operation("set_max_speed", &VehicleController::set_max_speed);
}

// Returns true once a model exists. Until the physics world, the Rigidbody and its body are all
// there it returns false, and the next fixed step tries again.
bool VehicleController::ensure_model() {
    if (model_) return true;
    PhysicsSystem* physics = PhysicsSystem::current();
    auto* body = object().get_component<Rigidbody>();
    if (!physics || !body) return false;
    const BodyId id = physics->body_of(*body);
    if (!id) return false;  // the body is made at the next physics step
    const CarTuning t = driven_tuning();
    model_ = std::make_unique<CarModel>(physics->world(), id, t);
    if (max_speed > 0.f) model_->set_max_speed_kmh(max_speed);
    // What an earlier model had left, or what the game set before there was one, carries over into
    // the new model.
    model_->set_nitro_level(pending_nitro_);
    model_->set_engine_killed(engine_killed_);
    // The hook is looked up at each call and not copied, so one installed after the model was made
    // still counts. With no hook the race is taken as begun.
    model_->set_race_begun_hook([] { return !race_begun_hook || race_begun_hook(); });
    // Computer cars rebuild their torque curves on the slower schedule.
    model_->set_role(object().get_component<AiDriverComponent>() ? CarRole::computer : CarRole::player);
    return true;
}

// A tuning name with no car file falls back to the hatchback preset, and the upgrades are then not
// applied.
CarTuning VehicleController::driven_tuning() const {
    if (const CarFile* car = car_file(tuning)) return car->upgraded(upgrade_levels(upgrades));
    return CarTuning::preset("hatchback");
}

// Called by name while the old body is still in the world, so the model can let go of it. The next
// fixed step makes a model on the new body.
void VehicleController::physics_body_replaced() {
    model_.reset();
    sounds_.forget_motion();
}

void VehicleController::on_create() { place_sounds(); }

void VehicleController::on_fixed_update() {
    if (!ensure_model()) return;
    model_->set_throttle(throttle_input);
    model_->set_brake(brake_input);
    model_->set_steer(steer_input);
    model_->set_handbrake(handbrake_input);
    model_->set_nitro(nitro_input);
    model_->fixed_update(GameTime::fixed_delta);
    // Copied back each step so that the level outlives the model, which may be dropped at any body
    // rebuild.
    pending_nitro_ = model_->nitro_level();
    if (auto* body = object().get_component<Rigidbody>())
        sounds_.hear_motion(object().position(), body->velocity(), GameTime::fixed_delta);

    // Low on nitro: the interface greys out its button.
    if (pending_nitro_ <= 5.f)
        if (GameObject* gui = engine().find_with_tag("ingamegui"))
            engine().send_message(*gui, "Make_NOS_Interactable_False");

    // With the automatic reset off, the overturned time stays as it is and is neither counted up
    // nor cleared.
    if (!auto_reset_enabled) return;
    auto* body = object().get_component<Rigidbody>();
    const float roll = model_->roll_degrees();
    const bool overturned =
        std::abs(model_->speed_kmh()) < kStandStillKmh && body && !body->is_kinematic() && roll > 60.f && roll < 300.f;
    // The time must run without a break: one step at 5 km/h or more, or with the roll back at 60
    // degrees or less, starts it again from zero. A roll of 180 at a standstill counts; a roll of
    // 310 does not.
    overturned_seconds_ = overturned ? overturned_seconds_ + GameTime::fixed_delta : 0.f;
    if (overturned_seconds_ > kOverturnedSeconds) {
        // Cleared before the message goes out, so a car that stays overturned asks again only
        // after another three seconds.
        overturned_seconds_ = 0.f;
        engine().send_message(object(), "Reset_In_Middle");
    }
}

void VehicleController::on_update() { update_sounds(); }

void VehicleController::on_disable() {
    // The car's wheels leave the world with its body; a fresh model follows.
    model_.reset();
}

void VehicleController::on_destroy() { model_.reset(); }

// The model's level is the current one while it exists; the stored copy answers in between.
float VehicleController::nitro() const { return model_ ? model_->nitro_level() : pending_nitro_; }

// Kept within 0 to 100 and stored even without a model: 130 is stored as 100, and the next model
// starts with that.
void VehicleController::set_nitro(float level) {
    pending_nitro_ = std::clamp(level, 0.f, 100.f);
    if (model_) model_->set_nitro_level(pending_nitro_);
}

float VehicleController::speed_kmh() const { return model_ ? model_->speed_kmh() : 0.f; }

// Before there is a model the answer follows the same rule its creation does: a max_speed above 0
// wins over the tuning's own top speed.
float VehicleController::top_speed_kmh() const {
    if (model_) return model_->max_speed_kmh();
    return max_speed > 0.f ? max_speed : driven_tuning().max_speed_kmh;
}

void VehicleController::set_max_speed(float kmh) {
    max_speed = kmh;
    if (model_) model_->set_max_speed_kmh(kmh);
}

bool VehicleController::using_nitro() const { return model_ && model_->is_using_nitro(); }
float VehicleController::rpm() const { return model_ ? model_->rpm() : 0.f; }
float VehicleController::roll_degrees() const { return model_ ? model_->roll_degrees() : 0.f; }

// The flag is kept so that a rebuilt model stays killed as well. Nothing in this class clears it
// again.
void VehicleController::kill_engine() {
    engine_killed_ = true;
    if (model_) model_->set_engine_killed(true);
}

void VehicleController::reset_in_place() {
    overturned_seconds_ = 0.f;
    sounds_.forget_motion();
    if (model_) {
        model_->reset_in_place();
        return;
    }
    // Not in a physics world yet: stand the object upright at its heading, a little higher.
    const float heading = object().euler_angles().y;
    object().set_rotation(quat_from_euler_degrees({0, heading, 0}));
    object().set_position(object().position() + Vec3(0, 3, 0));
}

void VehicleController::clear_reset_timer() {
    overturned_seconds_ = 0.f;
    if (model_) model_->clear_reset_timer();
}

void VehicleController::place_sounds() {
    sounds_.place(object(), CarSounds::clips(engine_clip, skid_clip, nitro_clip, engine().assets()), car_sound_hook);
}

// Without a model the engine values stay at the defaults of CarSoundState, while the throttle
// still comes straight from the input.
void VehicleController::update_sounds() {
    CarSoundState state;
    if (model_) {
        state.rpm = model_->rpm();
        state.skid = model_->skid();
        state.speed_kmh = model_->speed_kmh();
        state.top_speed_kmh = model_->max_speed_kmh();
        state.gear = model_->gear();
    }
    state.throttle = throttle_input;
    state.nitro = using_nitro();
    sounds_.update(state, delta_time());
    ground_check_left_ -= delta_time();
    if (ground_check_left_ <= 0.f) {
        // The countdown is set anew and not added to, so a long frame leads to one look at the
        // ground and not to several in a row.
        ground_check_left_ = kGroundCheckSeconds;
        listen_to_ground();
    }
    // The player's pad hums while the nitro burns.
    if (state.nitro && is_player_car(object())) request_rumble(nitro_rumble, 0.1f);
}

// What is under the car, by the material drawn there; the car's own parts are
// looked past. With no sound out (the race bench) nobody hears the ground.
void VehicleController::listen_to_ground() {
    PhysicsSystem* physics = PhysicsSystem::current();
    if (!physics || !model_ || !engine().audio()) return;
    Vec3 from = object().position() + Vec3(0, 0.5f, 0);
    // At most three rays are cast. A hit on the car or one of its children moves the start 0.05
    // below that point and casts again: a hit at height 0.4 gives a new ray from 0.35, again 4
    // long. If no ray gets past the car, or nothing is hit, the last ground set stays.
    for (int tries = 0; tries < 3; ++tries) {
        const auto hit = physics->raycast(from, Vec3(0, -1, 0), 4.f);
        if (!hit || !hit->object) return;
        if (hit->object == &object() || hit->object->is_descendant_of(&object())) {
            from = hit->point - Vec3(0, 0.05f, 0);
            continue;
        }
        const auto* renderer = hit->object->get_component<MeshRenderer>();
        if (renderer && renderer->material) sounds_.set_ground(ground_of(renderer->material->name));
        return;
    }
}

void VehicleController::on_collision_enter(Collider& /*other*/) {
    sounds_.touched(speed_kmh());
    // A knock the player feels in the pad, the harder the faster.
    const float kmh = std::abs(speed_kmh());
    // Reversing counts like driving forward, since the speed is taken without its sign. At 45 km/h
    // the strength asked for is 45 / 90 = 0.5; at exactly 15 km/h there is no knock yet.
    if (kmh > crash_rumble_from_kmh && is_player_car(object())) request_rumble(kmh / crash_rumble_full_kmh, 0.3f);
}

VELKARO_COMPONENT(VehicleController);

}  // namespace velkaro
