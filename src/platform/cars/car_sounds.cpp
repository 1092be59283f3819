#include "platform/cars/car_sounds.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio_source.hpp"
#include "platform/cars/engine_sound_mix.hpp"
#include "platform/engine.hpp"

namespace velkaro {
namespace {

// A change of the body's velocity of more than this in one physics step is a
// hit: braking hard takes off well under half a metre a second per step.
constexpr float hit_from = 2.5f;        // metres a second
constexpr float crash_from = 5.5f;      // below it a knock, above it a crash
constexpr float hardest_hit = 12.f;     // heard at full loudness
constexpr float hits_apart = 0.25f;     // seconds: one hit, one sound
constexpr float scrape_seconds = 0.5f;  // a scrape dies away this long after the last touch
constexpr float scrape_from_kmh = 8.f;
constexpr float full_roll_kmh = 80.f;
constexpr float ground_crossfade = 0.25f;  // seconds from one ground's roll to the next
constexpr float teleport_metres = 1.f;     // further than its speed took it in a step: the car was put there

float fraction(float value, float from, float to) { return std::clamp((value - from) / (to - from), 0.f, 1.f); }

void set(AudioSource* s, float level, float pitch) {
    if (!s) return;
    s->level = level;
    s->mute = level <= 0.001f;
    s->pitch = pitch;
}

}  // namespace

Ground ground_of(const std::string& material) {
    const auto has = [&](const char* word) { return material.find(word) != std::string::npos; };
    if (has("snow")) return Ground::snow;
    if (has("sand") || has("dusty")) return Ground::sand;
    if (has("grass") || has("meadow")) return Ground::grass;
    return Ground::tarmac;
}

void CarSounds::set_ground(Ground ground) {
    if (ground == ground_) return;
    ground_ = ground;
    const auto& clip = clips_.roll[size_t(ground)];
    if (AudioSource* roll = source(roll_); roll && clip) roll->crossfade_to(clip);
}

CarSoundClips CarSounds::clips(const std::shared_ptr<AudioClip>& engine, const std::shared_ptr<AudioClip>& skid,
                               const std::shared_ptr<AudioClip>& nitro, AssetLibrary& library) {
    CarSoundClips c;
    c.engine_low = engine;
    c.skid = skid;
    c.nitro = nitro;
    // A car with no engine of its own (a prop, a test car) gets none of the layers either.
    if (!engine) return c;
    c.engine_high = library.audio_clip("engine_high");
    c.engine_off = library.audio_clip("engine_off");
    c.wind = library.audio_clip("wind_loop");
    c.roll = {library.audio_clip("tarmac_roll"), library.audio_clip("grass_roll"), library.audio_clip("sand_roll"),
              library.audio_clip("snow_roll")};
    c.scrape = library.audio_clip("scrape_loop");
    c.gear_shift = library.audio_clip("gear_shift");
    c.bump = library.audio_clip("car_bump");
    c.crash = library.audio_clip("car_crash");
    return c;
}

AudioSource* CarSounds::source(const Ref<Component>& slot) { return static_cast<AudioSource*>(slot.get()); }

AudioSource* CarSounds::add_loop(GameObject& car, const std::shared_ptr<AudioClip>& clip, Ref<Component>& slot,
                                 void (*each_sound)(GameObject&)) {
    if (!clip) return nullptr;
    GameObject* container = container_.get();
    if (!container) {
        container = car.find_child("All Audio Sources");
        if (!container) container = engine().create_object("All Audio Sources", &car);
        container->set_tag("All_Audio_Sources");
        container_ = container;
    }
    GameObject* sound = engine().create_object(clip->name, container);
    auto* s = sound->add_component<AudioSource>();
    s->clip = clip;
    s->loop = true;
    s->spatial = true;
    if (each_sound) each_sound(*sound);
    if (GameObject* registry = engine().find_with_tag("Objects_Collector"))
        engine().send_message(*registry, "Add_Object", sound);
    slot = s;
    s->play();
    return s;
}

void CarSounds::place(GameObject& car, const CarSoundClips& clips, void (*each_sound)(GameObject&)) {
    clips_ = clips;
    add_loop(car, clips.engine_low, engine_low_, each_sound);
    add_loop(car, clips.skid, skid_, each_sound);
    add_loop(car, clips.nitro, nitro_, each_sound);
    add_loop(car, clips.engine_high, engine_high_, each_sound);
    add_loop(car, clips.engine_off, engine_off_, each_sound);
    add_loop(car, clips.wind, wind_, each_sound);
    if (AudioSource* roll = add_loop(car, clips.roll[size_t(Ground::tarmac)], roll_, each_sound))
        roll->crossfade_seconds = ground_crossfade;
    add_loop(car, clips.scrape, scrape_, each_sound);
    // Nothing but the engine is heard before the car moves.
    for (Ref<Component>* quiet : {&skid_, &nitro_, &wind_, &roll_, &scrape_}) set(source(*quiet), 0.f, 1.f);
}

void CarSounds::update(const CarSoundState& state, float dt) {
    const EngineSoundMix mix = engine_sound_mix(state.rpm, state.throttle);
    set(source(engine_low_), mix.low.gain, mix.low.pitch);
    set(source(engine_high_), mix.high.gain, mix.high.pitch);
    set(source(engine_off_), mix.off.gain, mix.off.pitch);
    // The engine loops run all the time, each only heard as loud as its share.
    for (Ref<Component>* loop : {&engine_low_, &engine_high_, &engine_off_})
        if (AudioSource* s = source(*loop); s && !s->main_playing()) s->play();
    if (!source(engine_high_) && !source(engine_off_)) {
        // A car with one engine loop: it alone carries the revs, at full loudness.
        set(source(engine_low_), 1.f, mix.low.pitch);
    }

    const float slip = fraction(state.skid, 0.15f, 0.75f);
    set(source(skid_), slip, 0.92f + 0.16f * slip);
    set(source(nitro_), state.nitro ? 1.f : 0.f, 1.f);
    const float speed = std::abs(state.speed_kmh);
    const float pace = std::clamp(speed / std::max(state.top_speed_kmh, 1.f), 0.f, 1.f);
    set(source(wind_), 0.9f * pace * pace, 0.8f + 0.45f * pace);
    const float rolling = fraction(speed, 2.f, full_roll_kmh);
    set(source(roll_), 0.55f * rolling, 0.7f + 0.6f * rolling);

    scrape_left_ = std::max(0.f, scrape_left_ - dt);
    set(source(scrape_), speed > scrape_from_kmh ? scrape_left_ / scrape_seconds : 0.f,
        0.85f + 0.3f * fraction(speed, scrape_from_kmh, 100.f));

    // Heard only between forward gears, not when the car stops and backs away.
    if (state.gear != last_gear_ && state.gear > 0 && last_gear_ > 0 && clips_.gear_shift)
        if (AudioSource* s = source(engine_low_)) s->play_one_shot(clips_.gear_shift, 0.7f);
    last_gear_ = state.gear;
}

void CarSounds::hear_motion(const Vec3& position, const Vec3& velocity, float dt) {
    since_hit_ += dt;
    const Vec3 before = last_velocity_;
    const bool teleported = glm::length(position - last_position_) > glm::length(before) * dt + teleport_metres;
    const bool measured = has_velocity_ && !teleported;
    last_position_ = position;
    last_velocity_ = velocity;
    has_velocity_ = true;
    if (!measured || since_hit_ < hits_apart) return;
    const float change = glm::length(velocity - before);
    if (!(change > hit_from)) return;
    since_hit_ = 0.f;
    last_hit_ = change;
    ++hits_;
    const auto& clip = change > crash_from ? clips_.crash : clips_.bump;
    if (AudioSource* s = source(engine_low_); s && clip)
        s->play_one_shot(clip, 0.35f + 0.65f * fraction(change, hit_from, hardest_hit));
}

void CarSounds::touched(float speed_kmh) {
    if (std::abs(speed_kmh) > scrape_from_kmh) scrape_left_ = scrape_seconds;
}

}  // namespace velkaro
