/*
 * Opens a window, renderer and interface layer when a test first asks and hands the same set to
 * later callers; a failed opening is remembered, so later calls return null without trying again.
 * The helpers build plain views, transforms and materials. A drawing check usually runs through
 * draw_one_view for the picture, pixel_at for one pixel of it and color_near for the verdict.
 */
#include "render_harness.hpp"

#include <algorithm>

#include <glm/common.hpp>

#include <glm/gtc/matrix_transform.hpp>

namespace velkaro::render::testing {
namespace {

struct HarnessHolder {
    RenderHarness harness;
    bool tried = false;
    bool ready = false;
    ~HarnessHolder() {
        // The interface layer and the renderer were both created from the window, so the window
        // has to go last.
        harness.ui.reset();
        harness.renderer.reset();
        harness.window.reset();
    }
};

}  // namespace

RenderHarness* render_harness() {
    static HarnessHolder holder;
    if (!holder.tried) {
        holder.tried = true;
        holder.harness.window = Window::open("velkaro render tests");
        // Each step needs the window before it, and the interface layer is made only once a
        // renderer exists, so a non-null ui proves that all three are there.
        if (holder.harness.window) holder.harness.renderer = Renderer::create(*holder.harness.window);
        if (holder.harness.renderer) holder.harness.ui = UiLayer::create(*holder.harness.window);
        holder.ready = holder.harness.ui != nullptr;
    }
    return holder.ready ? &holder.harness : nullptr;
}

View flat_view() {
    View view;
    view.clear = ClearMode::solid_color;
    view.clear_color = {0.f, 0.f, 0.f, 1.f};
    view.lighting.ambient_color = glm::vec3(1.f);
    view.lighting.sun_color = glm::vec3(0.f);
    return view;
}

Image draw_one_view(Renderer& renderer, const View& view, std::span<const DrawItem> items) {
    renderer.begin_frame();
    renderer.draw_view(view, items);
    return renderer.read_pixels();
}

glm::mat4 placed(glm::vec3 position, glm::vec3 scale) {
    // The scale acts first and the move second, so the position itself is not scaled.
    return glm::scale(glm::translate(glm::mat4(1.f), position), scale);
}

Material colored(glm::vec4 color) {
    Material m;
    m.color = color;
    return m;
}

glm::u8vec4 pixel_at(const Image& image, float fx, float fy) {
    // A fraction of 1 would give the column just past the end; the clamp brings it back to the
    // last one.
    const int x = std::clamp(int(fx * float(image.width)), 0, image.width - 1);
    const int y = std::clamp(int(fy * float(image.height)), 0, image.height - 1);
    return image.pixel(x, y);
}

::testing::AssertionResult color_near(glm::u8vec4 actual, glm::ivec3 expected, int tolerance) {
    const glm::ivec3 got(actual.r, actual.g, actual.b);
    const glm::ivec3 diff = glm::abs(got - expected);
    if (diff.r <= tolerance && diff.g <= tolerance && diff.b <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << got.r << ", " << got.g << ", " << got.b << ") is not within "
                                         << tolerance << " of (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ")";
}

}  // namespace velkaro::render::testing
