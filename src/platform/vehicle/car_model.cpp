/*
 * Sets a car up on Bullet's raycast vehicle and gives access to its controls, placing and state.
 * The constructor settles on a usable tuning, builds the raycaster and vehicle on an existing
 * chassis body, adds the wheels and registers the vehicle with the physics world; the destructor
 * takes it out again. Without a body no vehicle is made, and the methods that need either test for
 * it and return a neutral value or do nothing. Controls and settings are checked as they come in,
 * and a bad number is logged and leaves the old value standing.
 */
#include "platform/vehicle/car_model.hpp"

#include <algorithm>
#include <cmath>

#include <sstream>

#include "platform/log.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/vehicle/car_units.hpp"
#include "platform/vehicle/raycast_car.hpp"

namespace velkaro {
namespace {

// How far above its weight a single spring may push.
constexpr float spring_force_margin = 3;

CarTuning usable_tuning(const CarTuning& t) {
    if (auto problem = t.problem()) {
        log_line("car tuning '" + t.name + "' cannot be driven (" + *problem + "); using the hatchback");
        return CarTuning::preset("hatchback");
    }
    return t;
}

// A turn about the upright axis alone: 0 faces along z and 90 along x, the same sense in which
// heading_degrees() reads it back.
Quat heading_rotation(float heading_degrees) {
    return glm::angleAxis(heading_degrees / degrees_per_radian, Vec3(0, 1, 0));
}

// A stream writes 0.5 as "0.5", where std::to_string would give "0.500000".
std::string shown(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Even wheels stand on the negative x side of the chassis, odd ones on the positive side.
bool left_wheel(int wheel) { return wheel % 2 == 0; }

}  // namespace

BodyDesc chassis_body(const CarTuning& tuning, const Vec3& position, float heading_degrees) {
    BodyDesc desc;
    ShapeDesc box;
    box.half_extents = tuning.half_extents;
    desc.shapes.push_back(box);
    desc.mass = tuning.mass_kg;
    desc.position = position;
    desc.rotation = heading_rotation(heading_degrees);
    return desc;
}

CarModel::CarModel(PhysicsWorld& world, BodyId chassis, const CarTuning& tuning)
    : world_(world),
      chassis_(chassis),
      tuning_(usable_tuning(tuning)),
      drivetrain_(tuning_),
      max_speed_kmh_(tuning_.max_speed_kmh) {
    body_ = world.has_body(chassis) ? world.bullet_body(chassis) : nullptr;
    if (!body_) {
        log_line("car '" + tuning_.name + "' has no chassis body and will not drive");
        return;
    }
    raycaster_ = std::make_unique<WheelRaycaster>(world, *body_);
    vehicle_ = std::make_unique<RaycastCar>(body_, raycaster_.get());
    add_wheels();
    // The physics world keeps a bare pointer to the vehicle, so the destructor must remove it
    // before the vehicle is freed, and the world has to outlive the car.
    world.bullet().addAction(vehicle_.get());
    rpm_ = tuning_.idle_rpm;
    last_good_position_ = position();
    last_good_heading_ = heading_degrees();
}

CarModel::~CarModel() {
    if (vehicle_) world_.bullet().removeAction(vehicle_.get());
}

void CarModel::add_wheels() {
    const btRaycastVehicle::btVehicleTuning defaults;
    // The mounting point is left at zero because apply_wheel_tuning() sets it straight after. The
    // spring direction (down) and the axle (along negative x) are not touched there, so they must
    // be right here.
    for (int i = 0; i < wheel_count; ++i)
        vehicle_->addWheel(btVector3(0, 0, 0), btVector3(0, -1, 0), btVector3(-1, 0, 0), tuning_.suspension_rest_length,
                           tuning_.wheel_radius, defaults, front_wheel(i));
    apply_wheel_tuning();
}

void CarModel::apply_wheel_tuning() {
    const float mass = mass_kg();
    for (int i = 0; i < wheel_count; ++i) {
        btWheelInfo& w = vehicle_->getWheelInfo(i);
        w.m_chassisConnectionPointCS =
            btVector3(left_wheel(i) ? -tuning_.half_track : tuning_.half_track, tuning_.wheel_mount_y,
                      front_wheel(i) ? tuning_.front_axle_z : tuning_.rear_axle_z);
        w.m_suspensionRestLength1 = tuning_.suspension_rest_length;
        // Bullet takes the travel in centimetres, unlike the rest length: 0.3 becomes 30.
        w.m_maxSuspensionTravelCm = tuning_.suspension_travel * 100;
        w.m_wheelsRadius = tuning_.wheel_radius;
        w.m_suspensionStiffness = tuning_.suspension_stiffness;
        w.m_wheelsDampingCompression = tuning_.damping_compression;
        w.m_wheelsDampingRelaxation = tuning_.damping_relaxation;
        // Based on the mass of the whole car, so one wheel alone can carry three times the car's
        // weight.
        w.m_maxSuspensionForce = mass * gravity * spring_force_margin;
        w.m_rollInfluence = tuning_.roll_influence;
        // The rear share is multiplied in again here, so a new tuning during a drive does not undo
        // a reduced rear grip.
        w.m_frictionSlip = front_wheel(i) ? tuning_.front_grip : tuning_.rear_grip * rear_grip_share_;
    }
}

void CarModel::set_throttle(float amount) {
    // Tested first because std::clamp lets a value that is not a number through; infinity is
    // refused too, not taken as full throttle.
    if (!std::isfinite(amount)) return log_line("car throttle must be a number");
    throttle_ = std::clamp(amount, 0.f, 1.f);
}

void CarModel::set_brake(float amount) {
    if (!std::isfinite(amount)) return log_line("car brake must be a number");
    brake_ = std::clamp(amount, 0.f, 1.f);
}

void CarModel::set_steer(float amount) {
    if (!std::isfinite(amount)) return log_line("car steering must be a number");
    steer_ = std::clamp(amount, -1.f, 1.f);
}

void CarModel::set_handbrake(float amount) {
    if (!std::isfinite(amount)) return log_line("car handbrake must be a number");
    handbrake_ = std::clamp(amount, 0.f, 1.f);
}

void CarModel::set_nitro(bool on) { nitro_input_ = on; }
void CarModel::set_engine_killed(bool killed) { engine_killed_ = killed; }

void CarModel::set_max_speed_kmh(float kmh) {
    // "Not above 0" also catches a value that is not a number, for which every comparison is
    // false.
    if (!(kmh > 0) || !std::isfinite(kmh)) return log_line("car max speed must be above 0 km/h, got " + shown(kmh));
    max_speed_kmh_ = kmh;
}

void CarModel::set_nitro_level(float level) {
    if (!std::isfinite(level)) return log_line("car nitro level must be a number");
    nitro_level_ = std::clamp(level, 0.f, 100.f);
}

void CarModel::set_tuning(const CarTuning& tuning) {
    if (auto problem = tuning.problem())
        return log_line("car tuning '" + tuning.name + "' cannot be driven (" + *problem + "); kept the old one");
    // Unlike the constructor, which falls back on the hatchback, a bad tuning here leaves the
    // running one in force.
    tuning_ = tuning;
    if (vehicle_) apply_wheel_tuning();
}

float CarModel::steer_limit_degrees() const {
    // The limit moves in a straight line from the standing angle to the one at speed, the same in
    // reverse. With 35 degrees falling to 10 at 100 km/h, 50 km/h gives t = 0.5 and 22.5 degrees.
    // A steer speed of 0 takes the angle at speed and avoids dividing by zero.
    const float t =
        tuning_.steer_speed_kmh > 0 ? std::clamp(std::abs(speed_kmh_) / tuning_.steer_speed_kmh, 0.f, 1.f) : 1.f;
    return tuning_.steer_degrees + (tuning_.steer_degrees_at_speed - tuning_.steer_degrees) * t;
}

// Lifts the car by 3 and keeps only its heading, so one lying on its roof comes down on its
// wheels.
void CarModel::reset_in_place() { reset_at(position() + Vec3(0, 3, 0), heading_degrees()); }

void CarModel::reset_at(const Vec3& position, float heading_degrees) {
    if (!vehicle_) return;
    if (!std::isfinite(heading_degrees) || !std::isfinite(position.x) || !std::isfinite(position.y) ||
        !std::isfinite(position.z))
        return log_line("car reset needs a place and heading that are numbers");
    world_.set_transform(chassis_, position, heading_rotation(heading_degrees), true);
    body_->clearForces();
    vehicle_->resetSuspension();
    // Places the wheels against the moved chassis at once; until the next step wheel_pose() would
    // otherwise still give the old spot.
    for (int i = 0; i < wheel_count; ++i) vehicle_->updateWheelTransform(i, false);
    // Clears what the drive had built up, while the pedals, steering input and nitro level stay as
    // they were.
    speed_kmh_ = lateral_speed_ = 0;
    gear_ = 1;
    shift_timer_ = 0;
    steer_degrees_ = 0;
    rear_grip_share_ = 1;
    traction_cut_ = 0;
    reset_timer_ = 0;
}

float CarModel::mass_kg() const {
    // The body's own mass comes first, since it may differ from the tuning's; the tuning serves
    // when there is no body or its mass is 0.
    const float mass = body_ ? world_.mass(chassis_) : 0;
    return mass > 0 ? mass : tuning_.mass_kg;
}

Vec3 CarModel::position() const { return body_ ? to_glm(body_->getWorldTransform().getOrigin()) : Vec3(0); }

float CarModel::roll_degrees() const {
    if (!body_) return 0;
    return euler_degrees(to_glm(body_->getWorldTransform().getRotation())).z;
}

float CarModel::heading_degrees() const {
    if (!body_) return 0;
    const btMatrix3x3& basis = body_->getWorldTransform().getBasis();
    // Column 2 is the chassis's z axis in the world. With the nose down the roof points the way
    // the car was going, with the nose up it points backwards, hence the change of sign below.
    btVector3 facing = basis.getColumn(2);
    // Standing on its nose or tail, the roof shows which way it was going.
    if (std::hypot(facing.x(), facing.z()) < 0.1f) facing = basis.getColumn(1) * (facing.y() < 0 ? 1.f : -1.f);
    const float degrees = std::atan2(facing.x(), facing.z()) * degrees_per_radian;
    // atan2 gives -180 to 180, so facing along negative x comes out as -90 and is returned as 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

// Also false for every wheel when the car has no vehicle, so the wheel queries can use vehicle_
// once this has passed.
bool CarModel::valid_wheel(int wheel) const {
    if (wheel >= 0 && wheel < wheel_count && vehicle_) return true;
    log_line("car has no wheel " + std::to_string(wheel));
    return false;
}

bool CarModel::wheel_on_ground(int wheel) const {
    return valid_wheel(wheel) && vehicle_->getWheelInfo(wheel).m_raycastInfo.m_isInContact;
}

float CarModel::wheel_spin_degrees(int wheel) const {
    return valid_wheel(wheel) ? vehicle_->getWheelInfo(wheel).m_rotation * degrees_per_radian : 0;
}

float CarModel::wheel_steer_degrees(int wheel) const {
    return valid_wheel(wheel) ? vehicle_->getWheelInfo(wheel).m_steering * degrees_per_radian : 0;
}

WheelPose CarModel::wheel_pose(int wheel) const {
    if (!valid_wheel(wheel)) return {};
    const btTransform& t = vehicle_->getWheelInfo(wheel).m_worldTransform;
    return {to_glm(t.getOrigin()), to_glm(t.getRotation())};
}

}  // namespace velkaro
