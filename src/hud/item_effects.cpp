/*
 * Turns the two combat items into something that happens in the world. Air_Strike picks a computer
 * car, plays a hit just above it and slows it at once, while Grenade only lays a trigger sphere
 * and leaves the rest to the grenade_mine on it. Both look up the player's car afresh on each call
 * and do nothing without one. The blast, hit and slowing helpers are free functions, so they need
 * no item_effects object.
 */
#include "hud/item_effects.hpp"

#include <algorithm>

#include "hud/effect_particles.hpp"
#include "hud/grenade_mine.hpp"
#include "hud/hit_cue.hpp"
#include "platform/cars/chase_camera.hpp"
#include "platform/cars/player_car.hpp"
#include "platform/collision/colliders.hpp"
#include "platform/engine.hpp"
#include "platform/mesh_renderer.hpp"
#include "scene/car_status.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(item_effects);

namespace {

// Swells its object to full size and takes it away.
class blast_ball final : public Component {
public:
    float size = 6.f;
    float seconds = 0.6f;
    void on_start() override { start_sequence("swell", swell()); }
    static void describe(Description<blast_ball>& d) {
        d.field("size", &blast_ball::size).field("seconds", &blast_ball::seconds);
    }

private:
    // Grows in a straight line from 0.3 of the size to nearly all of it: with size 6 and 0.6
    // seconds it starts at 1.8 and stands at 3.9 halfway. A length of zero skips the loop, so
    // nothing is divided by zero and the object goes at once.
    Sequence swell() {
        for (float t = 0.f; t < seconds; t += delta_time()) {
            const float s = size * (0.3f + 0.7f * t / seconds);
            object().set_local_scale({s, s, s});
            co_await next_frame();
        }
        engine().destroy(&object());
    }
};

// The computer car nearest ahead of the player's car in the standings, or the nearest one.
GameObject* car_ahead_of(const GameObject& player, float range) {
    const auto* own = player.get_component<CarStatus>();
    // A player's car without a CarStatus counts as place 0, the leading place, so cars behind it
    // may be chosen too.
    const int place = own ? own->car_Position : 0;
    GameObject* nearest = nullptr;
    float best = 0.f;
    for (GameObject* car : engine().find_all_with_tag(tags::car)) {
        const auto* status = car->get_component<CarStatus>();
        if (!status || !status->_is_AI_Car) continue;
        const float d = glm::distance(car->position(), player.position());
        // Ahead is judged by where the player's car points, not by the standings; a car exactly
        // level gives 0 and is not ahead.
        const bool ahead = glm::dot(car->position() - player.position(), player.forward()) > 0.f;
        // With rivals 40 metres behind and 90 ahead, place 2 gets the one at 90 and place 0 the
        // one at 40. A car at exactly the range still counts.
        if (d > range || (!ahead && place != 0)) continue;
        // Leading the race, the strike goes to the nearest car, ahead or not.
        if (!nearest || d < best) {
            nearest = car;
            best = d;
        }
    }
    return nearest;
}

}  // namespace

VELKARO_COMPONENT(blast_ball);

void item_effects::describe(Description<item_effects>& d) {
    d.field("slowed_share", &item_effects::slowed_share)
        .field("grenade_behind", &item_effects::grenade_behind)
        .field("strike_range", &item_effects::strike_range);
    d.operation("Air_Strike", &item_effects::Air_Strike).operation("Grenade", &item_effects::Grenade);
}

// The ball destroys itself when its swell ends, so the caller has nothing to keep or clean up.
void show_blast(const Vec3& at, const std::string& material, float size, float seconds) {
    GameObject* ball = engine().create_object("Blast");
    ball->set_position(at);
    auto* renderer = ball->add_component<MeshRenderer>();
    renderer->mesh = "sphere";
    renderer->material = engine().assets().material(material);
    auto* swell = ball->add_component<blast_ball>();
    swell->size = size;
    swell->seconds = seconds;
}

void show_hit(const Vec3& at) {
    effect_particles& pool = effect_particles::of_scene();
    Random& random = pool.random();
    // A random offset or direction: sideways parts from -1 to 1, the upward part from the given
    // range. Callers multiply it into a speed.
    const auto around = [&](float low, float high) {
        return Vec3(random.range(-1.f, 1.f), random.range(low, high), random.range(-1.f, 1.f));
    };
    pool.emit(particles::flash, at, Vec3(0));
    for (int i = 0; i < 7; ++i) pool.emit(particles::fireball, at + around(-0.3f, 0.8f), around(0.5f, 3.f) * 4.f);
    for (int i = 0; i < 6; ++i) pool.emit(particles::blast_smoke, at + around(0.f, 1.f), around(0.5f, 1.5f) * 2.f);
    for (int i = 0; i < 10; ++i) pool.emit(particles::debris, at, around(1.f, 2.f) * 6.f);
    for (int i = 0; i < 16; ++i) pool.emit(particles::spark, at, around(0.2f, 1.5f) * 12.f);
    const GameObject* eye = find_with_tag(tags::main_camera);
    // The particles are already out by now; without a main camera only the shake and the screen
    // cue are left out.
    if (!eye) return;
    const Vec3 to_hit = at - eye->position();
    const float distance = glm::length(to_hit);
    // The knock fades in a straight line to nothing at 80 metres and is capped at 0.7: a hit at 40
    // metres gives 0.5, one nearer than 24 the full 0.7.
    if (GameObject* rig = find_with_tag(tags::vehicle_camera))
        if (auto* camera = rig->get_component<ChaseCamera>())
            camera->shake(std::clamp(1.f - distance / 80.f, 0.f, 0.7f));
    if (distance < 160.f && glm::dot(to_hit, eye->forward()) > 0.f) hit_cue::show();
}

// A single cut to speed and spin alike: a share of 0.35 takes 40 down to 14. A car without a
// Rigidbody is left as it is.
void slow_down(GameObject& car, float share) {
    if (auto* body = car.get_component<Rigidbody>()) {
        body->set_velocity(body->velocity() * share);
        body->set_angular_velocity(body->angular_velocity() * share);
    }
}

GameObject* item_effects::strike_target() const {
    const GameObject* player = find_player_car();
    return player ? car_ahead_of(*player, strike_range) : nullptr;
}

void item_effects::Air_Strike() {
    GameObject* target = strike_target();
    if (!target) return;
    show_hit(target->position() + Vec3(0.f, 1.f, 0.f));
    slow_down(*target, slowed_share);
}

void item_effects::Grenade() {
    GameObject* player = find_player_car();
    if (!player) return;
    GameObject* grenade = engine().create_object("Grenade");
    grenade->set_position(player->position() - player->forward() * grenade_behind + Vec3(0.f, 0.3f, 0.f));
    auto* renderer = grenade->add_component<MeshRenderer>();
    renderer->mesh = "sphere";
    renderer->material = engine().assets().material("firework_gold");
    grenade->set_local_scale({0.8f, 0.8f, 0.8f});
    auto* zone = grenade->add_component<SphereCollider>();
    zone->is_trigger = true;
    zone->radius = 2.5f;  // in the ball's own space, scaled: about two metres round it
    // The mine gets the share as it stands at the drop.
    grenade->add_component<grenade_mine>()->slowed_share = slowed_share;
}

}  // namespace velkaro
