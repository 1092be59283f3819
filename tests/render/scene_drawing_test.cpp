// What a camera shows: colour, orientation, faces, light, fog, textures,
// blending and the sky, read back from the window's picture.
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/log.hpp"
#include "render_harness.hpp"

namespace velkaro::render::testing {
namespace {

const glm::ivec3 black(0, 0, 0);
const glm::ivec3 red(255, 0, 0);

// The right-hand factor acts first: pitch about x, then yaw about the world's y axis. Positive
// pitch tips the forward axis +z down towards -y, and positive yaw swings it towards +x.
glm::quat turned(float pitch_degrees, float yaw_degrees) {
    return glm::angleAxis(glm::radians(yaw_degrees), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(pitch_degrees), glm::vec3(1, 0, 0));
}

TEST(SceneDrawing, RedBoxInFrontShowsRedAtTheCentre) {
    VELKARO_NEED_RENDERER(h);
    const Material m = colored({1, 0, 0, 1});
    // The item keeps a pointer to the material, so the material must outlive the draw. The box is
    // one unit wide, which puts its near face at z = 4.5.
    const DrawItem box{h->renderer->builtin_mesh(BuiltinMesh::box), &m, placed({0, 0, 5})};
    const Image picture = draw_one_view(*h->renderer, flat_view(), {&box, 1});
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
    EXPECT_TRUE(color_near(pixel_at(picture, 0.5f, 0.5f), red));
    EXPECT_TRUE(color_near(pixel_at(picture, 0.05f, 0.05f), black));
}

TEST(SceneDrawing, NearSurfacesHideFarOnesWhateverTheOrder) {
    VELKARO_NEED_RENDERER(h);
    const MeshId box = h->renderer->builtin_mesh(BuiltinMesh::box);
    // The near box reaches a slope of 0.5 / 4.5 = 0.11 from the view axis; the far one, four units
    // wide with its face at z = 8, reaches 2 / 8 = 0.25. A probe between those slopes passes over
    // the red box and meets only the blue one.
    const Material near_paint = colored({1, 0, 0, 1});
    const Material far_paint = colored({0, 0, 1, 1});
    const Material sky = colored({0, 1, 0, 1});
    const DrawItem near_first[] = {{box, &near_paint, placed({0, 0, 5})},
                                   {box, &far_paint, placed({0, 0, 10}, glm::vec3(4))}};
    // The same two items swapped, so that only depth, not the order of drawing, can decide which
    // one shows.
    const DrawItem far_first[] = {near_first[1], near_first[0]};
    // A drawn sky has to stay behind the boxes as well; if it covered them, its green would show
    // at the probes.
    for (ClearMode clear : {ClearMode::solid_color, ClearMode::sky}) {
        View view = flat_view();
        view.clear = clear;
        view.sky = &sky;
        for (const auto& items : {std::span<const DrawItem>(near_first), std::span<const DrawItem>(far_first)}) {
            const Image picture = draw_one_view(*h->renderer, view, items);
            EXPECT_TRUE(color_near(pixel_at(picture, 0.5f, 0.5f), red)) << "clear mode " << int(clear);
            EXPECT_TRUE(color_near(pixel_at(picture, 0.5f, 0.3f), {0, 0, 255})) << "clear mode " << int(clear);
        }
    }
}

// The world is x right, y up, z forward, as the camera sees it.
TEST(SceneDrawing, PictureKeepsRightAndUp) {
    VELKARO_NEED_RENDERER(h);
    const Material m = colored({1, 0, 0, 1});
    const MeshId box = h->renderer->builtin_mesh(BuiltinMesh::box);
    // The probes at 0.67 and 0.33 lie equally far from the middle, so a picture mirrored left to
    // right would swap red and black and fail both checks.
    const DrawItem right_box{box, &m, placed({3, 0, 8})};
    Image picture = draw_one_view(*h->renderer, flat_view(), {&right_box, 1});
    EXPECT_TRUE(color_near(pixel_at(picture, 0.67f, 0.5f), red));
    EXPECT_TRUE(color_near(pixel_at(picture, 0.33f, 0.5f), black));

    // Rows count from the top, so a box above the axis must show at 0.27 and leave its mirror
    // image at 0.73 black.
    const DrawItem high_box{box, &m, placed({0, 2, 8})};
    picture = draw_one_view(*h->renderer, flat_view(), {&high_box, 1});
    EXPECT_TRUE(color_near(pixel_at(picture, 0.5f, 0.27f), red));
    EXPECT_TRUE(color_near(pixel_at(picture, 0.5f, 0.73f), black));
}

TEST(SceneDrawing, CameraRotationPointsItsForwardAxis) {
    VELKARO_NEED_RENDERER(h);
    struct Case {
        const char* name;
        glm::quat rotation;
        glm::vec3 box_at;
    };
    // Each box stands 6 units out along the one axis its rotation should face. A turn about the
    // wrong axis or with the wrong sign leaves the centre black.
    const Case cases[] = {
        {"yaw 90 looks along +x", turned(0, 90), {6, 0, 0}}, {"yaw -90 looks along -x", turned(0, -90), {-6, 0, 0}},
        {"pitch 90 looks down", turned(90, 0), {0, -6, 0}},  {"pitch -90 looks up", turned(-90, 0), {0, 6, 0}},
        {"yaw 180 looks back", turned(0, 180), {0, 0, -6}},
    };
    const Material m = colored({1, 0, 0, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View view = flat_view();
        view.rotation = c.rotation;
        const DrawItem box{h->renderer->builtin_mesh(BuiltinMesh::box), &m, placed(c.box_at)};
        EXPECT_TRUE(color_near(pixel_at(draw_one_view(*h->renderer, view, {&box, 1}), 0.5f, 0.5f), red));
    }
}

// A plane faces up: seen from below it is culled unless drawn double-sided,
// and a mirroring scale must not turn it away.
TEST(SceneDrawing, PlanesShowOnlyTheirFrontUnlessDoubleSided) {
    VELKARO_NEED_RENDERER(h);
    struct Case {
        const char* name;
        float camera_height;
        bool double_sided;
        glm::vec3 scale;
        bool visible;
    };
    const Case cases[] = {
        {"from above", 5.f, false, {1, 1, 1}, true},
        {"from below", -5.f, false, {1, 1, 1}, false},
        {"from below, double-sided", -5.f, true, {1, 1, 1}, true},
        {"mirrored in x, from above", 5.f, false, {-1, 1, 1}, true},
        {"mirrored in x, from below", -5.f, false, {-1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Material m = colored({1, 0, 0, 1});
        m.double_sided = c.double_sided;
        View view = flat_view();
        view.position = {0, c.camera_height, 0};
        // The camera sits on the y axis, 5 above or below the plane, and is pitched straight down
        // or straight up so that the plane's middle falls on the centre pixel.
        view.rotation = turned(c.camera_height > 0 ? 90.f : -90.f, 0);
        // A negative x scale reverses the order in which the corners run round each triangle. The
        // mirrored rows expect the same result as the plain ones, so the choice of front side has
        // to allow for that reversal.
        const DrawItem plane{h->renderer->builtin_mesh(BuiltinMesh::plane), &m, placed({0, 0, 0}, c.scale)};
        const glm::u8vec4 centre = pixel_at(draw_one_view(*h->renderer, view, {&plane, 1}), 0.5f, 0.5f);
        // A culled plane leaves the black clear colour behind.
        EXPECT_TRUE(color_near(centre, c.visible ? red : black));
    }
}

TEST(SceneDrawing, SunLightsFacesTurnedTowardsIt) {
    VELKARO_NEED_RENDERER(h);
    struct Case {
        const char* name;
        // The way the light travels, not where it comes from: (0, 0, 1) strikes the box face that
        // is turned to -z, towards the camera.
        glm::vec3 sun_direction;
        // This is 255 times (0.2 + 0.6 x the cosine between the face's normal and the way back to
        // the sun). Face on that is 0.8, or 204; at 60 degrees 0.2 + 0.3 = 0.5, or 128 after
        // rounding. Light from the side or from behind adds nothing and leaves 51.
        int expected_grey;
    };
    // Ambient 0.2 everywhere plus 0.6 of sun on the face that looks at the camera.
    const Case cases[] = {
        {"sun from behind the camera", {0, 0, 1}, 204},
        {"sun from behind the box", {0, 0, -1}, 51},
        {"sun from straight above", {0, -1, 0}, 51},
        {"sun at 60 degrees", {0, -std::sqrt(3.f) / 2.f, 0.5f}, 128},
    };
    const Material white = colored({1, 1, 1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View view = flat_view();
        view.lighting.ambient_color = glm::vec3(0.2f);
        view.lighting.sun_color = glm::vec3(0.6f);
        view.lighting.sun_direction = c.sun_direction;
        const DrawItem box{h->renderer->builtin_mesh(BuiltinMesh::box), &white, placed({0, 0, 5})};
        const glm::u8vec4 centre = pixel_at(draw_one_view(*h->renderer, view, {&box, 1}), 0.5f, 0.5f);
        EXPECT_TRUE(color_near(centre, glm::ivec3(c.expected_grey), 3));
    }
}

TEST(SceneDrawing, FogBlendsByDistanceInEachMode) {
    VELKARO_NEED_RENDERER(h);
    struct Case {
        const char* name;
        bool enabled;
        FogMode mode;
        float start, end, density;
        float face_distance;  // from the camera to the box face at the centre pixel
        // Linear fog keeps (end - distance) / (end - start), held to 0..1: (60 - 40) / 40 = 0.5.
        // Exponential fog keeps exp(-density x distance), here exp(-0.05 x 20) = exp(-1); the
        // squared mode squares the product first, so 0.05 x 10 = 0.5 becomes exp(-0.25).
        float keep;           // how much of the box colour stays
    };
    // The row with start -7 keeps (129 - 61) / 136 = 0.5. Were the negative start raised to 0 it
    // would keep 68 / 129 = 0.53, about 134 instead of 128, which is outside the tolerance of 4.
    // The first row has distances that would mean full fog, so only the switch keeps it clear.
    const Case cases[] = {
        {"off", false, FogMode::linear, 0, 50, 0, 100, 1.f},
        {"linear, beyond the end", true, FogMode::linear, 0, 50, 0, 100, 0.f},
        {"linear, halfway", true, FogMode::linear, 20, 60, 0, 40, 0.5f},
        {"linear, before the start", true, FogMode::linear, 50, 100, 0, 10, 1.f},
        {"linear, starting behind the camera", true, FogMode::linear, -7, 129, 0, 61, 0.5f},
        {"exponential", true, FogMode::exponential, 0, 0, 0.05f, 20, std::exp(-1.f)},
        {"exponential squared", true, FogMode::exponential_squared, 0, 0, 0.05f, 10, std::exp(-0.25f)},
    };
    const Material m = colored({1, 0, 0, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View view = flat_view();
        view.fog = {c.enabled, c.mode, c.start, c.end, c.density, {0, 0, 1, 1}};
        // The extra 0.5 is half the box's depth; it puts the near face, not the box's middle, at
        // the wanted distance.
        const DrawItem box{h->renderer->builtin_mesh(BuiltinMesh::box), &m, placed({0, 0, c.face_distance + 0.5f})};
        // At the centre pixel the depth along the view and the straight distance are the same, so
        // the expected mix does not depend on which of the two the fog uses.
        const glm::u8vec4 centre = pixel_at(draw_one_view(*h->renderer, view, {&box, 1}), 0.5f, 0.5f);
        // Red box and blue fog share out 255 between two channels: with exp(-1) kept, red is 94
        // and blue is 161.
        const int kept = int(std::lround(255.f * c.keep));
        EXPECT_TRUE(color_near(centre, {kept, 0, 255 - kept}, 4));
    }
}

// An orthographic camera sees the checker box face across [-1, 1]; the
// probed pixel shows uv (0.25, 0.25) before any offset, a white cell.
TEST(SceneDrawing, MainTextureOffsetAndScaleMoveTheChecker) {
    VELKARO_NEED_RENDERER(h);
    struct Case {
        const char* name;
        // The offset comes first, then the scale, and the texture is read at uv x scale + offset.
        // From (0.25, 0.25), half across reads (0.75, 0.25), a dark cell; a whole repeat reads u =
        // 1.25, which wraps to the same white cell; three repeats read u = 0.75, dark again.
        TextureTransform transform;
        bool white;
    };
    const Case cases[] = {
        {"no offset", {{0, 0}, {1, 1}}, true},      {"half across", {{0.5f, 0}, {1, 1}}, false},
        {"half up", {{0, 0.5f}, {1, 1}}, false},    {"half across and up", {{0.5f, 0.5f}, {1, 1}}, true},
        {"a whole repeat", {{1, 0}, {1, 1}}, true}, {"three repeats across", {{0, 0}, {3, 1}}, false},
    };
    View view = flat_view();
    // The camera steps back so that the box at the origin lies in front of it; in an orthographic
    // view the distance does not change the box's size.
    view.position = {0, 0, -5};
    view.orthographic = true;
    // Half the height of the view, so the picture spans y from -1 to 1 and a box two units high
    // fills it from top to bottom.
    view.orthographic_size = 1.f;
    const float aspect = 1280.f / 720.f;
    // The view is 2 x aspect = 3.56 units wide, so x = -0.5 lies 0.14 of the width left of the
    // middle, at 0.359. Together with row 0.75, which is y = -0.5, that is the centre of a checker
    // cell, away from any blurred border.
    const float probe_x = 0.5f - 0.5f / aspect * 0.5f;  // world x = -0.5
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Material m = colored({1, 1, 1, 1});
        m.texture = h->renderer->procedural_texture(ProceduralTexture::checker);
        // Transforms are kept by property name, and this is the name for the main texture.
        m.texture_transforms["_MainTex"] = c.transform;
        const DrawItem box{h->renderer->builtin_mesh(BuiltinMesh::box), &m, placed({0, 0, 0}, {2, 2, 1})};
        const Image picture = draw_one_view(*h->renderer, view, {&box, 1});
        EXPECT_TRUE(color_near(pixel_at(picture, probe_x, 0.75f), c.white ? glm::ivec3(255) : black, 8));
        // The cell beside it (world x = +0.5) always shows the other colour.
        EXPECT_TRUE(color_near(pixel_at(picture, 1.f - probe_x, 0.75f), c.white ? black : glm::ivec3(255), 8));
    }
}

TEST(SceneDrawing, TransparentSurfacesBlendBackToFront) {
    VELKARO_NEED_RENDERER(h);
    const MeshId box = h->renderer->builtin_mesh(BuiltinMesh::box);
    Material glass_blue = colored({0, 0, 1, 0.5f});
    glass_blue.transparent = true;
    Material glass_green = colored({0, 1, 0, 0.5f});
    glass_green.transparent = true;
    const Material solid_red = colored({1, 0, 0, 1});

    // The glass is listed before the solid box on purpose. Half blue over red gives (128, 0, 128)
    // only if the solid box is drawn first and the glass box adds one layer, its front face, and
    // not its back face too.
    const DrawItem over_red[] = {{box, &glass_blue, placed({0, 0, 5})}, {box, &solid_red, placed({0, 0, 10})}};
    EXPECT_TRUE(color_near(pixel_at(draw_one_view(*h->renderer, flat_view(), over_red), 0.5f, 0.5f), {128, 0, 128}));

    // Green near over blue far over black, whichever order they are given in.
    const DrawItem near_first[] = {{box, &glass_green, placed({0, 0, 5})}, {box, &glass_blue, placed({0, 0, 10})}};
    const DrawItem far_first[] = {near_first[1], near_first[0]};
    for (const auto& items : {std::span<const DrawItem>(near_first), std::span<const DrawItem>(far_first)}) {
        const glm::u8vec4 centre = pixel_at(draw_one_view(*h->renderer, flat_view(), items), 0.5f, 0.5f);
        // Blue over black gives 128 of blue; green on top halves that to 64 and adds 128 of green.
        // Blended the other way round the result would be (0, 64, 128).
        EXPECT_TRUE(color_near(centre, {0, 128, 64}));
    }

    // A see-through fade on an otherwise solid material blends too.
    Material fading = colored({1, 0, 0, 1});
    // The transparent flag is not set here; the fade value alone has to bring on the blending, and
    // half of the red over black gives 128.
    fading.floats["_Transparency"] = 0.5f;
    const DrawItem faded{box, &fading, placed({0, 0, 5})};
    EXPECT_TRUE(color_near(pixel_at(draw_one_view(*h->renderer, flat_view(), {&faded, 1}), 0.5f, 0.5f), {128, 0, 0}));
}

TEST(SceneDrawing, MissingTextureFileDrawsThePlainColourAndLogsOnce) {
    VELKARO_NEED_RENDERER(h);
    // Clears out lines left by earlier tests, so that the count below covers only the two loads.
    take_log_lines();
    const TextureId first = h->renderer->load_texture("no-such-folder/no-such-picture.png");
    // The second request for the same path must give the same answer without another line, so the
    // failure has to be remembered by path.
    const TextureId again = h->renderer->load_texture("no-such-folder/no-such-picture.png");
    EXPECT_EQ(first, TextureId::none);
    EXPECT_EQ(again, TextureId::none);
    const auto lines = take_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no-such-picture.png"), std::string::npos);

    Material m = colored({1, 0, 0, 1});
    // The failed load returned TextureId::none, so this material ends up with no texture and shows
    // its own colour.
    m.texture = first;
    const DrawItem box{h->renderer->builtin_mesh(BuiltinMesh::box), &m, placed({0, 0, 5})};
    EXPECT_TRUE(color_near(pixel_at(draw_one_view(*h->renderer, flat_view(), {&box, 1}), 0.5f, 0.5f), red));
}

TEST(SceneDrawing, BadMeshesAreRefusedWithAReason) {
    VELKARO_NEED_RENDERER(h);
    struct Case {
        const char* name;
        MeshData mesh;
    };
    MeshData past_end;
    past_end.vertices.resize(3);
    // With three vertices the valid indices are 0 to 2, so 3 is the first one past the end.
    past_end.indices = {0, 1, 3};
    MeshData broken_triangle;
    broken_triangle.vertices.resize(3);
    // Both indices are in range, but two of them do not make a whole triangle.
    broken_triangle.indices = {0, 1};
    const Case cases[] = {{"empty", MeshData{}}, {"index past the end", past_end}, {"two indices", broken_triangle}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before each case, because each refusal must add exactly one line of its own.
        take_log_lines();
        EXPECT_EQ(h->renderer->add_mesh(c.mesh), MeshId::none);
        EXPECT_EQ(take_log_lines().size(), 1u);
    }

    // Drawing an unknown mesh skips it, logging once however often it comes.
    take_log_lines();
    // An id made up by a cast, never handed out by add_mesh. The material is null, so the item has
    // to be skipped before its material is needed. The renderer is shared between tests, so the
    // number should be one that no other test draws.
    const DrawItem ghost{MeshId(987654), nullptr, placed({0, 0, 5})};
    for (int frame = 0; frame < 3; ++frame) draw_one_view(*h->renderer, flat_view(), {&ghost, 1});
    EXPECT_EQ(take_log_lines().size(), 1u);
    // The skipped item is not counted, and clearing to a solid colour is no draw call either,
    // which leaves zero.
    EXPECT_EQ(h->renderer->stats().draw_calls, 0);
}

TEST(SceneDrawing, UnusableCameraSettingsAreReplacedAndLoggedOnce) {
    VELKARO_NEED_RENDERER(h);
    struct Case {
        const char* name;
        float near_plane, far_plane, field_of_view;
        bool orthographic;
        float orthographic_size;
    };
    // Each row spoils one setting and keeps the others usable, so a failure points at one
    // replacement. The last row also turns the orthographic view on, since its size would not
    // matter otherwise.
    const Case cases[] = {
        {"near plane at the eye", 0.f, 1000.f, 60.f, false, 5.f},
        {"far plane before the near one", 0.3f, 0.1f, 60.f, false, 5.f},
        {"no field of view", 0.3f, 1000.f, 0.f, false, 5.f},
        {"a field of view past straight", 0.3f, 1000.f, 200.f, false, 5.f},
        {"an orthographic box of no size", 0.3f, 1000.f, 60.f, true, -1.f},
    };
    const Material m = colored({1, 0, 0, 1});
    const DrawItem box{h->renderer->builtin_mesh(BuiltinMesh::box), &m, placed({0, 0, 5})};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View view = flat_view();
        view.near_plane = c.near_plane;
        view.far_plane = c.far_plane;
        view.field_of_view_degrees = c.field_of_view;
        view.orthographic = c.orthographic;
        view.orthographic_size = c.orthographic_size;
        // Emptied before the first of the two draws, so that the count at the end covers both
        // frames.
        take_log_lines();
        // The box still shows at the centre only if the bad value was replaced by one that gives a
        // working view.
        EXPECT_TRUE(color_near(pixel_at(draw_one_view(*h->renderer, view, {&box, 1}), 0.5f, 0.5f), red));
        // The same settings a second time must add no further line.
        draw_one_view(*h->renderer, view, {&box, 1});
        EXPECT_EQ(take_log_lines().size(), 1u);
    }
}

TEST(SceneDrawing, CustomMeshDrawsAndIsGoneAfterRemoval) {
    VELKARO_NEED_RENDERER(h);
    MeshData quad;
    const glm::vec3 n(0, 0, -1);
    // Each vertex gives position, normal, uv and colour. White vertices leave the material's
    // colour unchanged.
    quad.vertices = {{{-1, -1, 0}, n, {0, 0}, glm::vec4(1)},
                     {{1, -1, 0}, n, {1, 0}, glm::vec4(1)},
                     {{1, 1, 0}, n, {1, 1}, glm::vec4(1)},
                     {{-1, 1, 0}, n, {0, 1}, glm::vec4(1)}};
    // The first triangle runs bottom left, top right, bottom right. The cross product of its edges
    // points to -z, the same way as the normals, so the quad is not culled when the camera looks
    // along +z.
    quad.indices = {0, 2, 1, 0, 3, 2};  // clockwise seen from -z: the front
    const MeshId id = h->renderer->add_mesh(quad);
    ASSERT_NE(id, MeshId::none);
    const Material m = colored({1, 0, 0, 1});
    const DrawItem item{id, &m, placed({0, 0, 4})};
    EXPECT_TRUE(color_near(pixel_at(draw_one_view(*h->renderer, flat_view(), {&item, 1}), 0.5f, 0.5f), red));
    // The item still holds the old id. Drawing it afterwards must leave the clear colour, not the
    // removed shape.
    h->renderer->remove_mesh(id);
    take_log_lines();
    EXPECT_TRUE(color_near(pixel_at(draw_one_view(*h->renderer, flat_view(), {&item, 1}), 0.5f, 0.5f), black));
}

TEST(SceneDrawing, VertexColoursTintTheMaterial) {
    VELKARO_NEED_RENDERER(h);
    MeshData quad;
    const glm::vec3 n(0, 0, -1);
    // Vertex colour multiplies the material's white, so half green comes out as 0.5 x 255, about
    // 128.
    const glm::vec4 half_green(0.f, 0.5f, 0.f, 1.f);
    quad.vertices = {{{-1, -1, 0}, n, {0, 0}, half_green},
                     {{1, -1, 0}, n, {1, 0}, half_green},
                     {{1, 1, 0}, n, {1, 1}, half_green},
                     {{-1, 1, 0}, n, {0, 1}, half_green}};
    quad.indices = {0, 2, 1, 0, 3, 2};
    const MeshId id = h->renderer->add_mesh(quad);
    const Material m = colored({1, 1, 1, 1});
    const DrawItem item{id, &m, placed({0, 0, 4})};
    EXPECT_TRUE(color_near(pixel_at(draw_one_view(*h->renderer, flat_view(), {&item, 1}), 0.5f, 0.5f), {0, 128, 0}));
    // The renderer outlives this test and serves the others, so the mesh is handed back here.
    h->renderer->remove_mesh(id);
}

TEST(SceneDrawing, SkyGradientRunsFromHorizonToZenith) {
    VELKARO_NEED_RENDERER(h);
    // The material's own colour is the one at the zenith. It and the white horizon both have full
    // blue, so only red and green change with height.
    Material sky = colored({0, 0, 1, 1});
    sky.colors["_HorizonColor"] = {1, 1, 1, 1};
    struct Case {
        const char* name;
        float pitch;  // negative looks up
        bool orthographic;
    };
    const Case cases[] = {
        {"straight up", -90, false},     {"high", -60, false},
        {"a third up", -30, false},      {"low", -8, false},
        {"at the horizon", 0, false},    {"below the horizon", 40, false},
        {"orthographic, up", -90, true}, {"orthographic, a third up", -30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View view = flat_view();
        view.clear = ClearMode::sky;
        view.sky = &sky;
        view.orthographic = c.orthographic;
        view.rotation = turned(c.pitch, 0);
        // The centre pixel looks along the camera: its height decides the mix.
        const float towards_zenith = std::sqrt(std::max(0.f, std::sin(glm::radians(-c.pitch))));
        // At a pitch of -30 the sine is 0.5 and its root 0.71, so 0.29 of the white horizon is
        // left and red and green are 75. Below the horizon the sine is negative and held at 0,
        // which gives plain white.
        const int other = int(std::lround(255.f * (1.f - towards_zenith)));
        EXPECT_TRUE(color_near(pixel_at(draw_one_view(*h->renderer, view, {}), 0.5f, 0.5f), {other, other, 255}, 8));
        // Orthographic rays all run the same way, so each pixel would get the same sky colour and
        // no sky needs to be drawn. In perspective the gradient varies over the picture and costs
        // one draw.
        EXPECT_EQ(h->renderer->stats().draw_calls, c.orthographic ? 0 : 1);  // one colour is a clear
    }
    // Without a sky material the clear colour shows.
    View view = flat_view();
    view.clear = ClearMode::sky;
    view.clear_color = {0, 1, 0, 1};
    EXPECT_TRUE(color_near(pixel_at(draw_one_view(*h->renderer, view, {}), 0.5f, 0.5f), {0, 255, 0}));
}

TEST(SceneDrawing, SkyTextureTurnsWithItsRotation) {
    VELKARO_NEED_RENDERER(h);
    // All rows are alike, so only the turn about the upright axis can change the colour at the
    // centre.
    Image panorama(64, 32);  // left half red, right half green
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            panorama.set_pixel(x, y, x < 32 ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(0, 255, 0, 255));
    Material sky;
    sky.texture = h->renderer->add_texture(panorama);
    View view = flat_view();
    view.clear = ClearMode::sky;
    view.sky = &sky;
    view.rotation = turned(0, 90);  // looking along +x sees u = 0.75
    EXPECT_TRUE(color_near(pixel_at(draw_one_view(*h->renderer, view, {}), 0.5f, 0.5f), {0, 255, 0}, 10));
    // Half a turn moves u by 0.5, from 0.75 in the green half to 0.25 in the red one. Both lie in
    // the middle of their half, far from the border between the colours.
    sky.floats["_Rotation"] = 180.f;
    EXPECT_TRUE(color_near(pixel_at(draw_one_view(*h->renderer, view, {}), 0.5f, 0.5f), {255, 0, 0}, 10));
}

TEST(SceneDrawing, FlagWavesOnlyWhenAskedToAndOnlyOverTime) {
    VELKARO_NEED_RENDERER(h);
    Material cloth = colored({1, 0, 0, 1});
    cloth.double_sided = true;
    View view = flat_view();
    view.position = {0.75f, 0.5f, -2.5f};
    const DrawItem flag{h->renderer->builtin_mesh(BuiltinMesh::flag), &cloth, placed({0, 0, 0}),
                        Sphere{{0.75f, 0.5f, 0}, 2.f}};
    // The view is captured by reference and only its time changes between pictures, so a
    // difference can come from nothing else in the view.
    const auto picture_at = [&](float t) {
        view.time_seconds = t;
        return draw_one_view(*h->renderer, view, {&flag, 1}).rgba;
    };
    // Whole pictures are compared byte by byte, so a flag without a wave value must be drawn
    // exactly alike at both times.
    EXPECT_EQ(picture_at(0.f), picture_at(0.4f));
    // The item points at this material, so the change reaches the next draw without a new item.
    cloth.floats["_Wave"] = 0.25f;
    EXPECT_NE(picture_at(0.f), picture_at(0.4f));
}

}  // namespace
}  // namespace velkaro::render::testing
