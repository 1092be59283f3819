// The minimap: the camera above the player's car turning with it, markers
// held inside the square, and the fog switched off for the map alone.
#include <gtest/gtest.h>

#include "code_world.hpp"
#include "heard.hpp"
#include "platform/camera.hpp"
#include "platform/render_settings.hpp"
#include "scene/car_status.hpp"
#include "taxi/minimap_cam_script.hpp"
#include "taxi/stay_inside_minimap.hpp"

namespace velkaro::test {
namespace {

class Minimap : public CodeWorld {
protected:
    // Rivals and the player's car carry the same tag, so only the _is_Player_Car flag tells the
    // map's script which one to follow. The heading turns the car about the vertical axis, in
    // degrees.
    GameObject* add_car(const std::string& name, Vec3 at, float heading, bool player) {
        GameObject* car = engine.create_object(name);
        car->set_tag("car");
        car->set_position(at);
        car->set_euler_angles({0, heading, 0});
        car->add_component<CarStatus>()->_is_Player_Car = player;
        return car;
    }
    // Also stores the script in map, so a test must call this before it reads map. The object is
    // returned with its camera and script already on it, which lets a probe be added after them.
    GameObject* add_map_camera() {
        GameObject* cam = engine.create_object("MiniMap_Camera");
        cam->set_tag("MiniMap_Cam");
        cam->add_component<Camera>()->depth = 1;
        map = cam->add_component<Minimap_Cam_Script>();
        return cam;
    }
    // A marker at `height` under an object standing at `at`.
    GameObject* add_marker(Vec3 at, float height, float size) {
        GameObject* target = engine.create_object("Target");
        target->set_position(at);
        GameObject* marker = engine.create_object("Marker", target);
        // Taking x and z from the target starts the marker straight above it; only the height
        // differs.
        marker->set_position({at.x, height, at.z});
        marker->add_component<Stay_Inside_Minimap>()->MinimapSize = size;
        return marker;
    }
    Minimap_Cam_Script* map = nullptr;
};

// The rival is made first, so a search that took the first object tagged as a car would fail here.
// The camera keeps 170 above the car: 12 + 170 = 182 at first, then 0 + 170 = 170 after the move.
TEST_F(Minimap, TheCameraHangsHighAboveThePlayersCarAndTurnsWithIt) {
    add_car("Rival", {-40, 0, 0}, 0, false);
    GameObject* car = add_car("Player", {10, 12, -5}, 30, true);
    GameObject* cam = add_map_camera();
    frames(1);
    EXPECT_EQ(map->player_obj.get(), car);
    const Vec3 at = cam->position();
    EXPECT_NEAR(at.x, 10.f, 1e-4f);
    EXPECT_NEAR(at.y, 182.f, 1e-4f);
    EXPECT_NEAR(at.z, -5.f, 1e-4f);
    // Straight down, with the car's nose at the top of the map.
    EXPECT_NEAR(glm::dot(cam->forward(), Vec3(0, -1, 0)), 1.f, 1e-4f);
    // Looking straight down, the camera's up vector lies flat, so it can be compared directly with
    // the car's forward vector.
    EXPECT_NEAR(glm::dot(cam->up(), car->forward()), 1.f, 1e-4f);

    car->set_position({-30, 0, 70});
    car->set_euler_angles({0, 200, 0});
    frames(1);
    EXPECT_NEAR(cam->position().x, -30.f, 1e-4f);
    EXPECT_NEAR(cam->position().y, 170.f, 1e-4f);
    EXPECT_NEAR(glm::dot(cam->up(), car->forward()), 1.f, 1e-4f);
}

// The end of a career race destroys the player's car and makes a new one in the city.
TEST_F(Minimap, TheCameraTakesUpTheNewPlayersCarOnceItsCarIsGone) {
    GameObject* car = add_car("Player", {10, 0, 10}, 0, true);
    GameObject* cam = add_map_camera();
    frames(1);
    engine.destroy(car);
    frames(1);
    EXPECT_NEAR(cam->position().x, 10.f, 1e-4f);  // nothing to follow meanwhile
    // The rival again comes before the new player's car, so the camera must pass over it a second
    // time.
    add_car("Rival", {-50, 0, -50}, 0, false);
    GameObject* fresh = add_car("New_Player", {300, 4, 300}, 90, true);
    frames(2);
    EXPECT_EQ(map->player_obj.get(), fresh);
    EXPECT_NEAR(cam->position().x, 300.f, 1e-4f);
    // The new car stands at height 4, and 4 + 170 = 174.
    EXPECT_NEAR(cam->position().y, 174.f, 1e-4f);
    EXPECT_NEAR(cam->position().z, 300.f, 1e-4f);
}

// A rival alone must not attract the camera. The position is compared exactly, since nothing may
// write to it.
TEST_F(Minimap, WithoutAPlayersCarTheCameraNeverMoves) {
    add_car("Rival", {50, 0, 50}, 0, false);
    GameObject* cam = add_map_camera();
    cam->set_position({1, 2, 3});
    frames(3);
    EXPECT_EQ(cam->position(), Vec3(1, 2, 3));
}

// MinimapSize is half the side of the square: with the car at the origin, 80 allows -80 to 80 on
// each axis. The axes are held separately, so (500, 30) becomes (80, 30) and (-200, -900) lands in
// the corner (-80, -80). The car's heading of 45 shows that the square follows the world's axes,
// not the car's.
TEST_F(Minimap, FarMarkersAreHeldAtTheBorderOfTheSquare) {
    add_car("Player", {0, 0, 0}, 45, true);
    add_map_camera();
    GameObject* east = add_marker({500, 0, 30}, 40, 80);
    GameObject* south_west = add_marker({-200, 0, -900}, 40, 80);
    GameObject* near = add_marker({20, 0, -10}, 40, 80);
    frames(2);
    EXPECT_NEAR(east->position().x, 80.f, 1e-4f);
    EXPECT_NEAR(east->position().z, 30.f, 1e-4f);
    EXPECT_NEAR(east->position().y, 40.f, 1e-4f);
    EXPECT_NEAR(south_west->position().x, -80.f, 1e-4f);
    EXPECT_NEAR(south_west->position().z, -80.f, 1e-4f);
    EXPECT_NEAR(near->position().x, 20.f, 1e-4f);
    EXPECT_NEAR(near->position().z, -10.f, 1e-4f);
}

TEST_F(Minimap, MarkersFollowTheirObjectAsTheCarDrivesOn) {
    GameObject* car = add_car("Player", {0, 0, 0}, 0, true);
    add_map_camera();
    GameObject* east = add_marker({500, 0, 30}, 40, 80);
    frames(2);
    // The object is now 50 from the car, inside the 80 allowed, so the marker must return to 500.
    // Holding the marker from its last place, 80, would leave it at 450 - 80 = 370 instead; the
    // limit has to start from the object's own position.
    car->set_position({450, 0, 0});
    frames(2);
    EXPECT_NEAR(east->position().x, 500.f, 1e-4f);
    EXPECT_NEAR(east->position().z, 30.f, 1e-4f);
    EXPECT_NEAR(east->position().y, 40.f, 1e-4f);
}

// The map turns with the car; a marker's picture turns with the map and so reads upright.
TEST_F(Minimap, AMarkersPictureTurnsWithTheMap) {
    GameObject* car = add_car("Player", {0, 0, 0}, 0, true);
    add_map_camera();
    GameObject* marker = add_marker({30, 0, 20}, 40, 80);
    for (float heading : {0.f, 75.f, 200.f, 310.f}) {
        car->set_euler_angles({0, heading, 0});
        frames(2);
        // Names the heading in the output when a check inside the loop fails.
        SCOPED_TRACE(heading);
        EXPECT_NEAR(glm::dot(marker->forward(), car->forward()), 1.f, 1e-3f) << "the picture's top is the map's top";
        EXPECT_NEAR(glm::dot(marker->up(), Vec3(0, 1, 0)), 1.f, 1e-4f) << "it lies flat under the camera";
    }
}

struct FogCase {
    bool scene_fog;
};

// Adds the parameter to the minimap fixture, so the fog test can use the same helpers for cars and
// cameras.
class MinimapFog : public Minimap, public ::testing::WithParamInterface<FogCase> {};

TEST_P(MinimapFog, TheMainViewKeepsTheScenesFogAndTheMapHasNone) {
    const bool scene_fog = GetParam().scene_fog;
    render_settings().fog = scene_fog;
    add_car("Player", {0, 0, 0}, 0, true);
    GameObject* main_camera = engine.create_object("Main_Camera");
    main_camera->add_component<Camera>()->depth = 0;
    auto* main_view = main_camera->add_component<FogProbe>();
    auto* map_view = add_map_camera()->add_component<FogProbe>();
    frames(2);
    EXPECT_EQ(map->doWeHaveFogInScene, scene_fog);
    // Each probe notes one value per frame, hence two entries. The main view's second entry shows
    // that the map's switch-off did not leak into the next frame.
    EXPECT_EQ(main_view->fog_when_drawn, (std::vector<bool>{scene_fog, scene_fog}));
    EXPECT_EQ(map_view->fog_when_drawn, (std::vector<bool>{false, false}));
    EXPECT_EQ(render_settings().fog, scene_fog);
}

// The case without fog catches a map script that always switches fog on afterwards instead of
// putting back what it found.
INSTANTIATE_TEST_SUITE_P(SceneWithAndWithoutFog, MinimapFog, ::testing::Values(FogCase{true}, FogCase{false}));

}  // namespace
}  // namespace velkaro::test
