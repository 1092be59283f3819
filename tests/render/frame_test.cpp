// Putting frames together: several views, off-screen targets, culling,
// merged static scenery and screenshots.
#include <filesystem>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/log.hpp"
#include "platform/render/camera_math.hpp"
#include "platform/render/image_files.hpp"
#include "render_harness.hpp"

namespace velkaro::render::testing {
namespace {

// Expected pixels are written in steps of 0 to 255, while material and clear colours run from 0 to
// 1.
const glm::ivec3 black(0, 0, 0);
const glm::ivec3 red(255, 0, 0);

// Where a world point lands in the window's picture, as fractions from the top left.
glm::vec2 on_screen(const View& view, glm::vec3 world) {
    // The aspect has to match the 1280 × 720 window, or the fractions drift sideways from what was
    // drawn. Dividing by w gives -1 to 1 on both axes; y is then flipped, because it grows upwards
    // there and downwards in the picture: 1 becomes 0, the top row.
    const glm::vec4 clip = projection_matrix(view, 1280.f / 720.f) * view_matrix(view) * glm::vec4(world, 1.f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, 0.5f - ndc.y * 0.5f};
}

TEST(Frame, ViewsDrawInOrderIntoTheirViewports) {
    VELKARO_NEED_RENDERER(h);
    View whole = flat_view();
    whole.clear_color = {0, 0, 1, 1};
    View corner = flat_view();
    // Viewport fractions count from the bottom left, but pixel_at counts from the top left, so
    // this corner is sampled at (0.9, 0.1) below.
    corner.viewport = {0.5f, 0.5f, 0.5f, 0.5f};  // top right
    corner.clear_color = {1, 0, 0, 1};
    View overlay = flat_view();
    // Clearing only depth leaves the blue and red of the earlier views in place. With a colour
    // clear, the overlay would wipe both, and the first two checks would fail.
    overlay.clear = ClearMode::depth_only;
    const Material green = colored({0, 1, 0, 1});
    const DrawItem box{h->renderer->builtin_mesh(BuiltinMesh::box), &green, placed({0, 0, 5})};

    h->renderer->begin_frame();
    h->renderer->draw_view(whole, {});
    h->renderer->draw_view(corner, {});
    h->renderer->draw_view(overlay, {&box, 1});
    const Image picture = h->renderer->read_pixels();
    EXPECT_TRUE(color_near(pixel_at(picture, 0.1f, 0.9f), {0, 0, 255}));
    EXPECT_TRUE(color_near(pixel_at(picture, 0.9f, 0.1f), red));
    EXPECT_TRUE(color_near(pixel_at(picture, 0.5f, 0.5f), {0, 255, 0}));  // the overlay kept both
}

TEST(Frame, OffscreenTargetIsReadBackAndUsableAsTexture) {
    VELKARO_NEED_RENDERER(h);
    auto target = RenderTarget::create(256, 128);
    ASSERT_TRUE(target);
    EXPECT_NE(target->texture(), TextureId::none);
    const Material solid_red = colored({1, 0, 0, 1});
    const DrawItem box{h->renderer->builtin_mesh(BuiltinMesh::box), &solid_red, placed({0, 0, 5})};

    View window_view = flat_view();
    window_view.clear_color = {0, 0, 1, 1};
    h->renderer->begin_frame();
    h->renderer->draw_view(window_view, {});
    // The window's view is drawn first and read back only after this off-screen draw, so a draw
    // that leaked into the window would show there as red instead of blue.
    h->renderer->draw_view(flat_view(), {&box, 1}, target.get());
    const Image offscreen = target->read_pixels();
    ASSERT_EQ(offscreen.width, 256);
    ASSERT_EQ(offscreen.height, 128);
    EXPECT_TRUE(color_near(pixel_at(offscreen, 0.5f, 0.5f), red));
    EXPECT_TRUE(color_near(pixel_at(offscreen, 0.02f, 0.02f), black));
    EXPECT_TRUE(color_near(pixel_at(h->renderer->read_pixels(), 0.5f, 0.5f), {0, 0, 255}));  // window untouched

    // The target's picture on a box face in the window: red in the middle, black at the rim.
    Material screen = colored({1, 1, 1, 1});
    screen.texture = target->texture();
    View close = flat_view();
    close.orthographic = true;
    // Half the view's height is 1, so the panel of height 2 fills the picture from top to bottom,
    // and the sample at 0.03 still lands on the panel, close to the edge of its texture.
    close.orthographic_size = 1.f;
    close.position = {0, 0, -5};
    const DrawItem panel{h->renderer->builtin_mesh(BuiltinMesh::box), &screen, placed({0, 0, 0}, {2, 2, 1})};
    const Image shown = draw_one_view(*h->renderer, close, {&panel, 1});
    EXPECT_TRUE(color_near(pixel_at(shown, 0.5f, 0.5f), red));
    EXPECT_TRUE(color_near(pixel_at(shown, 0.5f, 0.03f), black));
}

TEST(Frame, ImpossibleTargetSizesAreRefused) {
    VELKARO_NEED_RENDERER(h);
    for (glm::ivec2 size : {glm::ivec2(0, 64), glm::ivec2(64, -1), glm::ivec2(1 << 20, 16)}) {
        // Emptying the log first makes the count below belong to this size alone: each refusal
        // must return null and leave exactly one line.
        take_log_lines();
        EXPECT_EQ(RenderTarget::create(size.x, size.y), nullptr);
        EXPECT_EQ(take_log_lines().size(), 1u);
    }
}

TEST(Frame, FrustumCullingSkipsWhatTheCameraCannotSee) {
    VELKARO_NEED_RENDERER(h);
    struct Case {
        const char* name;
        glm::vec3 position;
        glm::vec3 scale;
        Sphere bounds;
        std::uint32_t layer;
        bool drawn;
    };
    // Where the bounds are left at {}, the box is judged by its mesh where it is placed. Bounds
    // that are given win over that, which is why the box at z -10 is still drawn. The box at x -13
    // with scale 6 has its near side at x -10, and that is enough to keep it.
    const Case cases[] = {
        {"in front", {0, 0, 10}, {1, 1, 1}, {}, 0, true},
        {"behind the camera", {0, 0, -10}, {1, 1, 1}, {}, 0, false},
        {"beyond the far plane", {0, 0, 1200}, {1, 1, 1}, {}, 0, false},
        {"far off to the left", {-100, 0, 10}, {1, 1, 1}, {}, 0, false},
        {"centre outside but reaching in", {-13, 0, 10}, {6, 6, 6}, {}, 0, true},
        {"behind, with bounds given in front", {0, 0, -10}, {1, 1, 1}, {{0, 0, 10}, 1}, 0, true},
        {"in front, on a layer the camera skips", {0, 0, 10}, {1, 1, 1}, {}, 5, false},
    };
    const Material m = colored({1, 0, 0, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View view = flat_view();
        // All layers but 5 are let through, so the last case is dropped by its layer although it
        // stands in plain sight. It counts as culled just like a box outside the frustum.
        view.culling_mask = ~(1u << 5);
        const DrawItem item{h->renderer->builtin_mesh(BuiltinMesh::box), &m, placed(c.position, c.scale), c.bounds,
                            c.layer};
        draw_one_view(*h->renderer, view, {&item, 1});
        EXPECT_EQ(h->renderer->stats().draw_calls, c.drawn ? 1 : 0);
        EXPECT_EQ(h->renderer->stats().items_culled, c.drawn ? 0 : 1);
    }
}

TEST(Frame, StaticBatchDrawsManyBoxesInFewCalls) {
    VELKARO_NEED_RENDERER(h);
    // Red is two-sided, so it is more than a colour and keeps a chunk of its own.
    Material red_paint = colored({1, 0, 0, 1});
    red_paint.double_sided = true;
    const Material blue_paint = colored({0, 0, 1, 1}), white_paint = colored({1, 1, 1, 1});
    View view = flat_view();
    view.position = {10, 0, 0};  // facing the middle of the grid, all of it in one ground cell
    std::vector<DrawItem> boxes;
    std::vector<glm::vec3> centres;
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            // The boxes are one unit wide and two apart, x running from 1 to 19 and y from -9 to
            // 9. That leaves a gap of one unit between neighbours, and the camera at x 10 faces
            // the middle of the grid.
            const glm::vec3 at(float(col) * 2.f + 1.f, float(row) * 2.f - 9.f, 40.f);
            // Odd row + col gives blue; the rest are white in odd rows and red in even ones. That
            // makes 50 blue, 25 white and 25 red, and box 0 is red, which the repainting step
            // further down relies on.
            const Material* paint = (row + col) % 2 ? &blue_paint : row % 2 ? &white_paint : &red_paint;
            boxes.push_back({h->renderer->builtin_mesh(BuiltinMesh::box), paint, placed(at)});
            centres.push_back(at);
        }

    // The views below are given an empty item list, so whatever they show comes from this batch.
    // The batch keeps using red_paint after this call, so that material has to outlive it.
    const StaticBatchId batch = h->renderer->add_static_batch(boxes, 1000.f);
    const Image picture = draw_one_view(*h->renderer, view, {});
    EXPECT_EQ(h->renderer->stats().draw_calls, 2);  // the red ones, and the plain colours together
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The camera sees the face half a unit in front of the centre. In perspective the two land
        // on slightly different pixels, so the face is the point to sample.
        const glm::vec2 p = on_screen(view, centres[i] - glm::vec3(0, 0, 0.5f));
        const glm::ivec3 want = boxes[i].material == &red_paint    ? red
                                : boxes[i].material == &blue_paint ? glm::ivec3(0, 0, 255)
                                                                   : glm::ivec3(255, 255, 255);
        EXPECT_TRUE(color_near(pixel_at(picture, p.x, p.y), want)) << "box " << i;
    }
    const glm::vec2 gap = on_screen(view, {10, 0, 40});  // between four boxes
    EXPECT_TRUE(color_near(pixel_at(picture, gap.x, gap.y), black));

