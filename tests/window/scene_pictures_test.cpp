// What the player sees in the window: the scene's meshes, the interface
// widgets over them, fog as each camera's hooks leave it, and a camera's
// off-screen picture shown by a raw image.
#include <set>

#include <gtest/gtest.h>

#include "platform/camera.hpp"
#include "platform/mesh_renderer.hpp"
#include "platform/render/image_files.hpp"
#include "platform/scene_manager.hpp"
#include "window_support.hpp"

namespace velkaro::window_test {
namespace {

// Colours are in whole steps from 0 to 255 a channel, as color_near compares them.
const glm::ivec3 black(0, 0, 0);
const glm::ivec3 red(255, 0, 0);
const glm::ivec3 green(0, 255, 0);
const glm::ivec3 road_grey(128, 128, 128);

// Points of the street fixture at 1280 x 720.
constexpr int box_x = 640, box_y = 330;
// Rows count down from the top of the picture, so 690 of 720 is close to the bottom edge, where
// the road is nearest.
constexpr int road_x = 640, road_y = 690;
constexpr int image_x = 128, image_y = 108;

TEST(ScenePictures, ScreenshotOfTheStreetShowsRoadBoxAndInterface) {
    auto engine = fixture_engine();
    TempFolder folder;
    render::WindowedOptions options;
    options.start_scene = "street";
    options.screenshot = folder.path() / "street.png";
    options.screenshot_after = 0.1f;
    // Nothing here sends a quit: with a screenshot asked for, run comes back by itself. Whether
    // there is a display is known only from its status, so the skip has to follow the run.
    const int status = render::WindowedGame::run(*engine, options);
    if (status == render::WindowedGame::no_display) GTEST_SKIP() << "no display; run under xvfb-run";
    ASSERT_EQ(status, render::WindowedGame::played);
    EXPECT_GT(engine->time().frame, 1u) << "the screenshot waits for its time";

    const auto picture = render::read_image_file(options.screenshot);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 1280);
    ASSERT_EQ(picture->height, 720);
    std::set<std::uint32_t> colours;
    // Every eighth pixel both ways gives 160 x 90 = 14400 samples, enough to tell a drawn scene
    // from a blank one without reading the whole picture. Each colour is packed into one number,
    // red highest, so that the set counts different colours.
    for (int y = 0; y < picture->height; y += 8)
        for (int x = 0; x < picture->width; x += 8) {
            const auto p = picture->pixel(x, y);
            colours.insert(std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b);
        }
    EXPECT_GE(colours.size(), 5u) << "the picture is nearly blank";
    EXPECT_TRUE(color_near(*picture, box_x, box_y, red));
    EXPECT_TRUE(color_near(*picture, road_x, road_y, road_grey));
    EXPECT_TRUE(color_near(*picture, image_x, image_y, green));
    EXPECT_TRUE(color_near(*picture, 40, 300, black)) << "beside the road, above the ground";
}

// A camera that clears the whole window over the ones below it leaves
// nothing of theirs to see: they are not drawn. One over part of the window
// leaves them drawn.
TEST(ScenePictures, ACameraPaintingTheWholeWindowSparesTheCamerasBelowIt) {
    auto engine = fixture_engine();
    VELKARO_OPEN_WINDOW(game, *engine);
    play(*game, *engine, "street");
    const long window_pixels = 1280L * 720L;
    // view_pixels adds up the window area of each camera that was drawn, so it shows how many
    // were. One full camera gives 1280 x 720 = 921600.
    ASSERT_EQ(game->renderer().stats().view_pixels, window_pixels) << "the street's own camera";
    ASSERT_TRUE(color_near(shown_picture(*game), box_x, box_y, red));

    // High above everything, it sees only its clear sky.
    GameObject* high = engine->create_object("High Camera");
    high->set_position({0, 10000, 0});
    auto* camera = high->add_component<Camera>();
    // The higher depth puts this camera over the street's own.
    camera->depth = 10;
    game->step(1.f / 60.f);
    EXPECT_EQ(game->renderer().stats().view_pixels, window_pixels) << "the street's camera is not drawn";
    EXPECT_FALSE(color_near(shown_picture(*game), box_x, box_y, red));

    // Half the window's width leaves the other half to the street, so both cameras must be drawn:
    // 921600 + 460800 = 1382400 pixels.
    camera->viewport = {0, 0, 0.5f};
    game->step(1.f / 60.f);
    EXPECT_EQ(game->renderer().stats().view_pixels, window_pixels + window_pixels / 2) << "both are drawn";

    camera->viewport = {0, 0, 1};
    // Clearing only the depth keeps the colours already there, so the camera below is still needed
    // although this one covers the whole window again. Two full views make 1843200 pixels.
    camera->clear_depth_only = true;
    game->step(1.f / 60.f);
    EXPECT_EQ(game->renderer().stats().view_pixels, 2 * window_pixels) << "drawn over the street, not instead";
    EXPECT_TRUE(color_near(shown_picture(*game), box_x, box_y, red));
}

TEST(ScenePictures, ChangesToTheSceneShowInTheNextFrame) {
    auto engine = fixture_engine();
    VELKARO_OPEN_WINDOW(game, *engine);
    play(*game, *engine, "street");
    ASSERT_TRUE(color_near(shown_picture(*game), box_x, box_y, red));

    GameObject* box = engine->find("Red Box");
    ASSERT_NE(box, nullptr);
    // The reference is kept and the same material is changed twice, each time with one step before
    // looking: a change has to reach the picture without any further call.
    Material& paint = box->get_component<MeshRenderer>()->own_material();
    paint.color = {0, 0, 1, 1};
    game->step(1.f / 60.f);
    EXPECT_TRUE(color_near(shown_picture(*game), box_x, box_y, {0, 0, 255})) << "a new colour";

    // Mind the direction of this value: 0 makes the box vanish.
    paint.set_float("_Transparency", 0.f);
    game->step(1.f / 60.f);
    EXPECT_TRUE(color_near(shown_picture(*game), box_x, box_y, road_grey)) << "fully transparent: the road behind";

    // The road is static scenery, merged once: switching it off must still take it away.
    GameObject* road = engine->find("Road");
    ASSERT_NE(road, nullptr);
    road->set_active(false);
    game->step(1.f / 60.f);
    EXPECT_TRUE(color_near(shown_picture(*game), road_x, road_y, black)) << "road switched off";
    road->set_active(true);
    game->step(1.f / 60.f);
    EXPECT_TRUE(color_near(shown_picture(*game), road_x, road_y, road_grey)) << "road switched on again";

    // The name is a path, with the parent before the slash.
    engine->find("Canvas/Green Image")->set_active(false);
    game->step(1.f / 60.f);
    EXPECT_TRUE(color_near(shown_picture(*game), image_x, image_y, black)) << "image switched off";
}

TEST(ScenePictures, ACameraDrawsOnlyTheLayersOfItsCullingMask) {
    auto engine = fixture_engine();
    VELKARO_OPEN_WINDOW(game, *engine);
    play(*game, *engine, "street");
    GameObject* box = engine->find("Red Box");
    ASSERT_NE(box, nullptr);
    box->set_layer(9);  // a minimap marker's layer, say
    Camera* camera = engine->find_object_of_type<Camera>();
    ASSERT_NE(camera, nullptr);
    // 1 << 9 is the bit of layer 9, and its complement has every other bit set, so the rest of the
    // scene is still drawn. The box itself stays active; only this camera passes it over. The -1
    // further down has all bits set.
    camera->culling_mask = ~(1 << 9);
    game->step(1.f / 60.f);
    EXPECT_FALSE(color_near(shown_picture(*game), box_x, box_y, red)) << "layer 9 is masked out";
    camera->culling_mask = -1;
    game->step(1.f / 60.f);
    EXPECT_TRUE(color_near(shown_picture(*game), box_x, box_y, red)) << "every layer again";
}

// The fog is blue, so the box's red of 255 falls to 13/60, about 55, and the fog brings in 47/60
// of 255 blue, about 200. Both cameras share one window, so a single picture shows the box with
// fog at x 320 and without it at x 960. The fog switch is shared by all cameras, which is why the
// hook must put it back.
TEST(ScenePictures, FogTintsTheFarBoxExceptForTheCameraThatSwitchesItOff) {
    auto engine = fixture_engine();
    VELKARO_OPEN_WINDOW(game, *engine);
    play(*game, *engine, "foggy");
    const render::Image picture = shown_picture(*game);
    // Linear fog from 0 to 60 keeps 13/60 of the colour of the box's face 47 units away.
    EXPECT_TRUE(color_near(picture, 320, 360, {55, 0, 200})) << "the foggy camera (left half)";
    EXPECT_TRUE(color_near(picture, 960, 360, red)) << "the camera without fog (right half)";
    EXPECT_TRUE(render_settings().fog) << "the hook gave the fog back after its camera";
}

TEST(ScenePictures, CameraWithATargetTextureShowsInTheRawImage) {
    auto engine = fixture_engine();
    VELKARO_OPEN_WINDOW(game, *engine);
    play(*game, *engine, "minimap", 3);
    // The main camera sees nothing at the window's middle, so yellow at (1024, 180) has come by
    // way of the map camera's texture and the raw image.
    const render::Image picture = shown_picture(*game);
    const glm::ivec3 yellow(255, 255, 0);
    EXPECT_TRUE(color_near(picture, 1024, 180, yellow)) << "the map's middle";
    EXPECT_TRUE(color_near(picture, 1024, 400, black)) << "below the map";
    EXPECT_TRUE(color_near(picture, 640, 360, black)) << "the main camera sees nothing there";

    // Moved away from the marker, the map shows nothing there.
    engine->find("Map Camera")->set_position({900, 50, 0});
    // One step is enough both to draw the texture again and to show it.
    game->step(1.f / 60.f);
    EXPECT_TRUE(color_near(shown_picture(*game), 1024, 180, black));
}

TEST(ScenePictures, ScreenshotNeedsAnOpenWindow) {
    TempFolder folder;
    // Called on the class, with no game opened in this test. The answer is false and no file is
    // left behind.
    EXPECT_FALSE(render::WindowedGame::save_screenshot(folder.path() / "none.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "none.png"));
}

}  // namespace
}  // namespace velkaro::window_test
