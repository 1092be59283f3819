// What a wheel keeps of the static world around its car is good until the
// world's statics revision moves: each change that may alter what lies
// there moves it, and running the world on does not.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "world_builders.hpp"

namespace velkaro {
namespace {

using test::body_of_shape;
using test::box_shape;
using test::dynamic_box;
using test::ground_box;

// One row of the table. `apply` makes a single change to a world that holds a static ground and a
// dynamic box, and the two ids let it choose which one to touch. `label` becomes part of the
// test's name, so it has to be unique and keep to letters, digits and underscores.
struct Change {
    std::string label;
    bool moves_revision;
    std::function<void(PhysicsWorld&, BodyId ground, BodyId box)> apply;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.label; }

class StaticsRevision : public testing::TestWithParam<Change> {};

TEST_P(StaticsRevision, MovesExactlyWhenTheStaticWorldMayChange) {
    PhysicsWorld world;
    const BodyId ground = world.add_body(ground_box(1));
    const BodyId box = world.add_body(dynamic_box({0, 2, 0}, 2));
    // Read only after both bodies are in: adding the ground is itself a static change, and the
    // comparison must see nothing but what `apply` does.
    const uint64_t before = world.statics_revision();
    GetParam().apply(world, ground, box);
    // Only inequality is checked, so a change may move the revision by more than one.
    EXPECT_EQ(world.statics_revision() != before, GetParam().moves_revision);
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsWorld, StaticsRevision,
    testing::Values(
        Change{"a_static_added", true,
               [](PhysicsWorld& w, BodyId, BodyId) {
                   // No mass is passed, and the default of 0 makes this body static.
                   w.add_body(body_of_shape(box_shape({1, 1, 1}), {5, 0, 0}, 3));
               }},
        Change{"a_static_removed", true, [](PhysicsWorld& w, BodyId ground, BodyId) { w.remove_body(ground); }},
        Change{"a_static_switched_off", true,
               [](PhysicsWorld& w, BodyId ground, BodyId) { w.set_enabled(ground, false); }},
        Change{"a_static_moved", true,
               [](PhysicsWorld& w, BodyId ground, BodyId) {
                   // The slab's centre goes from -0.5 to 1, which lifts its top face from 0 to
                   // 1.5. The quaternion is written w first, so this is no rotation.
                   w.set_transform(ground, {0, 1, 0}, {1, 0, 0, 0});
               }},
        Change{"a_body_made_static", true, [](PhysicsWorld& w, BodyId, BodyId box) { w.set_mass(box, 0); }},
        Change{"a_layer_rule", true, [](PhysicsWorld& w, BodyId, BodyId) { w.set_layer_collision(0, 0, false); }},
        Change{"steps", false,
               [](PhysicsWorld& w, BodyId, BodyId) {
                   for (int i = 0; i < 20; ++i) w.step(test::physics_step);
               }},
        Change{"a_moving_body_placed", false,
               [](PhysicsWorld& w, BodyId, BodyId box) {
                   // The same call as in `a_static_moved`, but on the dynamic box: the kind of
                   // body decides, not the function used.
                   w.set_transform(box, {3, 2, 0}, {1, 0, 0, 0});
               }},
        Change{"a_moving_body_pushed", false,
               [](PhysicsWorld& w, BodyId, BodyId box) {
                   w.set_linear_velocity(box, {1, 0, 0});
               }}),
    [](const testing::TestParamInfo<Change>& change) { return change.param.label; });

}  // namespace
}  // namespace velkaro
