// What a player sees of speed on the player's car: a flame from the exhaust
// and a wider view while the nitro burns, skid marks laid on the road and
// tyre smoke while the tail slides. Marks and puffs come from fixed pools,
// the oldest reused, so a long drift costs no more than a short one.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/game_object.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class car_effects final : public Component {
public:
    float boost_field_of_view = 12.f;  // degrees added to the view at full boost
    float view_ease = 4.f;             // how fast the view widens and narrows, per second
    float slide_threshold = 0.35f;     // the car's skid (0..1) from which it marks the road
    float mark_every = 0.06f;          // seconds between two marks of a wheel
    int marks_kept = 160;
    int puffs_kept = 24;

    void on_start() override;
    void on_update() override;
    void on_disable() override;

    // Whether the car is laying marks now (for tests and pictures).
    bool sliding() const { return sliding_; }
    bool flame_lit() const;

    static void describe(Description<car_effects>& d);

private:
    void build_pools();
    void lay_marks();
    void puff(const Vec3& at);
    void grow_puffs();
    void burn(bool on);
    void widen_view(bool on);
    Vec3 rear_wheel(float side) const;

    std::vector<Ref<GameObject>> marks_, puffs_;
    std::vector<float> puff_age_;
    Ref<GameObject> flame_;
    size_t next_mark_ = 0, next_puff_ = 0;
    float since_mark_ = 0.f;
    float base_field_of_view_ = -1.f;
    bool sliding_ = false;
};

}  // namespace velkaro
