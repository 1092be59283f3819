// A dropped grenade lying on the road: the first computer car to drive
// over it is slowed in a blast, and the grenade is gone.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"
#include "state/messages.hpp"

namespace velkaro {

class grenade_mine final : public Component {
public:
    float slowed_share = 0.35f;
    float lifetime = 40.f;  // seconds on the road before it fizzles out

    void on_start() override { invoke(messages::fizzle, lifetime); }
    void on_trigger_enter(Collider& other) override;
    void Fizzle();

    static void describe(Description<grenade_mine>& d);
};

}  // namespace velkaro