    // The settings of a material that is more than a colour are read at draw time, not baked in.
    red_paint.color = {0, 1, 0, 1};
    const glm::vec2 first = on_screen(view, centres[0] - glm::vec3(0, 0, 0.5f));
    EXPECT_TRUE(color_near(pixel_at(draw_one_view(*h->renderer, view, {}), first.x, first.y), {0, 255, 0}));

    // Removing the batch is enough to make the same empty view black with no draw calls; nothing
    // else has to be reset.
    h->renderer->remove_static_batch(batch);
    EXPECT_TRUE(color_near(pixel_at(draw_one_view(*h->renderer, view, {}), first.x, first.y), black));
    EXPECT_EQ(h->renderer->stats().draw_calls, 0);
}

TEST(Frame, StaticCellsOutOfViewAreCulled) {
    VELKARO_NEED_RENDERER(h);
    const Material m = colored({1, 0, 0, 1});
    std::vector<DrawItem> blocks;
    for (int cell = 0; cell < 4; ++cell)  // four cells of 100 along x, one of them ahead of the camera
        for (int i = 0; i < 5; ++i)
            blocks.push_back({h->renderer->builtin_mesh(BuiltinMesh::box), &m,
                              placed({float(cell) * 100.f + 50.f + float(i) * 3.f, 0, 50.f})});
    const StaticBatchId batch = h->renderer->add_static_batch(blocks, 100.f);
    View view = flat_view();
    // The first cell's boxes stand at x 50 to 62, so x 56 faces their middle, while the next group
    // starts at x 150, far to the side at a depth of 50. Culling counts merged chunks, not boxes:
    // 3 are culled, not 15.
    view.position = {56, 0, 0};
    draw_one_view(*h->renderer, view, {});
    EXPECT_EQ(h->renderer->stats().draw_calls, 1);
    EXPECT_EQ(h->renderer->stats().items_culled, 3);
    h->renderer->remove_static_batch(batch);
}

// A street of many static shapes in several materials over several ground
// cells, drawn one by one and then merged: what a view sees of it is the same.
struct Street {
    // The items point at this object's own materials, so a copied or moved Street would hold items
    // that still point into the old one. The tests build it in place and keep it until the batch
    // is removed.
    explicit Street(Renderer& renderer) {
        checker.texture = renderer.procedural_texture(ProceduralTexture::checker);
        two_sided.double_sided = true;
        const Material* paints[] = {&sand, &slate, &brick, &checker, &two_sided};
        const BuiltinMesh shapes[] = {BuiltinMesh::box, BuiltinMesh::sphere, BuiltinMesh::cylinder};
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 9; ++col) {
                // Taking n modulo 3 for the shape and modulo 5 for the paint pairs every shape
                // with every paint within 15 items. For row 1, col 1, n is 10: a sphere in sand at
                // (-18, 0, 18).
                const int n = row * 9 + col;
                const glm::vec3 at(float(col - 4) * 6.f, float(n % 3) - 1.f, 12.f + float(row) * 6.f);
                items.push_back({renderer.builtin_mesh(shapes[n % 3]), paints[n % 5], placed(at, glm::vec3(2.5f))});
            }
    }
    Material sand = colored({0.8f, 0.7f, 0.5f, 1});
    Material slate = colored({0.3f, 0.35f, 0.4f, 1});
    Material brick = colored({0.6f, 0.2f, 0.15f, 1});
    Material checker = colored({1, 1, 1, 1});
    Material two_sided = colored({0.2f, 0.6f, 0.3f, 1});
    std::vector<DrawItem> items;
};

