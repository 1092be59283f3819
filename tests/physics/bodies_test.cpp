/*
 * Checks how PhysicsWorld makes bodies fall, rest, roll, push, sleep and jump, and how it turns
 * bad input away. Each test builds its own world, fills it mostly from the shared builders, steps
 * it and compares the resulting state, exactly where nothing may move and within a tolerance where
 * Bullet has solved contacts. Tables run the same checks over many shapes, spoiled descriptions
 * and unknown ids. The log is shared between tests, so a test that counts lines first empties it
 * with take_log_lines.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/log.hpp"
#include "world_builders.hpp"

namespace velkaro {
namespace {

using test::body_of_shape;
using test::box_shape;
using test::dynamic_box;
using test::ground_box;
using test::run_steps;
using test::sphere_shape;

TEST(PhysicsBodies, BoxFallsUnderGravityAndRestsOnGround) {
    PhysicsWorld world;
    world.add_body(ground_box(1));
    const BodyId box = world.add_body(dynamic_box({0, 5, 0}, 2));

    run_steps(world, 25);  // half a second of free fall
    // The formula gives a fall of 1.226 m. Bullet updates velocity before position, so 25 steps of
    // 0.02 s fall about 1.275 m; the tolerance of 0.08 covers the difference.
    EXPECT_NEAR(world.position(box).y, 5.0f - 0.5f * 9.81f * 0.25f, 0.08f);
    EXPECT_NEAR(world.linear_velocity(box).y, -9.81f * 0.5f, 0.05f);

    // Three more seconds are enough to land and settle; the box's centre then lies half its height
    // above the ground.
    run_steps(world, 150);
    EXPECT_NEAR(world.position(box).y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(world.linear_velocity(box)), 0.0f, 0.01f);
    EXPECT_NEAR(world.position(box).x, 0.0f, 1e-3f);
}

// One row of the resting test. The height belongs to the body's origin, not to its lowest point,
// so it can be negative when the shapes sit above the origin.
struct RestingShape {
    const char* name;
    std::vector<ShapeDesc> shapes;
    float resting_height;  // of the body's origin on a ground whose top is at 0
};

// Works on its own copy, so a builder's result can be moved inline in a table.
ShapeDesc placed(ShapeDesc shape, glm::vec3 offset) {
    shape.offset = offset;
    return shape;
}

// The values pass through unchecked, which lets the refusal table ask for a zero radius or a
// negative height.
ShapeDesc capsule_shape(float radius, float height) {
    ShapeDesc shape;
    shape.kind = ShapeDesc::Kind::Capsule;
    shape.radius = radius;
    shape.height = height;
    return shape;
}

// A closed unit cube as triangles, the way a car's collision mesh comes in.
ShapeDesc cube_mesh_shape() {
    ShapeDesc shape;
    shape.kind = ShapeDesc::Kind::Mesh;
    // The three low bits of i choose the sides in x, y and z: i = 5 is binary 101 and gives (0.5,
    // -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        shape.vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    // Two triangles for each of the six faces, 36 indices in all. The first six cover the face at
    // z = -0.5, whose corners are 0 to 3.
    shape.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                     2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    return shape;
}

TEST(PhysicsBodies, EveryShapeKindRestsOnItsLowestPoint) {
    // Each height follows from the lowest point. The raised box spans 0.5 to 1.5 above its origin,
    // so the origin settles at -0.5. The capsule's full height of 2 includes its caps, giving 1.0
    // and not 1.3. The cube mesh adds Bullet's 0.04 margin to its half height of 0.5.
    const RestingShape cases[] = {
        {"box", {box_shape({0.5f, 0.25f, 1.0f})}, 0.25f},
        {"sphere", {sphere_shape(0.4f)}, 0.4f},
        {"capsule standing, height counts its caps", {capsule_shape(0.3f, 2.0f)}, 1.0f},
        {"box raised off the origin", {placed(box_shape({0.5f, 0.5f, 0.5f}), {0, 1, 0})}, -0.5f},
        {"two boxes side by side",
         {placed(box_shape({0.5f, 0.5f, 0.5f}), {-1, 0, 0}), placed(box_shape({0.5f, 0.5f, 0.5f}), {1, 0, 0})},
         0.5f},
        // A mesh on a moving body collides as its hull, with Bullet's small collision margin.
        {"mesh on a dynamic body", {cube_mesh_shape()}, 0.54f},
    };
    for (const RestingShape& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        world.add_body(ground_box(1));
        BodyDesc desc;
        desc.shapes = c.shapes;
        desc.mass = 10.0f;
        // Starting one metre too high makes the body fall into place, so a body that never moves
        // cannot pass.
        desc.position = {0, c.resting_height + 1.0f, 0};
        const BodyId body = world.add_body(desc);
        ASSERT_NE(body, no_body);
        run_steps(world, 200);
        // The tolerance is smaller than the 0.04 margin, so the mesh case would notice if the
        // margin went away.
        EXPECT_NEAR(world.position(body).y, c.resting_height, 0.03f);
        EXPECT_NEAR(glm::length(world.linear_velocity(body)), 0.0f, 0.02f);
    }
}

TEST(PhysicsBodies, SphereRollsDownATriangleMeshSlope) {
    PhysicsWorld world;
    ShapeDesc slope;
    slope.kind = ShapeDesc::Kind::Mesh;
    // Falls 1 m for every 5 m forward.
    slope.vertices = {{-10, 2, -10}, {10, 2, -10}, {10, -2, 10}, {-10, -2, 10}};
    // Both triangles are wound so that their normals point up, towards the ball.
    slope.indices = {0, 2, 1, 0, 3, 2};
    world.add_body(body_of_shape(slope, {0, 0, 0}, 1));
    // At z = 0 the slope's surface is at y = 0, and a touching ball has its centre at about 0.51,
    // so this one starts 0.04 m clear of it.
    BodyDesc ball = body_of_shape(sphere_shape(0.5f), {0, 0.55f, 0}, 2, 1.0f);
    // Without friction the ball would slide without turning, and the rolling check at the end
    // would fail.
    ball.friction = 1.0f;
    const BodyId sphere = world.add_body(ball);

    run_steps(world, 100);
    const glm::vec3 velocity = world.linear_velocity(sphere);
    EXPECT_GT(world.position(sphere).z, 1.0f);
    EXPECT_GT(velocity.z, 1.0f);
    // The slope tilts only along z, so nothing should push the ball sideways.
    EXPECT_NEAR(velocity.x, 0.0f, 1e-3f);
    // Still on the slope's surface, one radius above it along its normal.
    const float surface_y = -world.position(sphere).z / 5.0f;
    // The height is measured straight up, not along the normal, so the radius is stretched by the
    // square root of 1 + (1/5)²: 0.5 becomes about 0.51.
    EXPECT_NEAR(world.position(sphere).y, surface_y + 0.5f * std::sqrt(1.0f + 0.04f), 0.03f);
    // Rolling, not sliding: the contact point stands still.
    EXPECT_NEAR(world.angular_velocity(sphere).x * 0.5f, glm::length(velocity), 0.1f);
}

TEST(PhysicsBodies, KinematicBodyFollowsSetTransformAndPushesADynamicBox) {
    PhysicsWorld world;
    world.add_body(ground_box(1));
    const BodyId box = world.add_body(dynamic_box({0, 0.5f, 0}, 2));
    BodyDesc pusher_desc = body_of_shape(box_shape({0.5f, 0.5f, 0.5f}), {-1.5f, 0.5f, 0}, 3, 100.0f);
    pusher_desc.kinematic = true;
    const BodyId pusher = world.add_body(pusher_desc);
    // The pusher then has to wake the box as well as move it.
    run_steps(world, 250);  // long enough for Bullet to put still bodies to sleep

    float x = -1.5f;
    for (int i = 0; i < 60; ++i) {
        x += 0.05f;
        world.set_transform(pusher, {x, 0.5f, 0}, glm::quat(1, 0, 0, 0));
        world.step(test::physics_step);
        EXPECT_FLOAT_EQ(world.position(pusher).x, x);
        // The velocity comes from the movement: 0.05 m in a step of 0.02 s is 2.5 m/s. Contacts
        // need it to push the box along.
        EXPECT_NEAR(world.linear_velocity(pusher).x, 2.5f, 1e-3f);
    }
    EXPECT_FLOAT_EQ(world.position(pusher).y, 0.5f);
    // The pusher ends at x = 1.5. Two touching unit boxes have their centres 1 m apart, so 0.9
    // allows for a slight overlap.
    EXPECT_GT(world.position(box).x, x + 0.9f);  // ahead of the pusher, not inside it
}

// A car parked while its object was inactive appears there; it does not sweep
// across the level knocking things over.
TEST(PhysicsBodies, KinematicBodyMovedWhileDisabledArrivesWithoutPushing) {
    PhysicsWorld world;
    world.add_body(ground_box(1));
    // The car will arrive at x = 0 with its side at 0.5, which leaves a gap of 0.01 m to this box.
    const BodyId box = world.add_body(dynamic_box({1.01f, 0.5f, 0}, 2));
    BodyDesc car_desc = dynamic_box({-10, 0.5f, 0}, 3);
    car_desc.kinematic = true;
    const BodyId car = world.add_body(car_desc);
    run_steps(world, 10);

    // The order matters: the move has to happen while the body is disabled. Taken as ordinary
    // movement, 10 m in one step of 0.02 s would be 500 m/s.
    world.set_enabled(car, false);
    world.set_transform(car, {0, 0.5f, 0}, glm::quat(1, 0, 0, 0));
    world.set_enabled(car, true);
    world.step(test::physics_step);
    EXPECT_EQ(world.linear_velocity(car), glm::vec3(0));
    run_steps(world, 10);
    // Even a light push would carry the box past this tolerance.
    EXPECT_NEAR(world.position(box).x, 1.01f, 0.02f);
}

TEST(PhysicsBodies, KinematicBodyIgnoresGravityAndContacts) {
    PhysicsWorld world;
    BodyDesc desc = dynamic_box({0, 3, 0}, 1);
    desc.kinematic = true;
    const BodyId body = world.add_body(desc);
    world.add_body(dynamic_box({0, 5, 0}, 2));  // lands on it
    run_steps(world, 100);
    // An exact comparison, because only set_transform may move a kinematic body; neither gravity
    // nor the box landing on it counts.
    EXPECT_EQ(world.position(body), glm::vec3(0, 3, 0));
    EXPECT_TRUE(world.is_kinematic(body));
}

TEST(PhysicsBodies, TeleportKeepsVelocityUnlessStopped) {
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped" : "kept");
        PhysicsWorld world;
        const BodyId box = world.add_body(dynamic_box({0, 10, 0}, 1));
        world.set_linear_velocity(box, {3, 0, 4});
        world.set_angular_velocity(box, {0, 2, 0});
        // For a dynamic body this is a jump: the distance covered never turns into velocity, and
        // the last argument decides whether the earlier motion survives.
        world.set_transform(box, {20, 10, 20}, glm::angleAxis(1.0f, glm::vec3(0, 1, 0)), stop);
        EXPECT_EQ(world.position(box), glm::vec3(20, 10, 20));
        EXPECT_NEAR(glm::angle(world.rotation(box)), 1.0f, 1e-5f);
        EXPECT_EQ(world.linear_velocity(box), stop ? glm::vec3(0) : glm::vec3(3, 0, 4));
        world.step(test::physics_step);
        // At 3 m/s one step of 0.02 s adds 0.06 m. Only x is compared, since gravity already acts
        // on y.
        EXPECT_NEAR(world.position(box).x, stop ? 20.0f : 20.06f, 1e-4f);
    }
}

// The game freezes a car for a passenger by making it kinematic, and drops a
// car's motion on the grid by making it kinematic and at once dynamic again.
TEST(PhysicsBodies, KinematicRoundTripDropsMotionAndLetsPhysicsMoveItAgain) {
    PhysicsWorld world;
    world.add_body(ground_box(1));
    const BodyId car = world.add_body(dynamic_box({0, 0.5f, 0}, 2));
    world.set_linear_velocity(car, {0, 0, 20});
    world.set_angular_velocity(car, {0, 1, 0});

    // No step runs between the two calls, so the switch itself has to drop the motion.
    world.set_kinematic(car, true);
    world.set_kinematic(car, false);
    EXPECT_FALSE(world.is_kinematic(car));
    EXPECT_EQ(world.linear_velocity(car), glm::vec3(0));
    EXPECT_EQ(world.angular_velocity(car), glm::vec3(0));

    // Lifted off the ground, the car has room to show that gravity acts on it again.
    world.set_transform(car, {0, 3, 0}, glm::quat(1, 0, 0, 0));
    run_steps(world, 10);
    EXPECT_LT(world.position(car).y, 3.0f);  // falls again
}

TEST(PhysicsBodies, MassDecidesBetweenStaticAndDynamic) {
    PhysicsWorld world;
    // No mass is passed here, and the crate behaves as static: it hangs at exactly 10.
    const BodyId crate = world.add_body(body_of_shape(box_shape({0.5f, 0.5f, 0.5f}), {0, 10, 0}, 1));
    run_steps(world, 20);
    EXPECT_EQ(world.position(crate).y, 10.0f);

    // The same body turns dynamic in place and keeps its id. In 20 steps, or 0.4 s, it falls about
    // 0.8 m, well past the 9.5 checked below.
    world.set_mass(crate, 2.0f);
    EXPECT_EQ(world.mass(crate), 2.0f);
    run_steps(world, 20);
    const float fallen_to = world.position(crate).y;
    EXPECT_LT(fallen_to, 9.5f);

    // Back at zero mass the crate stops in mid-air and loses the speed it had gained.
    world.set_mass(crate, 0.0f);
    run_steps(world, 20);
    EXPECT_EQ(world.position(crate).y, fallen_to);
    EXPECT_EQ(world.linear_velocity(crate), glm::vec3(0));
}

// Bullet does not simulate a sleeping body until something wakes it, so a box whose ground
// vanished would hang in the air unless the world woke it. The three ways of losing the ground are
// each tried.
TEST(PhysicsBodies, SleepingBoxFallsWhenItsGroundGoes) {
    enum class Gone { Removed, Disabled, Moved };
    for (Gone gone : {Gone::Removed, Gone::Disabled, Gone::Moved}) {
        SCOPED_TRACE("ground " + std::to_string(static_cast<int>(gone)));
        PhysicsWorld world;
        const BodyId ground = world.add_body(ground_box(1));
        const BodyId box = world.add_body(dynamic_box({0, 0.5f, 0}, 2));
        run_steps(world, 250);
        // Were the box still awake, it would fall anyway and the test would prove nothing.
        ASSERT_FALSE(world.bullet_body(box)->isActive());
        switch (gone) {
            case Gone::Removed: world.remove_body(ground); break;
            case Gone::Disabled: world.set_enabled(ground, false); break;
            case Gone::Moved: world.set_transform(ground, {200, -0.5f, 0}, glm::quat(1, 0, 0, 0)); break;
        }
        run_steps(world, 25);
        // Half a second of falling takes the box from 0.5 to about -0.7, lower than any resting
        // place on the old ground.
        EXPECT_LT(world.position(box).y, -0.5f);
    }
}

TEST(PhysicsBodies, StaticTriangleMeshRefusesToMove) {
    PhysicsWorld world;
    // Empties the log, so the single line expected below covers adding the mesh, setting its mass
    // and stepping: only the refused mass may speak.
    take_log_lines();
    const BodyId road = world.add_body(body_of_shape(test::flat_mesh_shape(10), {0, 0, 0}, 1));
    world.set_mass(road, 5.0f);
    world.step(test::physics_step);
    EXPECT_EQ(world.mass(road), 0.0f);
    EXPECT_EQ(world.position(road), glm::vec3(0));
    const auto lines = take_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("triangle mesh"), std::string::npos) << lines[0];
}

TEST(PhysicsBodies, SameInputsGiveTheSameResults) {
    auto simulate = [] {
        PhysicsWorld world;
        world.add_body(body_of_shape(test::flat_mesh_shape(20), {0, 0, 0}, 1));
        std::vector<BodyId> boxes;
        // The boxes start 1.1 m apart in height, each shifted and spinning a little more than the
        // last, so they tumble onto one another and exercise many contacts.
        for (int i = 0; i < 10; ++i) {
            const float f = static_cast<float>(i);
            boxes.push_back(world.add_body(dynamic_box({0.3f * f, 1.0f + 1.1f * f, 0.2f * f}, 10 + i)));
            world.set_angular_velocity(boxes.back(), {0.5f * f, 1, 0});
        }
        run_steps(world, 300);
        std::vector<glm::vec3> positions;
        for (BodyId box : boxes) positions.push_back(world.position(box));
        return positions;
    };
    // Compared without tolerance: two fresh worlds must agree to the last bit, so any dependence
    // on addresses or leftover state would show.
    EXPECT_EQ(simulate(), simulate());
}

// Each case starts from a valid description and spoils one thing, so the refusal can be traced to
// that change.
struct RefusedBody {
    const char* name;
    std::function<void(BodyDesc&)> spoil;
    const char* reason;  // part of the log line
};

TEST(PhysicsBodies, BadDescriptionIsRefusedWithOneLine) {
    // Gives back a function that swaps in a mesh with these indices. The inner lambda holds its
    // own copy, because the parameter is gone by the time the case runs.
    auto mesh = [](std::vector<uint32_t> indices) {
        return [indices](BodyDesc& d) {
            d.shapes = {test::flat_mesh_shape(1)};
            d.shapes[0].indices = indices;
        };
    };
    // Two cases need more than the obvious test: an empty index list has a length divisible by
    // three, and a mass that is not a number compares false with everything, so `mass < 0` alone
    // would let it pass.
    const RefusedBody cases[] = {
        {"no shape", [](BodyDesc& d) { d.shapes.clear(); }, "at least one shape"},
        {"flat box", [](BodyDesc& d) { d.shapes[0].half_extents.y = 0; }, "half extents"},
        {"inside-out box", [](BodyDesc& d) { d.shapes[0].half_extents.x = -1; }, "half extents"},
        {"zero sphere", [](BodyDesc& d) { d.shapes = {sphere_shape(0)}; }, "sphere radius"},
        {"capsule without radius", [](BodyDesc& d) { d.shapes = {capsule_shape(0, 2)}; }, "capsule radius"},
        {"capsule of negative height", [](BodyDesc& d) { d.shapes = {capsule_shape(0.5f, -1)}; }, "capsule height"},
        {"mesh index past the vertices", mesh({0, 1, 4}), "index 4"},
        {"mesh with half a triangle", mesh({0, 1}), "three indices"},
        {"mesh without triangles", mesh({}), "three indices"},
        {"layer past 31", [](BodyDesc& d) { d.layer = 32; }, "layer 32"},
        {"negative layer", [](BodyDesc& d) { d.layer = -1; }, "layer -1"},
        {"negative mass", [](BodyDesc& d) { d.mass = -1; }, "mass"},
        {"mass not a number", [](BodyDesc& d) { d.mass = std::nanf(""); }, "mass"},
    };
    for (const RefusedBody& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        // 77 is the user id, looked for in the log line so that the message tells which body was
        // refused.
        BodyDesc desc = dynamic_box({0, 1, 0}, 77);
        c.spoil(desc);
        take_log_lines();
        EXPECT_EQ(world.add_body(desc), no_body);
        const auto lines = take_log_lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("77"), std::string::npos) << lines[0];
        // The world carries on as if nothing was asked.
        const BodyId box = world.add_body(dynamic_box({0, 1, 0}, 78));
        // A refusal must leave the world usable: a good body is still accepted afterwards, and it
        // falls.
        EXPECT_NE(box, no_body);
        world.step(test::physics_step);
        EXPECT_LT(world.position(box).y, 1.0f);
    }
}

TEST(PhysicsBodies, UnknownBodyIsALogLineAndHarmless) {
    PhysicsWorld world;
    // Removed before the next body is added, so the test also shows that its id is not handed out
    // again to `kept`.
    const BodyId removed = world.add_body(dynamic_box({0, 1, 0}, 1));
    world.remove_body(removed);
    const BodyId kept = world.add_body(dynamic_box({5, 1, 0}, 2));
    // With an unknown id, the changing calls must do nothing and the questions must give a neutral
    // answer: zero, false, null or the identity rotation.
    const std::function<void(BodyId)> operations[] = {
        [&](BodyId b) { world.remove_body(b); },
        [&](BodyId b) { world.set_enabled(b, false); },
        [&](BodyId b) { EXPECT_FALSE(world.is_enabled(b)); },
        [&](BodyId b) {
            world.set_transform(b, {1, 2, 3}, glm::quat(1, 0, 0, 0));
        },
        [&](BodyId b) { EXPECT_EQ(world.position(b), glm::vec3(0)); },
        [&](BodyId b) { EXPECT_EQ(world.rotation(b), glm::quat(1, 0, 0, 0)); },
        [&](BodyId b) { EXPECT_EQ(world.linear_velocity(b), glm::vec3(0)); },
        [&](BodyId b) {
            world.set_linear_velocity(b, {1, 0, 0});
        },
        [&](BodyId b) { EXPECT_EQ(world.angular_velocity(b), glm::vec3(0)); },
        [&](BodyId b) {
            world.set_angular_velocity(b, {1, 0, 0});
        },
        [&](BodyId b) { world.set_kinematic(b, true); },
        [&](BodyId b) { EXPECT_FALSE(world.is_kinematic(b)); },
        [&](BodyId b) { world.set_mass(b, 3); },
        [&](BodyId b) { EXPECT_EQ(world.mass(b), 0.0f); },
        [&](BodyId b) { EXPECT_EQ(world.user_id(b), 0u); },
        [&](BodyId b) { EXPECT_EQ(world.bullet_body(b), nullptr); },
    };
    // Three kinds of unknown id: the value that means no body, one that was valid once, and one
    // this world never gave out.
    for (BodyId unknown : {no_body, removed, BodyId{999}}) {
        for (size_t i = 0; i < std::size(operations); ++i) {
            SCOPED_TRACE("body " + std::to_string(unknown) + ", operation " + std::to_string(i));
            take_log_lines();
            operations[i](unknown);
            const auto lines = take_log_lines();
            // Exactly one line per call: silence would hide the mistake, and more would flood the
            // log.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find("unknown body " + std::to_string(unknown)), std::string::npos) << lines[0];
        }
    }
    EXPECT_FALSE(world.has_body(removed));
    EXPECT_TRUE(world.has_body(kept));
    // The body that stayed keeps its user id and, below, still falls, so none of the calls reached
    // it by mistake.
    EXPECT_EQ(world.user_id(kept), 2u);
    world.step(test::physics_step);
    EXPECT_LT(world.position(kept).y, 1.0f);
}

TEST(PhysicsBodies, PhysicsDoesNotTakeVelocityForBodiesItDoesNotMove) {
    PhysicsWorld world;
    const BodyId wall = world.add_body(ground_box(1));
    BodyDesc lift_desc = dynamic_box({0, 3, 0}, 2);
    lift_desc.kinematic = true;
    const BodyId lift = world.add_body(lift_desc);
    for (BodyId body : {wall, lift}) {
        take_log_lines();
        world.set_linear_velocity(body, {0, 5, 0});
        world.set_angular_velocity(body, {0, 5, 0});
        // One line for each of the two setters.
        EXPECT_EQ(take_log_lines().size(), 2u);
        // Zero right after the call, without a step, so the refused value was not stored for
        // later.
        EXPECT_EQ(world.linear_velocity(body), glm::vec3(0));
    }
}

TEST(PhysicsBodies, StepOfNoTimeOrBadTimeChangesNothing) {
    PhysicsWorld world;
    const BodyId box = world.add_body(dynamic_box({0, 5, 0}, 1));
    // Zero counts as a mistake too and gets its line. The value that is not a number needs its own
    // check, as it is neither above nor below zero.
    for (float dt : {0.0f, -0.02f, std::nanf("")}) {
        take_log_lines();
        world.step(dt);
        EXPECT_EQ(take_log_lines().size(), 1u);
        // The same world is used throughout, so a change made by any of the three steps would
        // still show in the later rounds.
        EXPECT_EQ(world.position(box), glm::vec3(0, 5, 0));
    }
}

}  // namespace
}  // namespace velkaro
