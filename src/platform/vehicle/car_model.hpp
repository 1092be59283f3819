// One car on the road: four wheels on Bullet raycasts, an engine with a torque
// curve per gear, an automatic gearbox with clutch, rev limiter, turbo,
// anti-roll, drift, nitro, speed-sensitive steering, traction and stability
// aids, and a top speed it keeps to. The driver (the player's controls or a
// computer driver) sets the inputs; fixed_update runs once per physics step,
// before the world steps. The model knows nothing of scene objects.
#pragma once
#include <functional>
#include <memory>

#include "platform/math.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/vehicle/car_tuning.hpp"
#include "platform/vehicle/drivetrain.hpp"
#include "platform/vehicle/recalc_schedule.hpp"

namespace velkaro {

class RaycastCar;
class WheelRaycaster;

// Where a wheel is, for drawing it.
struct WheelPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

// The chassis body a car of this tuning is built for: a box of its size and
// mass, centred on the centre of mass, placed at a position and heading.
BodyDesc chassis_body(const CarTuning& tuning, const Vec3& position, float heading_degrees);

class CarModel {
public:
    // Wheels in order: front left, front right, rear left, rear right.
    static constexpr int wheel_count = 4;

    // The chassis is a body of the world (see chassis_body); drop the car
    // before its body and its world. A tuning no car could drive with is
    // replaced by the hatchback, with one log line.
    CarModel(PhysicsWorld& world, BodyId chassis, const CarTuning& tuning);
    ~CarModel();
    CarModel(const CarModel&) = delete;
    CarModel& operator=(const CarModel&) = delete;

    // Inputs, held until changed. Brake reverses once the car stands.
    void set_throttle(float amount);   // 0..1
    void set_brake(float amount);      // 0..1
    void set_steer(float amount);      // -1 full left .. 1 full right
    void set_handbrake(float amount);  // 0 released .. 1 applied
    void set_nitro(bool on);
    void set_engine_killed(bool killed);  // no drive until revived
    float throttle() const { return throttle_; }
    float brake() const { return brake_; }
    float steer() const { return steer_; }
    float handbrake() const { return handbrake_; }
    bool nitro() const { return nitro_input_; }
    bool engine_killed() const { return engine_killed_; }

    void set_max_speed_kmh(float kmh);
    float max_speed_kmh() const { return max_speed_kmh_; }
    void set_nitro_level(float level);  // 0..100
    float nitro_level() const { return nitro_level_; }

    // Who drives, and whether the race has begun (no hook: it has): together
    // they decide how often the torque curves are rebuilt. Before the race a
    // car not on nitro has its tank kept full.
    void set_role(CarRole role) { role_ = role; }
    CarRole role() const { return role_; }
    void set_race_begun_hook(std::function<bool()> hook) { race_begun_ = std::move(hook); }

    // Takes a new tuning at once, except the engine and gearbox, which follow
    // at the next torque-curve rebuild. A bad tuning is refused with a log line.
    void set_tuning(const CarTuning& tuning);
    const CarTuning& tuning() const { return tuning_; }
    // The engine and gearbox as the car drives them now.
    const Drivetrain& drivetrain() const { return drivetrain_; }

    // One physics step of dt seconds, run before the world steps.
    void fixed_update(float dt);

    // Upright at its current heading, lifted 3 units, standing still.
    void reset_in_place();
    // Upright at a place and heading (degrees, 0 along +z, 90 along +x),
    // standing still.
    void reset_at(const Vec3& position, float heading_degrees);

    // Seconds the car has lain overturned and nearly still; the automatic
    // reset reads it, every reset clears it.
    float reset_timer() const { return reset_timer_; }
    void clear_reset_timer() { reset_timer_ = 0; }

    float speed_kmh() const { return speed_kmh_; }  // along the car's nose, negative backwards
    float rpm() const { return rpm_; }
    int gear() const { return gear_; }  // -1 reverse, 1 and up forward
    bool is_using_nitro() const { return using_nitro_; }
    bool fuel_cut() const { return fuel_cut_; }         // the rev limiter has cut in
    float turbo_boost() const { return turbo_level_; }  // 0..1 of full boost
    float skid() const { return skid_; }                // 0 gripping .. 1 sliding
    float roll_degrees() const;                         // 0..360, 180 on its roof
    float heading_degrees() const;
    Vec3 position() const;
    float mass_kg() const;
    bool wheel_on_ground(int wheel) const;
    float wheel_spin_degrees(int wheel) const;
    float wheel_steer_degrees(int wheel) const;
    WheelPose wheel_pose(int wheel) const;
    // Most steering the wheels may take at the current speed.
    float steer_limit_degrees() const;

private:
    static constexpr bool front_wheel(int wheel) { return wheel < 2; }
    bool race_begun() const { return !race_begun_ || race_begun_(); }
    bool valid_wheel(int wheel) const;
    void add_wheels();
    void apply_wheel_tuning();
    void read_motion();
    void run_gearbox(float dt, float drive_input);
    void run_engine(float dt, float drive_input);
    void run_turbo();
    void run_rev_limiter();
    void run_drift(float dt);
    void run_steering(float dt);
    float traction_share(float dt, float drive_input);
    void run_stability(float dt);
    void run_nitro(float dt);
    void run_anti_roll(float dt);
    void apply_drive_and_brakes(float drive_force, float brake_input);
    void hold_parked(float dt);
    void apply_resistance(float dt);
    void hold_to_max_speed(float dt);
    void run_reset_timer(float dt);
    bool state_is_finite() const;
    void recover_from_non_finite_state();

    PhysicsWorld& world_;
    BodyId chassis_;
    btRigidBody* body_ = nullptr;
    std::unique_ptr<WheelRaycaster> raycaster_;
    std::unique_ptr<RaycastCar> vehicle_;

    CarTuning tuning_;
    Drivetrain drivetrain_;
    RecalcSchedule schedule_;
    CarRole role_ = CarRole::none;
    std::function<bool()> race_begun_;

    float throttle_ = 0, brake_ = 0, steer_ = 0, handbrake_ = 0;
    bool nitro_input_ = false, engine_killed_ = false;
    float max_speed_kmh_;
    float nitro_level_ = 100;

    float speed_kmh_ = 0, lateral_speed_ = 0, rpm_ = 0;
    int gear_ = 1;
    float shift_timer_ = 0;  // seconds left of the current gear change
    bool fuel_cut_ = false;
    float turbo_level_ = 0;
    float traction_cut_ = 0;     // how hard traction control holds the engine back
    float rear_grip_share_ = 1;  // drops while the tail slides
    float steer_degrees_ = 0;
    bool using_nitro_ = false;
    float skid_ = 0;
    float reset_timer_ = 0;
    // Where the car last stood with a state of plain numbers.
    Vec3 last_good_position_{0};
    float last_good_heading_ = 0;
    bool told_non_finite_ = false;
};

}  // namespace velkaro
