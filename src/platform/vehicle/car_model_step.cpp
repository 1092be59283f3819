#include "platform/vehicle/car_model.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log.hpp"
#include "platform/vehicle/car_units.hpp"
#include "platform/vehicle/raycast_car.hpp"

namespace velkaro {
namespace {

// Drive fades out over the last few km/h below the top speed.
constexpr float top_speed_fade_kmh = 2;
// A car pushed past its top speed (downhill, shoved, the limit lowered) is
// eased back to within this share of it.
constexpr float top_speed_slack = 0.01f;
// The excess over the limit shrinks to about 37 percent in this time.
constexpr float top_speed_settle_seconds = 0.15f;

// The gearbox swaps between forward and reverse only at a near standstill.
constexpr float standstill_ms = 0.5f;
// Below this a pedal counts as released, so a slight touch neither changes direction nor cuts the
// drive.
constexpr float pedal_pressed = 0.1f;

// The automatic reset watches cars that lie this far over and this slow.
constexpr float overturned_from_degrees = 60, overturned_to_degrees = 300;
// A car on its side has a roll of 90 or 270 and one on its roof 180, all inside the range; one
// leaning 45 degrees is left alone.
constexpr float overturned_below_kmh = 5;

// Wheel forces are split this way between the axles.
constexpr float front_brake_share = 0.6f;
// With all wheels driven the front axle gets 0.4 of the force and the rear the other 0.6.
constexpr float front_drive_share_all_wheels = 0.4f;

// Moves by at most `step` and stops at the target: from 5 towards 6 by 2 gives 6. The step must
// not be negative.
float approach(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

void CarModel::fixed_update(float dt) {
    if (!vehicle_) return;
    if (!(dt > 0) || !std::isfinite(dt)) return log_line("car step must be a positive time");
    // A car whose body is out of the world (its object switched off) waits.
    if (!body_->getBroadphaseHandle()) return;
    if (!state_is_finite()) return recover_from_non_finite_state();
    last_good_position_ = position();
    last_good_heading_ = heading_degrees();

    const RecalcDue due = schedule_.step(role_, race_begun());
    if (due.torque_curves) drivetrain_ = Drivetrain(tuning_);
    read_motion();
    // Held in place by the game (its body kinematic), the car neither drives nor counts as lying over.
    if (body_->isKinematicObject()) {
        reset_timer_ = 0;
        return;
    }
    // A parked car must not fall asleep: it would not feel its own engine.
    if (body_->getActivationState() != DISABLE_DEACTIVATION) body_->forceActivationState(DISABLE_DEACTIVATION);

    // The brake pedal reverses once the car stands; in reverse the pedals swap.
    const float forward = speed_kmh_ / kmh_per_ms;
    if (!engine_killed_) {
        if (gear_ > 0 && brake_ > pedal_pressed && throttle_ < pedal_pressed && forward < standstill_ms) {
            gear_ = -1;
            shift_timer_ = 0;
        } else if (gear_ < 0 && throttle_ > pedal_pressed && forward > -standstill_ms) {
            gear_ = 1;
            shift_timer_ = 0;
        }
    }
    float drive_input = gear_ < 0 ? brake_ : throttle_;
    const float brake_input = gear_ < 0 ? throttle_ : brake_;
    // The handbrake declutches, so a held car cannot creep or spin its wheels.
    if (handbrake_ >= 0.5f || brake_input > pedal_pressed || engine_killed_) drive_input = 0;

    if (!engine_killed_) run_gearbox(dt, drive_input);
    if (due.turbo) run_turbo();
    run_engine(dt, drive_input);
    if (due.rev_limiter) run_rev_limiter();
    run_drift(dt);
    run_steering(dt);

    const float traction = traction_share(dt, drive_input);
    float drive_force = 0;
    if (!engine_killed_ && !fuel_cut_ && shift_timer_ <= 0 && drive_input > 0) {
        const float engine_rpm = std::max(drivetrain_.rpm_at(gear_, forward), rpm_);
        const float top = gear_ < 0 ? std::min(tuning_.max_reverse_kmh, max_speed_kmh_) : max_speed_kmh_;
        const float below_top = std::clamp((top - std::abs(speed_kmh_)) / top_speed_fade_kmh, 0.f, 1.f);
        drive_force = drivetrain_.wheel_force(gear_, engine_rpm) * (1 + drivetrain_.turbo_boost() * turbo_level_) *
                      drive_input * below_top * traction;
        if (gear_ < 0) drive_force = -drive_force;
    }
    apply_drive_and_brakes(drive_force, brake_input);
    hold_parked(dt);

    run_stability(dt);
    run_nitro(dt);
    if (due.anti_roll) run_anti_roll(dt);
    apply_resistance(dt);
    hold_to_max_speed(dt);
    run_reset_timer(dt);
}

bool CarModel::state_is_finite() const {
    const btTransform& placement = body_->getWorldTransform();
    const btQuaternion turn = placement.getRotation();
    const btVector3 vectors[] = {placement.getOrigin(), btVector3(turn.x(), turn.y(), turn.z()),
                                 body_->getLinearVelocity(), body_->getAngularVelocity()};
    for (const btVector3& v : vectors)
        if (!std::isfinite(v.x()) || !std::isfinite(v.y()) || !std::isfinite(v.z())) return false;
    return std::isfinite(turn.w()) && std::isfinite(rpm_) && std::isfinite(speed_kmh_);
}

// Forces past what the physics can hold (a tuning at the edge of its ranges,
// a crash into something moving too fast) can leave the body at NaN; such a
// car would drive on NaN for good, so it is put back where it last stood.
void CarModel::recover_from_non_finite_state() {
    // Said once a car: a car that keeps losing its place must not flood the log.
    if (!told_non_finite_)
        log_line("car '" + tuning_.name + "' lost its place to figures that are no numbers; reset where it last stood");
    told_non_finite_ = true;
    reset_at(last_good_position_, last_good_heading_);
    for (int i = 0; i < wheel_count; ++i) {
        btWheelInfo& w = vehicle_->getWheelInfo(i);
        w.m_rotation = w.m_deltaRotation = 0;
        w.m_engineForce = w.m_brake = 0;
    }
    rpm_ = drivetrain_.idle_rpm();
    turbo_level_ = 0;
    fuel_cut_ = false;
}

void CarModel::read_motion() {
    const btVector3 velocity = body_->getLinearVelocity();
    const btMatrix3x3& basis = body_->getWorldTransform().getBasis();
    // Only the part of the velocity along the nose counts, so a car sliding squarely sideways
    // reads 0 km/h however fast it moves.
    speed_kmh_ = velocity.dot(basis.getColumn(2)) * kmh_per_ms;
    lateral_speed_ = velocity.dot(basis.getColumn(0));
    skid_ = 0;
    for (int i = 0; i < wheel_count; ++i) {
        const btWheelInfo& w = vehicle_->getWheelInfo(i);
        // Bullet gives 1 for full grip and less for a sliding wheel, so 0.4 becomes a skid of 0.6.
        // The worst wheel on the ground decides, and a car in the air reads 0.
        if (w.m_raycastInfo.m_isInContact) skid_ = std::max(skid_, std::clamp(1.f - w.m_skidInfo, 0.f, 1.f));
    }
}

// Changes one gear at a time, then waits for the clutch before judging again. Shifting up needs
// drive, so a coasting or braking car holds its gear until the revs fall low enough to shift down.
void CarModel::run_gearbox(float dt, float drive_input) {
    if (shift_timer_ > 0) shift_timer_ = std::max(0.f, shift_timer_ - dt);
    // Keeps the gear within a rebuilt gearbox: a car in sixth that now has five gears drops to
    // fifth. Reverse, being negative, passes unchanged.
    gear_ = std::min(gear_, drivetrain_.forward_gears());
    if (gear_ < 1 || shift_timer_ > 0) return;
    const float wheel_rpm = drivetrain_.rpm_at(gear_, speed_kmh_ / kmh_per_ms);
    if (wheel_rpm > drivetrain_.shift_up_rpm() && gear_ < drivetrain_.forward_gears() && drive_input > 0) {
        ++gear_;
        shift_timer_ = drivetrain_.clutch_seconds();
    } else if (wheel_rpm < drivetrain_.shift_down_rpm() && gear_ > 1) {
        --gear_;
        shift_timer_ = drivetrain_.clutch_seconds();
    }
}

// Moves the engine speed towards the highest of idle, wheel speed and clutch slip, or towards 0
// when killed. During a gear change the slip term is dropped, so the revs can fall to what the
// wheels ask.
void CarModel::run_engine(float dt, float drive_input) {
    float target = 0;
    if (!engine_killed_) {
        const float idle = drivetrain_.idle_rpm();
        const float wheel_rpm = drivetrain_.rpm_at(gear_, speed_kmh_ / kmh_per_ms);
        // Pulling away, the clutch slips and holds the engine up in its pull.
        const float slipping = idle + drive_input * (drivetrain_.shift_down_rpm() - idle);
        target = std::max({idle, wheel_rpm, shift_timer_ > 0 ? 0.f : slipping});
    }
    // A step of 0.02 s closes a fifth of the gap. The cap at 1 keeps a long step from overshooting
    // the target.
    rpm_ += (target - rpm_) * std::min(1.f, dt * 10);
}

// Boost is full halfway between idle and maximum revs: with 1000 and 7000 that is 4000, and 2500
// gives half. It follows the throttle pedal itself, so reversing on the brake pedal builds none.
void CarModel::run_turbo() {
    const float idle = drivetrain_.idle_rpm();
    const float spooled = std::clamp((rpm_ - idle) / (0.5f * (drivetrain_.max_rpm() - idle)), 0.f, 1.f);
    turbo_level_ = drivetrain_.turbo_boost() > 0 ? spooled * throttle_ : 0;
}

// Cuts at the maximum and restores only below 95 percent of it: with 7000, fuel returns under
// 6650. In between the last state holds, which stops the cut from flickering every step.
void CarModel::run_rev_limiter() {
    if (!drivetrain_.rev_limiter()) {
        fuel_cut_ = false;
    } else if (rpm_ >= drivetrain_.max_rpm()) {
        fuel_cut_ = true;
    } else if (rpm_ < 0.95f * drivetrain_.max_rpm()) {
        fuel_cut_ = false;
    }
}

void CarModel::run_drift(float dt) {
    // The tail slides when the rear axle moves sideways, which it does not
    // when the car merely turns on its wheels.
    const float yaw_rate = body_->getAngularVelocity().dot(body_->getWorldTransform().getBasis().getColumn(1));
    const float rear_sideways = lateral_speed_ + yaw_rate * tuning_.rear_axle_z;
    const float forward = std::abs(speed_kmh_ / kmh_per_ms);
    const float slip_degrees = std::atan2(std::abs(rear_sideways), forward) * degrees_per_radian;
    const bool moving = forward + std::abs(lateral_speed_) > 3;
    const bool power_over = tuning_.driven != DrivenWheels::front && throttle_ > 0.5f;
    const bool sliding = moving && (handbrake_ >= 0.5f || (power_over && slip_degrees > tuning_.drift_slip_degrees));
    // The tail lets go at once and finds its grip again slowly.
    rear_grip_share_ =
        sliding ? approach(rear_grip_share_, tuning_.drift_rear_grip, dt * 8) : approach(rear_grip_share_, 1, dt * 2);
    for (int i = 2; i < wheel_count; ++i)
        vehicle_->getWheelInfo(i).m_frictionSlip = tuning_.rear_grip * rear_grip_share_;
}

// The wheels turn at a limited rate: 90 degrees per second over 0.02 s allows 1.8 degrees. As the
// limit tightens with speed, a steering input held steady eases the wheels back towards straight.
void CarModel::run_steering(float dt) {
    steer_degrees_ = approach(steer_degrees_, steer_ * steer_limit_degrees(), tuning_.steer_rate_degrees * dt);
    for (int i = 0; i < 2; ++i) vehicle_->setSteeringValue(steer_degrees_ / degrees_per_radian, i);
}

float CarModel::traction_share(float dt, float drive_input) {
    bool spinning = false;
    for (int i = 0; i < wheel_count; ++i) {
        const bool driven =
            tuning_.driven == DrivenWheels::all || (tuning_.driven == DrivenWheels::front) == front_wheel(i);
        const btWheelInfo& w = vehicle_->getWheelInfo(i);
        if (driven && w.m_raycastInfo.m_isInContact && w.m_skidInfo < 0.95f) spinning = true;
    }
    traction_cut_ = std::clamp(traction_cut_ + (spinning && drive_input > 0 ? dt * 4 : -dt * 2), 0.f, 1.f);
    return 1 - 0.8f * traction_cut_ * tuning_.traction_control;
}

// Splits force between the axles and then halves it per wheel. A foot brake of 10000 gives each
// front wheel 3000 and each rear wheel 2000; the handbrake is added at the rear alone.
void CarModel::apply_drive_and_brakes(float drive_force, float brake_input) {
    float front_drive = 0.5f;
    if (tuning_.driven == DrivenWheels::rear) front_drive = 0;
    if (tuning_.driven == DrivenWheels::front) front_drive = 1;
    if (tuning_.driven == DrivenWheels::all) front_drive = front_drive_share_all_wheels;
    for (int i = 0; i < wheel_count; ++i) {
        const bool front = front_wheel(i);
        vehicle_->applyEngineForce(drive_force * (front ? front_drive : 1 - front_drive) / 2, i);
        float brake = brake_input * tuning_.brake_force * (front ? front_brake_share : 1 - front_brake_share) / 2;
        if (!front) brake += handbrake_ * tuning_.handbrake_force / 2;
        vehicle_->brake_force[i] = brake;
    }
}

void CarModel::hold_parked(float dt) {
    if (handbrake_ < 0.5f) return;
    int grounded = 0;
    for (int i = 0; i < wheel_count; ++i) grounded += vehicle_->getWheelInfo(i).m_raycastInfo.m_isInContact;
    if (grounded < 2) return;
    const btMatrix3x3& basis = body_->getWorldTransform().getBasis();
    const btVector3 forward = basis.getColumn(2), right = basis.getColumn(0);
    const btVector3 velocity = body_->getLinearVelocity();
    const float along = velocity.dot(forward), across = velocity.dot(right);
    // Above the standstill speed the wheel brakes do the stopping; this hold only keeps a car that
    // has all but stopped.
    if (std::hypot(along, across) > standstill_ms) return;
    // Bullet's wheels brake only the motion there already is, so a parked car
    // would creep down a slope; the locked tyres hold against what gravity
    // adds over the coming step too, as far as their grip goes.
    const btVector3 pull = world_.bullet().getGravity();
    const float mass = mass_kg();
    // The most the tyres can resist, as an impulse over one step. The weaker axle sets it, and the
    // world's own gravity is used so that it matches the pull being resisted.
    const float grip = mass * pull.length() * std::min(tuning_.front_grip, tuning_.rear_grip) * dt;
    const float brake = std::min(grip, handbrake_ * tuning_.handbrake_force * dt);
    // Cancels the present speed plus what gravity adds in this step. For 1000 kg creeping at 0.1
    // m/s with a pull of 2 m/s² over 0.02 s, that is 1000 times 0.14, or 140 newton seconds
    // against the motion. Along the nose both handbrake and grip limit it, sideways grip alone.
    const float hold_along = std::clamp(-(along + pull.dot(forward) * dt) * mass, -brake, brake);
    const float hold_across = std::clamp(-(across + pull.dot(right) * dt) * mass, -grip, grip);
    body_->applyCentralImpulse(forward * hold_along + right * hold_across);
}

void CarModel::run_stability(float dt) {
    if (tuning_.stability_control <= 0 || handbrake_ >= 0.5f) return;
    const float forward = speed_kmh_ / kmh_per_ms;
    // Slow cars are left alone, and this also keeps the division by speed below away from zero.
    if (std::abs(forward) < 5) return;
    int grounded = 0;
    for (int i = 0; i < wheel_count; ++i) grounded += vehicle_->getWheelInfo(i).m_raycastInfo.m_isInContact;
    if (grounded < 3) return;
    const btVector3 up = body_->getWorldTransform().getBasis().getColumn(1);
    const btVector3 spin = body_->getAngularVelocity();
    const float yaw_rate = spin.dot(up);
    const float grip = std::min(tuning_.front_grip, tuning_.rear_grip);
    // The fastest turn the tyres can hold at this speed. If grip times gravity is 20 m/s² and the
    // car does 20 m/s, that is 1 radian per second.
    const float most = grip * gravity / std::abs(forward);
    // The turn rate the front wheels ask for: 20 m/s at 5 degrees with a wheelbase of 2.5 gives
    // about 0.7 radians per second, held within the tyre limit.
    const float wanted =
        std::clamp(forward * std::tan(steer_degrees_ / degrees_per_radian) / tuning_.wheelbase(), -most, most);
    // Only a car turning harder than its wheels ask, or against them, is reined in.
    const bool against = yaw_rate * wanted < 0;
    if (against ? std::abs(yaw_rate) < 0.05f : std::abs(yaw_rate) <= std::abs(wanted) + 0.02f) return;
    const float aim = against ? 0.f : wanted;
    // Removes a share of the excess per step. Spinning at 1.2 with 0.7 wanted, full control and
    // 0.02 s, the share is 0.12 and the change -0.06.
    const float correction = -(yaw_rate - aim) * tuning_.stability_control * std::min(1.f, dt * 6);
    // The change lies along the car's own up axis, so pitch and roll rates are kept.
    body_->setAngularVelocity(spin + up * correction);
}

// Nitro pushes the chassis directly along its nose and so works without the wheels or a gear. The
// tank drains for as long as it is on, even at the top speed where the push has faded to nothing.
void CarModel::run_nitro(float dt) {
    using_nitro_ = nitro_input_ && nitro_level_ > 0 && !engine_killed_;
    if (using_nitro_) {
        nitro_level_ = std::max(0.f, nitro_level_ - tuning_.nitro_drain_per_second * dt);
        const float below_top = std::clamp((max_speed_kmh_ - speed_kmh_) / top_speed_fade_kmh, 0.f, 1.f);
        const btVector3 nose = body_->getWorldTransform().getBasis().getColumn(2);
        body_->applyCentralImpulse(nose * tuning_.nitro_force * below_top * dt);
    } else if (!race_begun() && nitro_level_ < 100) {
        nitro_level_ = 100;
    }
}

// Treats each axle as a left-right pair. A left spring pressed in 0.05 and a right one stretched
// 0.02 differ by 0.07; at a stiffness of 10000 that lifts the left by 700 and pulls the right down
// by as much, so the car is turned but not raised.
void CarModel::run_anti_roll(float dt) {
    const btVector3 up = body_->getWorldTransform().getBasis().getColumn(1);
    const btVector3 centre = body_->getCenterOfMassPosition();
    for (int left = 0; left < wheel_count; left += 2) {
        float compression[2];
        for (int side = 0; side < 2; ++side) {
            const btWheelInfo& w = vehicle_->getWheelInfo(left + side);
            // A wheel off the ground counts as fully extended, which gives the largest difference
            // when one side lifts.
            compression[side] = w.m_raycastInfo.m_isInContact
                                    ? tuning_.suspension_rest_length - w.m_raycastInfo.m_suspensionLength
                                    : -tuning_.suspension_travel;
        }
        // The bar lifts the loaded side and pulls the light side down.
        const float force = (compression[0] - compression[1]) * tuning_.anti_roll_stiffness;
        for (int side = 0; side < 2; ++side) {
            const btWheelInfo& w = vehicle_->getWheelInfo(left + side);
            // Bullet wants the point of an impulse measured from the centre of mass, not in world
            // coordinates.
            const btVector3 at = w.m_raycastInfo.m_hardPointWS - centre;
            body_->applyImpulse(up * (side == 0 ? force : -force) * dt, at);
        }
    }
}

void CarModel::apply_resistance(float dt) {
    btVector3 velocity = body_->getLinearVelocity();
    velocity.setY(0);
    const float speed = velocity.length();
    if (speed < 1e-3f) return;
    // Below 1 m/s rolling resistance shrinks with speed; at full strength it could push a crawling
    // car backwards and make it tremble.
    const float rolling = tuning_.rolling_resistance * std::min(1.f, speed);
    const float drag = tuning_.drag_coefficient * speed * speed;
    body_->applyCentralImpulse(-velocity / speed * (rolling + drag) * dt);
}

// Scales only the ground velocity, so a falling car keeps its vertical speed. Within the slack
// above the limit nothing is done, which leaves a car at top speed undisturbed.
void CarModel::hold_to_max_speed(float dt) {
    btVector3 velocity = body_->getLinearVelocity();
    const float ground_speed = std::hypot(velocity.x(), velocity.z());
    const float limit = max_speed_kmh_ / kmh_per_ms * (1 + top_speed_slack);
    if (ground_speed <= limit) return;
    // The exponential makes the easing independent of step length. A step of 0.02 s keeps about
    // 0.875 of the excess, so 10 m/s too much becomes 8.75.
    const float eased = limit + (ground_speed - limit) * std::exp(-dt / top_speed_settle_seconds);
    const float scale = eased / ground_speed;
    velocity.setX(velocity.x() * scale);
    velocity.setZ(velocity.z() * scale);
    body_->setLinearVelocity(velocity);
}

void CarModel::run_reset_timer(float dt) {
    const float roll = roll_degrees();
    const bool overturned = roll > overturned_from_degrees && roll < overturned_to_degrees;
    if (overturned && std::abs(speed_kmh_) < overturned_below_kmh) reset_timer_ += dt;
    else reset_timer_ = 0;
}

}  // namespace velkaro
