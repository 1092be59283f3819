/*
 * Each frame picks one axis by comparing the setting's text and adds a small turn to the object's
 * local rotation, so the turns build on whatever rotation it already has.
 */
#include "presentation/rotate.hpp"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"

namespace velkaro {

VELKARO_COMPONENT(rotate);

namespace {
void turn(GameObject& o, const Vec3& axis, float degrees) {
    // Multiplied on the right, the turn goes about the object's own axes, even when it is tilted.
    o.set_local_rotation(o.local_rotation() * glm::angleAxis(glm::radians(degrees), axis));
}
}  // namespace

void rotate::on_update() {
    GameObject& o = object();
    const float step = speed * delta_time();
    if (rotate_along == "y") turn(o, {0.f, 1.f, 0.f}, speed);
    else if (rotate_along == "x") turn(o, {1.f, 0.f, 0.f}, step);
    else if (rotate_along == "z") turn(o, {0.f, 0.f, 1.f}, step);
    else if (rotate_along == "-x") turn(o, {1.f, 0.f, 0.f}, -step);
    else if (rotate_along == "-z") turn(o, {0.f, 0.f, 1.f}, -step);
    else log_line("please! check your cordinate for rotating for " + o.name());
}

}  // namespace velkaro
