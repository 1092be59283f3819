/*
 * Turns a touch by a computer car into a hit, a slowdown and its own removal, while Fizzle removes
 * it if its lifetime runs out first.
 */
#include "hud/grenade_mine.hpp"

#include "hud/item_effects.hpp"
#include "platform/collision/colliders.hpp"
#include "platform/engine.hpp"
#include "scene/car_status.hpp"

namespace velkaro {

VELKARO_COMPONENT(grenade_mine);

void grenade_mine::describe(Description<grenade_mine>& d) {
    d.field("slowed_share", &grenade_mine::slowed_share).field("lifetime", &grenade_mine::lifetime);
    d.operation("Fizzle", &grenade_mine::Fizzle);
}

void grenade_mine::on_trigger_enter(Collider& other) {
    // The collider may belong to a part below the car, so the search climbs to the object with the
    // CarStatus.
    GameObject* car = &other.object();
    while (car && !car->get_component<CarStatus>()) car = car->parent();
    const auto* status = car ? car->get_component<CarStatus>() : nullptr;
    if (!status || !status->_is_AI_Car) return;
    show_hit(object().position() + Vec3(0.f, 1.f, 0.f));
    slow_down(*car, slowed_share);
    engine().destroy(&object());
}

void grenade_mine::Fizzle() { engine().destroy(&object()); }

}  // namespace velkaro
