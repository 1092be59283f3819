// One window, renderer and interface layer shared by the drawing tests, and
// small helpers to read colours back from pictures.
#pragma once
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/renderer.hpp"
#include "platform/render/ui_layer.hpp"

namespace velkaro::render::testing {

struct RenderHarness {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<UiLayer> ui;
};

// Opened on first use; null when there is no display.
RenderHarness* render_harness();

#define VELKARO_NEED_RENDERER(h)         \
    RenderHarness* h = render_harness(); \
    if (!h) GTEST_SKIP() << "no display to open a window on; run under xvfb-run"

// A camera at the origin looking along +z over a black clear, lit flat:
// surfaces show exactly their colour.
View flat_view();

// begin_frame, the view, and the picture.
Image draw_one_view(Renderer& renderer, const View& view, std::span<const DrawItem> items);

glm::mat4 placed(glm::vec3 position, glm::vec3 scale = glm::vec3(1.f));

Material colored(glm::vec4 color);

// The pixel at fractions of the picture's size from its top left.
glm::u8vec4 pixel_at(const Image& image, float fx, float fy);

// Whether every channel lies within `tolerance` of `expected` (0..255).
::testing::AssertionResult color_near(glm::u8vec4 actual, glm::ivec3 expected, int tolerance = 6);

}  // namespace velkaro::render::testing
