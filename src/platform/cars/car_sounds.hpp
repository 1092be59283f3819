// The sounds of one car, under its child "All Audio Sources": the engine's
// layered loops (low and high revs on the throttle, coasting off it), tyre
// squeal by the slip, nitro, wind and the tyres' roll (on its ground) with speed, a scrape
// while the body drags along something, a clunk at each change of gear and a
// knock or a crash by how hard the car is hit. Every source is heard from the
// car, so a computer car passing is heard to pass.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/assets.hpp"
#include "platform/handle.hpp"
#include "platform/math.hpp"

namespace velkaro {

class AudioSource;
class CarModel;
class Component;
class GameObject;

// What the tyres roll on, as they sound.
enum class Ground { tarmac, grass, sand, snow };
constexpr int ground_kinds = 4;

// The ground a material of the world stands for, by its name: "ground_meadow"
// is grass, "road_snow" and "ground_snow" snow, "ground_sand" and "road_dusty"
// sand; anything else is tarmac.
Ground ground_of(const std::string& material);

struct CarSoundClips {
    std::shared_ptr<AudioClip> engine_low, engine_high, engine_off, skid, nitro, wind, scrape;
    std::array<std::shared_ptr<AudioClip>, ground_kinds> roll;  // by Ground
    std::shared_ptr<AudioClip> gear_shift, bump, crash;
};

// What the car is doing this frame, as its sounds hear it.
struct CarSoundState {
    float rpm = 0.f;
    float throttle = 0.f;   // 0..1
    float skid = 0.f;       // 0 gripping .. 1 sliding
    float speed_kmh = 0.f;  // either way along the nose
    float top_speed_kmh = 1.f;
    int gear = 1;
    bool nitro = false;
};

class CarSounds {
public:
    // The clips the car's own fields name, the other layers from the library by
    // their names in data/audio (engine_high, engine_off, wind_loop ...).
    static CarSoundClips clips(const std::shared_ptr<AudioClip>& engine, const std::shared_ptr<AudioClip>& skid,
                               const std::shared_ptr<AudioClip>& nitro, AssetLibrary& library);

    // Makes the looping sources under the car; `each_sound` is the game's part
    // in every one (it keeps them at the player's loudness).
    void place(GameObject& car, const CarSoundClips& clips, void (*each_sound)(GameObject&));
    // Once a frame.
    void update(const CarSoundState& state, float dt);
    // Once a physics step, with the car body's place and velocity: a sudden
    // change of velocity is a hit; a jump in place (the car put back) is none.
    void hear_motion(const Vec3& position, const Vec3& velocity, float dt);
    // The body touched something (not the road under the wheels).
    void touched(float speed_kmh);
    // The wheels are on this ground now: the roll crossfades to its sound.
    void set_ground(Ground ground);
    Ground ground() const { return ground_; }
    // The car was put back or rebuilt: its next velocity is no hit.
    void forget_motion() { has_velocity_ = false; }

    // The last hit: its change of speed in metres a second, 0 before any.
    float last_hit() const { return last_hit_; }
    // How many hits were heard, so a watcher can tell a new one.
    int hits() const { return hits_; }

private:
    AudioSource* add_loop(GameObject& car, const std::shared_ptr<AudioClip>& clip, Ref<Component>& slot,
                          void (*each_sound)(GameObject&));
    static AudioSource* source(const Ref<Component>& slot);

    CarSoundClips clips_;
    Ref<GameObject> container_;
    Ref<Component> engine_low_, engine_high_, engine_off_, skid_, nitro_, wind_, roll_, scrape_;
    Vec3 last_position_{0.f};
    Vec3 last_velocity_{0.f};
    bool has_velocity_ = false;
    float since_hit_ = 1e9f;
    float last_hit_ = 0.f;
    int hits_ = 0;
    float scrape_left_ = 0.f;
    int last_gear_ = 1;
    Ground ground_ = Ground::tarmac;
};

}  // namespace velkaro
