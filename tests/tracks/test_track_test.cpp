// The generated circuit: it loads as a scene and as a template, and its
// parts stand where racing needs them.
#include <gtest/gtest.h>

#include <string>

#include "platform/cars/ai_driver_component.hpp"
#include "platform/cars/chase_camera.hpp"
#include "platform/cars/dashboard.hpp"
#include "platform/cars/touch_controls.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/input.hpp"
#include "platform/mesh_renderer.hpp"
#include "platform/ui.hpp"
#include "test_track_fixture.hpp"

namespace velkaro {
namespace {

using TrackLayout = test::TestTrack;

// Mesh and collider are compared point for point as well as by width, so the surface the player
// sees and the one the tyres meet cannot drift apart.
TEST_F(TrackLayout, RoadIsDrawnAndSolidAlongTheSameLoop) {
    GameObject* road = find("Test Track/Road");
    ASSERT_NE(road, nullptr);
    auto* drawn = road->get_component<MeshRenderer>();
    auto* solid = road->get_component<MeshCollider>();
    ASSERT_TRUE(drawn && solid);
    EXPECT_EQ(drawn->mesh, "road");
    EXPECT_EQ(drawn->points, solid->points);
    EXPECT_EQ(drawn->width, road_width);
    EXPECT_EQ(solid->width, road_width);
    // This has to stop the test on failure, because front() and back() just below are undefined on
    // an empty list.
    ASSERT_GT(drawn->points.size(), 100u);
    EXPECT_EQ(drawn->points.front(), drawn->points.back()) << "a closed loop";
    for (const Vec3& p : drawn->points) EXPECT_LT(place_of(p).offset, 0.5f);

    GameObject* ground = find("Test Track/Ground");
    ASSERT_NE(ground, nullptr);
    // Six indices are two triangles, so the ground's collider is one flat quad.
    EXPECT_EQ(ground->get_component<MeshCollider>()->indices.size(), 6u);
    EXPECT_EQ(ground->get_component<MeshRenderer>()->mesh, "plane");
    EXPECT_LT(ground->position().y, 0.f) << "just under the road";
}

TEST_F(TrackLayout, PathPointsAreEightToTenMetresApart) {
    // The last pass asks for point(size()) and relies on the path wrapping that index to its first
    // point, so the step that closes the loop is measured like the others.
    for (int i = 0; i < path->size(); ++i) {
        const Vec3 a = path->point(i), b = path->point(i + 1);
        // Height is left out: the spacing is measured in the ground plane, from x and z alone.
        const float step = glm::length(Vec2(b.x - a.x, b.z - a.z));
        EXPECT_GE(step, 8.f) << "after point " << i;
        EXPECT_LE(step, 10.f) << "after point " << i;
    }
}

TEST_F(TrackLayout, WaypointsSpanTheRoadInOrderFacingTheWayOfTravel) {
    GameObject* container = find("Test Track/WayPoints");
    ASSERT_NE(container, nullptr);
    ASSERT_GE(container->children().size(), 10u);
    // Starting below zero lets a first waypoint at distance 0 pass the strict comparison at the
    // end of the loop.
    float last_along = -1;
    for (size_t i = 0; i < container->children().size(); ++i) {
        GameObject* w = container->child(i);
        SCOPED_TRACE(w->name());
        EXPECT_EQ(w->name(), "WayPoint " + std::to_string(i));
        auto* box = w->get_component<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->is_trigger);
        // The box is at least as wide as the road, so a car cannot slip past a waypoint while
        // staying on the tarmac.
        EXPECT_GE(box->size.x, road_width);
        const auto place = place_of(w->position());
        EXPECT_LT(place.offset, 1.f);
        // The dot product of two unit vectors is the cosine of the angle between them, so 0.98
        // allows about 11 degrees between the waypoint and the path's direction there.
        EXPECT_GT(glm::dot(w->forward(), path->direction_at(place.along)), 0.98f);
        // Strict growth also means the numbering may not run across the point where distance along
        // the loop starts again from zero: a waypoint placed after that point would come out
        // smaller than the one before it.
        EXPECT_GT(place.along, last_along) << "numbered in the order of travel";
        last_along = place.along;
    }
}

TEST_F(TrackLayout, GridFacesAlongTheTrackBehindTheFinish) {
    GameObject* finish = find("Test Track/Finish");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->tag(), "win");
    EXPECT_TRUE(finish->get_component<BoxCollider>()->is_trigger);
    // The finish is turned into a distance along the path, so the gap to each slot is measured
    // round the track and not straight through the air.
    const float line = place_of(finish->position()).along;
    for (int i = 0; i < 4; ++i) {
        GameObject* slot = find(("Test Track/Start Grid/Grid " + std::to_string(i)).c_str());
        ASSERT_NE(slot, nullptr) << i;
        const auto place = place_of(slot->position());
        // Half the width less 2 keeps a slot's centre at least two metres inside the edge of the
        // road.
        EXPECT_LT(place.offset, road_width / 2 - 2) << i;
        EXPECT_GT(glm::dot(slot->forward(), path->direction_at(place.along)), 0.98f) << i;
        // Distances restart at zero each lap, so a plain difference fails when the line lies just
        // past the restart. On a 1000 m loop, a line at 3 and a slot at 990 give -987, which wraps
        // to 13 m behind. A slot ahead of the line comes out negative or close to a whole lap, and
        // so breaks one of the two bounds below.
        const float behind = path->wrap_distance(line - place.along);
        EXPECT_GT(behind, 5.f) << i;
        EXPECT_LT(behind, 60.f) << i;
    }
}