// Gives the largest gap in any single channel, alpha included. The loop stops at the shorter
// picture to stay in range, and pictures of different size return 255, the worst value, so they
// cannot pass as alike.
int largest_difference(const Image& a, const Image& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        largest = std::max(largest, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    return a.rgba.size() == b.rgba.size() ? largest : 255;
}

TEST(Frame, MergedStreetDrawsWhatTheItemsDrawn) {
    VELKARO_NEED_RENDERER(h);
    const Street street(*h->renderer);
    View view = flat_view();
    view.lighting.sun_color = glm::vec3(0.6f);
    view.lighting.ambient_color = glm::vec3(0.4f);
    view.position = {0, 14, -18};
    view.rotation = glm::quat(glm::radians(glm::vec3(25.f, 0.f, 0.f)));  // the whole street in sight

    const Image one_by_one = draw_one_view(*h->renderer, view, street.items);
    const RenderStats items = h->renderer->stats();
    // The triangle counts can only match if all 72 shapes are in sight, since a merged cell is
    // drawn whole, including shapes that would be culled one by one.
    ASSERT_EQ(items.items_drawn, int(street.items.size())) << "every shape is in sight";

    // With cells of 25, x from -24 to 24 falls into two and z from 12 to 54 into three, which
    // gives the six cells counted below.
    const StaticBatchId batch = h->renderer->add_static_batch(street.items, 25.f);
    const Image merged = draw_one_view(*h->renderer, view, {});
    const RenderStats chunks = h->renderer->stats();
    EXPECT_EQ(chunks.triangles, items.triangles) << "the same faces";
    // Six cells, each with its plain colours together, the checker and the two-sided paint.
    EXPECT_LE(chunks.draw_calls, 6 * 3) << "in far fewer calls";
    EXPECT_LE(largest_difference(one_by_one, merged), 3) << "and the same picture";

    // Turned away, nothing of it is drawn.
    view.rotation = glm::quat(glm::radians(glm::vec3(0.f, 180.f, 0.f)));
    // The street now lies behind the camera. The culled count must be above zero, which shows that
    // the batch was still there and was rejected, not lost.
    draw_one_view(*h->renderer, view, {});
    EXPECT_EQ(h->renderer->stats().triangles, 0);
    EXPECT_EQ(h->renderer->stats().items_drawn, 0);
    EXPECT_GT(h->renderer->stats().items_culled, 0);
    h->renderer->remove_static_batch(batch);
}

// Seeing part of the street, the merged cells draw at least the faces of the
// shapes in sight, the same picture, and leave out the cells out of sight.
TEST(Frame, MergedStreetCullsTheCellsOutOfSight) {
    VELKARO_NEED_RENDERER(h);
    const Street street(*h->renderer);
    View view = flat_view();
    view.position = {-40, 2, 10};
    view.rotation = glm::quat(glm::radians(glm::vec3(0.f, 90.f, 0.f)));  // along its front, the far rows out of sight
    view.field_of_view_degrees = 20.f;
    const Image one_by_one = draw_one_view(*h->renderer, view, street.items);
    const RenderStats items = h->renderer->stats();
    // Such large cells are drawn whole even when only part of the street is in sight, which gives
    // the face count of the full street as an upper limit. This batch must go before the finer one
    // is added, or both would be drawn and their triangles added together.
    const StaticBatchId everything = h->renderer->add_static_batch(street.items, 1000.f);
    draw_one_view(*h->renderer, view, {});
    const int all_faces = h->renderer->stats().triangles;
    h->renderer->remove_static_batch(everything);

    const StaticBatchId batch = h->renderer->add_static_batch(street.items, 25.f);
    const Image merged = draw_one_view(*h->renderer, view, {});
    const RenderStats chunks = h->renderer->stats();
    EXPECT_LE(largest_difference(one_by_one, merged), 3);
    // A cell that is partly in sight also draws its shapes that are out of sight, so the merged
    // count may exceed the single items' count but never fall below it.
    EXPECT_GE(chunks.triangles, items.triangles);
    EXPECT_LT(chunks.triangles, all_faces) << "the cells out of sight are left out";
    EXPECT_GT(chunks.items_culled, 0);
    h->renderer->remove_static_batch(batch);
}

// Round scenery far off is drawn with fewer faces, and still drawn where it stands.
TEST(Frame, FarStaticScenerySwapsToCoarserShapes) {
    VELKARO_NEED_RENDERER(h);
    const Material m = colored({1, 0, 0, 1});
    const DrawItem ball{h->renderer->builtin_mesh(BuiltinMesh::sphere), &m, placed({0, 0, 0}, glm::vec3(4.f))};
    const StaticBatchId batch = h->renderer->add_static_batch({&ball, 1}, 100.f);
    const auto triangles_from = [&](float distance) {
        View view = flat_view();
        view.position = {0, 0, -distance};
        const Image picture = draw_one_view(*h->renderer, view, {});
        // This check runs at both distances, so a far count that is low because the ball vanished
        // or moved would not pass.
        EXPECT_TRUE(color_near(pixel_at(picture, 0.5f, 0.5f), red)) << "seen from " << distance;
        return h->renderer->stats().triangles;
    };
    const int near = triangles_from(20.f);
    const int far = triangles_from(150.f);
    EXPECT_GT(far, 0);
    EXPECT_LT(far, near / 2);
    h->renderer->remove_static_batch(batch);
}

TEST(Frame, SavePngWritesTheWindowPicture) {
    VELKARO_NEED_RENDERER(h);
    const Material m = colored({1, 0, 0, 1});
    const DrawItem box{h->renderer->builtin_mesh(BuiltinMesh::box), &m, placed({0, 0, 5})};
    h->renderer->begin_frame();
    h->renderer->draw_view(flat_view(), {&box, 1});
    const auto file = std::filesystem::temp_directory_path() / "velkaro-render-test-shot.png";
    // A picture left by an earlier run would let the read below succeed even if nothing was
    // written. The second removal comes before the assertion on the read, so a failed read leaves
    // no file behind either.
    std::filesystem::remove(file);
    ASSERT_TRUE(h->renderer->save_png(file));
    const auto read = read_image_file(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 1280);
    EXPECT_EQ(read->height, 720);
    EXPECT_TRUE(color_near(pixel_at(*read, 0.5f, 0.5f), red));
    EXPECT_TRUE(color_near(pixel_at(*read, 0.05f, 0.05f), black));

    take_log_lines();
    // The folder does not exist, so saving has to report failure through its return value and one
    // log line.
    EXPECT_FALSE(h->renderer->save_png("no-such-folder/deeper/shot.png"));
    EXPECT_EQ(take_log_lines().size(), 1u);
}

}  // namespace
}  // namespace velkaro::render::testing
