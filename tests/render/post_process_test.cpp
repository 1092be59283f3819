// The passes after the 3D drawing: the blur by depth around a focal distance,
// and a smaller 3D picture laid over the whole window.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/render_target.hpp"
#include "render_harness.hpp"

namespace velkaro::render::testing {
namespace {

// How much neighbouring pixels differ along a row around (fx, fy): a sharp
// checker differs a lot, a blurred one little.
int contrast_near(const Image& image, float fx, float fy) {
    const int y = int(fy * float(image.height));
    const int x0 = int(fx * float(image.width));
    int largest = 0;
    // The largest step between neighbours counts, not the mean, so one crisp edge among the 48
    // pairs is enough to call the row sharp. The row must have 24 pixels on either side of x0; at
    // a width of 640, 0.35 gives x0 = 224 and reads columns 200 to 248.
    for (int x = x0 - 24; x < x0 + 24; ++x)
        largest = std::max(largest, std::abs(int(image.pixel(x + 1, y).r) - int(image.pixel(x, y).r)));
    return largest;
}

// The items point at the two materials inside this same object, so it must be used where it was
// built: a copy's items would still refer to the original's materials.
struct TwoCheckers {
    explicit TwoCheckers(Renderer& renderer) {
        near_face.texture = far_face.texture = renderer.procedural_texture(ProceduralTexture::checker);
        // The first pair is the offset, the second the number of repeats. Both faces look about
        // equally large, 2 units at 4 and 20 units at 40, so 24 repeats against 8 make the far
        // cells a third as wide on screen and quick to smear when blurred.
        near_face.texture_transforms["_MainTex"] = {{0, 0}, {8, 8}};
        far_face.texture_transforms["_MainTex"] = {{0, 0}, {24, 24}};
        const MeshId box = renderer.builtin_mesh(BuiltinMesh::box);
        // The near one stands left of the middle at 4 units, the far one right of it at 40.
        items = {DrawItem{box, &near_face, placed({-1.2f, 0, 4}, {2, 2, 0.1f})},
                 DrawItem{box, &far_face, placed({12, 0, 40}, {20, 20, 0.1f})}};
    }
    Material near_face = colored({1, 1, 1, 1});
    Material far_face = colored({1, 1, 1, 1});
    std::vector<DrawItem> items;
};

// Without focus settings the picture comes back as drawn, the sharp reference that the tests
// compare with. The order matters: the target is cleared, the scene drawn, and the blur applied
// last, since it works on the finished picture.
Image drawn_with_focus(Renderer& renderer, const TwoCheckers& scene, const DepthOfFieldSettings* focus) {
    auto target = RenderTarget::create(640, 360);
    EXPECT_TRUE(target);
    renderer.begin_frame();
    renderer.clear(*target);
    renderer.draw_view(flat_view(), scene.items, target.get());
    if (focus) {
        DepthOfFieldSettings with_planes = *focus;
        // The blur gets the same planes the scene was drawn with, because a stored depth can be
        // turned back into a distance only with them. The caller's settings stay as they are; the
        // planes go into a copy.
        with_planes.near_plane = flat_view().near_plane;
        with_planes.far_plane = flat_view().far_plane;
        renderer.apply_depth_of_field(*target, with_planes);
    }
    return target->read_pixels();
}

TEST(DepthOfField, BlursWhatLiesOutOfFocusAndKeepsTheFocusSharp) {
    VELKARO_NEED_RENDERER(h);
    const TwoCheckers scene(*h->renderer);
    DepthOfFieldSettings focus;
    focus.focal_distance = 4.f;
    focus.focal_size = 1.f;
    focus.aperture = 0.5f;
    const Image sharp = drawn_with_focus(*h->renderer, scene, nullptr);
    const Image blurred = drawn_with_focus(*h->renderer, scene, &focus);
    const int near_sharp = contrast_near(sharp, 0.35f, 0.5f), far_sharp = contrast_near(sharp, 0.65f, 0.5f);
    // Without real contrast in the sharp picture the ratios below would mean nothing: a blank
    // picture would pass the first one with 0 against 0.
    ASSERT_GT(near_sharp, 100);
    ASSERT_GT(far_sharp, 100);
    EXPECT_GE(contrast_near(blurred, 0.35f, 0.5f), near_sharp * 9 / 10) << "the near checker is in focus";
    EXPECT_LT(contrast_near(blurred, 0.65f, 0.5f), far_sharp / 3) << "the far checker is out of focus";
}

TEST(DepthOfField, FocusingFarTurnsItRound) {
    VELKARO_NEED_RENDERER(h);
    const TwoCheckers scene(*h->renderer);
    DepthOfFieldSettings focus;
    // The same scene with the focus moved from 4 to 40 swaps the two results, so the blur has to
    // follow the distance and work in front of the focus as well as behind it.
    focus.focal_distance = 40.f;
    focus.focal_size = 4.f;
    focus.aperture = 0.5f;
    const Image sharp = drawn_with_focus(*h->renderer, scene, nullptr);
    const Image picture = drawn_with_focus(*h->renderer, scene, &focus);
    EXPECT_LT(contrast_near(picture, 0.35f, 0.5f), contrast_near(sharp, 0.35f, 0.5f) / 3);
    EXPECT_GE(contrast_near(picture, 0.65f, 0.5f), contrast_near(sharp, 0.65f, 0.5f) * 9 / 10);
}

TEST(DepthOfField, NoBlurAllowedLeavesThePictureAsDrawn) {
    VELKARO_NEED_RENDERER(h);
    const TwoCheckers scene(*h->renderer);
    DepthOfFieldSettings focus;
    focus.focal_distance = 4.f;
    focus.max_blur = 0.f;
    const Image sharp = drawn_with_focus(*h->renderer, scene, nullptr);
    const Image same = drawn_with_focus(*h->renderer, scene, &focus);
    // Every byte is compared, with no tolerance: a blur of zero may not even shift a value by
    // rounding.
    EXPECT_EQ(same.rgba, sharp.rgba);
}

// A camera with the effect draws straight into the window, and the window is
// blurred where it stands: the same picture as drawing off screen, blurring
// there and copying it over.
TEST(DepthOfField, BlurredInTheWindowAsWhenBlurredOffScreen) {
    VELKARO_NEED_RENDERER(h);
    const TwoCheckers scene(*h->renderer);
    DepthOfFieldSettings focus;
    focus.focal_distance = 4.f;
    focus.focal_size = 1.f;
    focus.aperture = 0.5f;
    focus.max_blur = 0.8f;
    focus.near_plane = flat_view().near_plane;
    focus.far_plane = flat_view().far_plane;
    auto target = RenderTarget::create(1280, 720);
    ASSERT_TRUE(target);
    h->renderer->begin_frame();
    h->renderer->draw_view(flat_view(), scene.items);
    const Image sharp = h->renderer->read_pixels();
    const int near_sharp = contrast_near(sharp, 0.35f, 0.5f), far_sharp = contrast_near(sharp, 0.65f, 0.5f);

    h->renderer->begin_frame();
    h->renderer->clear(*target);
    h->renderer->draw_view(flat_view(), scene.items, target.get());
    h->renderer->apply_depth_of_field(*target, focus);
    h->renderer->present_scaled(*target);
    const Image off_screen = h->renderer->read_pixels();

    h->renderer->begin_frame();
    h->renderer->draw_view(flat_view(), scene.items);
    ASSERT_TRUE(h->renderer->can_blur_window());
    ASSERT_TRUE(h->renderer->apply_depth_of_field_in_window(focus));
    const Image in_window = h->renderer->read_pixels();
    ASSERT_EQ(in_window.rgba.size(), off_screen.rgba.size());
    // The window may be stored upside down: the small copies then pick their
    // pixels a step apart, which moves an edge of the blur by a pixel or two.
    double difference = 0;
    for (size_t i = 0; i < off_screen.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c) difference += std::abs(int(off_screen.rgba[i + c]) - int(in_window.rgba[i + c]));
    EXPECT_LT(difference / double(off_screen.rgba.size() / 4 * 3), 0.5) << "on average under half a step of 255";
    EXPECT_GE(contrast_near(in_window, 0.35f, 0.5f), near_sharp * 9 / 10) << "the near checker stays sharp";
    EXPECT_LT(contrast_near(in_window, 0.65f, 0.5f), far_sharp / 2) << "and the far checker is blurred";
}

TEST(RenderScale, ASmallerPictureFillsTheWholeWindow) {
    VELKARO_NEED_RENDERER(h);
    // At 640 by 360 the target has the window's shape, so stretching it by two moves no edge to
    // another fraction of the picture.
    auto half = RenderTarget::create(640, 360);
    ASSERT_TRUE(half);
    View view = flat_view();
    view.clear = ClearMode::solid_color;
    view.clear_color = {0, 0, 0, 1};
    const Material red = colored({1, 0, 0, 1});
    // A red box over the right half of the picture.
    view.orthographic = true;
    view.orthographic_size = 1.f;
    // The view is 1.78 wide on each side of its middle. A box 3.56 wide centred at 1.78 runs from
    // 0 to 3.56, so its left edge falls on the middle of the picture.
    const DrawItem box{h->renderer->builtin_mesh(BuiltinMesh::box), &red, placed({1.78f, 0, 5}, {3.56f, 4, 1})};
    h->renderer->begin_frame();
    h->renderer->draw_view(view, {&box, 1}, half.get());
    h->renderer->present_scaled(*half);
    const Image window = h->renderer->read_pixels();
    ASSERT_EQ(window.width, 1280);
    EXPECT_TRUE(color_near(pixel_at(window, 0.35f, 0.5f), {0, 0, 0}));
    EXPECT_TRUE(color_near(pixel_at(window, 0.75f, 0.5f), {255, 0, 0}));
    // The bottom right corner is red only if the picture was stretched; copied pixel for pixel it
    // would cover a quarter of the window.
    EXPECT_TRUE(color_near(pixel_at(window, 0.98f, 0.98f), {255, 0, 0}));
}

}  // namespace
}  // namespace velkaro::render::testing