TEST_F(TrackLayout, NitroPointsAndBarriersLineTheRoad) {
    const auto nitro = engine.find_all_with_tag("Nos_Obj");
    ASSERT_GE(nitro.size(), 1u);
    for (GameObject* n : nitro) {
        EXPECT_TRUE(n->get_component<BoxCollider>()->is_trigger);
        EXPECT_LT(place_of(n->position()).offset, road_width / 2);
    }
    GameObject* barriers = find("Test Track/Barriers");
    ASSERT_NE(barriers, nullptr);
    ASSERT_GT(barriers->children().size(), 100u);
    for (auto& b : barriers->children()) {
        auto* box = b->get_component<BoxCollider>();
        ASSERT_TRUE(box && !box->is_trigger) << b->name();
        EXPECT_NE(b->get_component<MeshRenderer>(), nullptr);
        const float off = place_of(b->position()).offset;
        // The two bounds leave a band four metres wide beyond the edge of the road: a barrier may
        // neither stand in the way nor so far out that it no longer marks the edge.
        EXPECT_GT(off, road_width / 2) << b->name() << " stands off the road";
        EXPECT_LT(off, road_width / 2 + 4) << b->name();
    }
}

TEST_F(TrackLayout, SceneRacesFourCarsWithThePlayersControls) {
    const auto cars = engine.find_all_with_tag("car");
    ASSERT_EQ(cars.size(), 4u);
    GameObject* player = find("Player Car");
    ASSERT_NE(player, nullptr);
    for (GameObject* c : cars) {
        SCOPED_TRACE(c->name());
        EXPECT_NE(c->get_component<Rigidbody>(), nullptr);
        EXPECT_NE(c->get_component<VehicleController>(), nullptr);
        auto* ai = c->get_component<AiDriverComponent>();
        ASSERT_NE(ai, nullptr);
        // The player's car carries an AI driver like the rest, so all of them must load switched
        // off; an enabled one could work the same controls as the player.
        EXPECT_FALSE(ai->enabled());
    }
    auto* controls = engine.find_with_tag("touch_controls")->get_component<TouchControls>();
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->player_car(), player);
    EXPECT_EQ(controls->scheme_groups.size(), 4u);
    EXPECT_NE(controls->object().get_component_in_parent<Canvas>(), nullptr);
    auto* dashboard = engine.find_object_of_type<Dashboard>();
    ASSERT_NE(dashboard, nullptr);
    EXPECT_NE(dashboard->object().get_component_in_parent<Canvas>(), nullptr);
    EXPECT_TRUE(dashboard->Speed_Bar && dashboard->speed_text);
    auto* camera = engine.find_with_tag("vehicle_camera")->get_component<ChaseCamera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->target.get(), player);

    // The player drives off the grid with the keyboard.
    engine.tick(0.02f);
    // The dashboard's links are read after one tick, since the scene's components may need a first
    // update before they have found the player.
    EXPECT_EQ(dashboard->player_obj.get(), player);
    EXPECT_GT(dashboard->total_Speed, 0.f);
    const Vec3 start = player->position();
    // This replaces the whole set of held keys, and the key stays down through the loop below: 150
    // ticks of 0.02 s are three seconds of driving.
    engine.input().keys_held = {"up"};
    for (int i = 0; i < 150; ++i) engine.tick(0.02f);
    EXPECT_GT(glm::distance(player->position(), start), 10.f);
    // The text shows the size of the speed in whole km/h without a sign, so both 12.6 and -12.6
    // would read "13".
    EXPECT_EQ(dashboard->speed_text->text,
              std::to_string(std::lround(std::abs(player->get_component<VehicleController>()->speed_kmh()))));
}

TEST_F(TrackLayout, TheTrackTemplateCopiesIntoAScene) {
    const TemplateRef track = engine.assets().template_named("track_test");
    ASSERT_NE(track, nullptr);
    // The copy stands 500 m along z from the origin with no rotation, as glm's quaternion takes w
    // first and (1, 0, 0, 0) is the identity.
    GameObject* copy = engine.scenes().instantiate(track, {0, 0, 500}, Quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    GameObject* original = find("Test Track");
    // The counts must agree before the loop walks both lists by the same index, or it could run
    // past the end of the original's children.
    ASSERT_EQ(copy->children().size(), original->children().size());
    for (size_t i = 0; i < copy->children().size(); ++i) EXPECT_EQ(copy->child(i)->name(), original->child(i)->name());
    EXPECT_NE(copy->find_child("AI Path"), nullptr);
    // The tag is checked apart from the name, because code that looks the path up by tag would not
    // find it in a copy that kept names alone.
    EXPECT_EQ(copy->find_child("AI Path")->tag(), "ai_path");
}

}  // namespace
}  // namespace velkaro
