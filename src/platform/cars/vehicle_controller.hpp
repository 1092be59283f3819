// The car controller on every car: the game drives it through its inputs
// (throttle 0..1, handbrake 0 released / 1 applied, steering, brake, nitro)
// and a few operations; underneath runs the car model on the physics world.
// The car's object carries a Rigidbody and colliders; its car sounds sit
// under a child "All Audio Sources" (car_sounds.hpp).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/cars/car_sounds.hpp"
#include "platform/component.hpp"
#include "platform/reflection.hpp"
#include "platform/vehicle/car_tuning.hpp"

namespace velkaro {

class CarModel;
class Rigidbody;

class VehicleController final : public Component {
public:
    // Scene data.
    std::string tuning = "hatchback";  // a car file of data/cars/: hatchback, muscle, vehicle_3 ...
    float max_speed = 0.f;             // km/h; 0 keeps the car file's own top speed
    // Upgrade levels of the car file's stats, as "engine=2 grip=1 nitro=3";
    // a stat left out stays at level 1.
    std::string upgrades;
    std::shared_ptr<AudioClip> engine_clip;
    std::shared_ptr<AudioClip> skid_clip;
    std::shared_ptr<AudioClip> nitro_clip;

    // Inputs the game and the drivers write every frame.
    float throttle_input = 0.f;
    float brake_input = 0.f;
    float steer_input = 0.f;
    float handbrake_input = 0.f;
    bool nitro_input = false;

    // The game's answer to "has the race begun?"; cars refill nitro until it has.
    static inline std::function<bool()> race_begun_hook;
    // The game's part in a car sound the controller makes (it keeps it at the
    // player's loudness). A plain pointer, so that it reads as unset until the
    // game's static initialisers install it.
    static inline void (*car_sound_hook)(GameObject& sound) = nullptr;
    // Whether an overturned car asks to be put back ("Reset_In_Middle").
    static inline bool auto_reset_enabled = true;

    float nitro() const;
    void set_nitro(float level);
    float speed_kmh() const;
    float top_speed_kmh() const;
    void set_max_speed(float kmh);
    // The tuning the car drives with: its car file with the upgrades applied.
    CarTuning driven_tuning() const;
    bool using_nitro() const;
    float rpm() const;
    float roll_degrees() const;
    // Null until the car stands in a physics world.
    CarModel* model() { return model_.get(); }
    // What the car hears of itself: its hits.
    const CarSounds& sounds() const { return sounds_; }
    // What the wheels roll on now, by what is drawn under the car; none off the ground.
    std::optional<Ground> ground_below() const;

    void kill_engine();
    void reset_in_place();
    void clear_reset_timer();
    // The physics world rebuilt the car's body: the model starts again on the new one.
    void physics_body_replaced();

    void on_create() override;
    void on_fixed_update() override;
    void on_update() override;
    void on_collision_enter(Collider& other) override;
    void on_disable() override;
    void on_destroy() override;

    static void describe(Description<VehicleController>& d);

    VehicleController();
    ~VehicleController() override;

private:
    bool ensure_model();
    void place_sounds();
    void update_sounds();
    void listen_to_ground();

    std::unique_ptr<CarModel> model_;
    float pending_nitro_ = 100.f;
    bool engine_killed_ = false;
    float overturned_seconds_ = 0.f;
    CarSounds sounds_;
    float ground_check_left_ = 0.f;
};

}  // namespace velkaro
