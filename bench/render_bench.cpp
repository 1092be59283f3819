// Frame time of a city under the software renderer: 500 buildings, a road
// loop, grass, four cars with their wheels, sky and fog, seen by a chase
// camera plus a minimap camera in a corner, and the chase view alone with and
// without the depth-of-field blur. Needs a display (xvfb-run).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/car_shapes.hpp"
#include "platform/render/post_process.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scenery_shapes.hpp"
#include "platform/render/ui_drawing.hpp"
#include "platform/render/ui_layer.hpp"

namespace {

using namespace velkaro::render;

// The window and scene shared by all the benchmarks here. The window is declared before the
// renderer made from it, so the renderer is destroyed first. Draw items point at the materials in
// this struct, so a City must stay at one address while its items are in use.
struct City {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    Material facade, asphalt, grass, sky;
    Material paints[4];
    std::vector<DrawItem> scenery;  // buildings, road and ground
    std::vector<glm::vec3> lap;     // the road's centre line
};

// Builds the city on the first call and returns the same one afterwards. A failure is remembered
// too: without a display every later call gives null, and callers must check for it.
City* city() {
    static std::unique_ptr<City> made = [] {
        auto c = std::make_unique<City>();
        c->window = Window::open("velkaro render bench");
        // The renderer stays null if the window failed, so the single check below covers both
        // failures.
        if (c->window) c->renderer = Renderer::create(*c->window);
        if (!c->renderer) return std::unique_ptr<City>();
        Renderer& r = *c->renderer;
        c->facade.texture = r.procedural_texture(ProceduralTexture::building_windows);
        c->asphalt.texture = r.procedural_texture(ProceduralTexture::road);
        c->grass.texture = r.procedural_texture(ProceduralTexture::grass);
        c->grass.texture_transforms["_MainTex"].scale = {60, 60};
        c->sky.color = {0.35f, 0.55f, 0.85f, 1};
        const glm::vec4 paint_colors[] = {
            {0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1}, {0.9f, 0.8f, 0.1f, 1}, {0.9f, 0.9f, 0.9f, 1}};
        for (int i = 0; i < 4; ++i) c->paints[i].color = paint_colors[i];

        std::vector<MeshId> blocks;
        // Eight sizes shared by all the blocks; the last, v = 7, is 16 by 57 by 17.
        for (int v = 0; v < 8; ++v)
            blocks.push_back(r.add_mesh(
                building_mesh({12.f + float(v % 3) * 4.f, 15.f + float(v) * 6.f, 12.f + float(v % 2) * 5.f})));
        // 64 points round an ellipse with radii 165 and 105. The first point is not repeated at
        // the end. The road is raised 0.05 above height 0, where the cars and blocks are placed.
        for (int i = 0; i < 64; ++i) {
            const float a = float(i) / 64.f * 6.2831853f;
            c->lap.push_back({std::cos(a) * 165.f, 0.05f, std::sin(a) * 105.f});
        }
        // 500 blocks on a 30-unit grid, leaving the road loop clear.
        const auto near_road = [&](glm::vec3 p) {
            // Measures on the ground plane to the points, not to the lines between them. That
            // leaves no gap, because neighbouring points are at most about 16 units apart, well
            // within the 24 kept clear.
            for (const glm::vec3& q : c->lap)
                if (glm::distance(glm::vec2(p.x, p.z), glm::vec2(q.x, q.z)) < 24.f) return true;
            return false;
        };
        // Both loops test the count, so filling stops in the middle of a row at 500. The grid
        // bounds end it after 30 × 25 = 750 cells in any case.
        for (int row = 0; row < 30 && c->scenery.size() < 500; ++row)
            for (int col = 0; col < 25 && c->scenery.size() < 500; ++col) {
                // Row 12, column 12 is the origin; column 0 is at x = -360.
                const glm::vec3 at(float(col - 12) * 30.f, 0.f, float(row - 12) * 30.f);
                if (near_road(at)) continue;
                glm::mat4 model = glm::translate(glm::mat4(1.f), at);
                // Quarter turns picked from the cell, the same on every run: row 1, column 2 gives
                // 13 % 4 = 1, so 90 degrees.
                model = glm::rotate(model, glm::radians(float((row * 7 + col * 3) % 4) * 90.f), glm::vec3(0, 1, 0));
                c->scenery.push_back({blocks[std::size_t((row * 5 + col) % 8)], &c->facade, model});
            }
        c->scenery.push_back({r.add_mesh(road_mesh(c->lap, 10.f, true)), &c->asphalt, glm::mat4(1.f)});
        c->scenery.push_back(
            {r.builtin_mesh(BuiltinMesh::plane), &c->grass, glm::scale(glm::mat4(1.f), glm::vec3(90.f, 1.f, 100.f))});
        // Only the pointer moves out; the City stays where it was allocated, so the material
        // addresses stored in the scenery remain valid.
        return c;
    }();
    return made.get();
}

// The four cars at `t` seconds along the loop, each body with four wheels.
std::vector<DrawItem> cars_at(City& c, float t) {
    std::vector<DrawItem> items;
    Renderer& r = *c.renderer;
    for (int car = 0; car < 4; ++car) {
        // A lap takes 2π / 0.2, about 31 s. Each car is 0.08 radians ahead of the one before, so
        // car 0 is the hindmost and a camera behind it has the others in front.
        const float a = t * 0.2f + float(car) * 0.08f;
        const glm::vec3 at(std::cos(a) * 165.f, 0.f, std::sin(a) * 105.f);
        // The derivative of the position by the angle, which is the direction of travel.
        const glm::vec3 heading = glm::normalize(glm::vec3(-std::sin(a) * 165.f, 0.f, std::cos(a) * 105.f));
        glm::mat4 body = glm::translate(glm::mat4(1.f), at);
        // Turns the model's +z axis onto the heading.
        body = glm::rotate(body, std::atan2(heading.x, heading.z), glm::vec3(0, 1, 0));
        // Each body goes in before its wheels, so items[0] is the first car's body; the callers
        // aim their cameras by it.
        items.push_back({r.builtin_mesh(BuiltinMesh::car_body), &c.paints[car], body});
        for (const glm::vec3& w : car_wheel_positions())
            items.push_back({r.builtin_mesh(BuiltinMesh::wheel), nullptr,
                             glm::rotate(glm::translate(body, w), t * 20.f, glm::vec3(1, 0, 0))});
    }
    return items;
}

// Reads the car's place from the matrix's fourth column and its forward direction from the third.
// The camera sits 8 behind and 3 above, looking at a point 1 above the car's origin.
View chase_view(City& c, const DrawItem& lead_car) {
    View v;
    const glm::vec3 car(lead_car.model[3]);
    const glm::vec3 forward = glm::normalize(glm::vec3(lead_car.model[2]));
    v.position = car - forward * 8.f + glm::vec3(0, 3, 0);
    v.rotation = glm::quatLookAtLH(glm::normalize(car + glm::vec3(0, 1, 0) - v.position), glm::vec3(0, 1, 0));
    v.sky = &c.sky;
    v.fog = {true, FogMode::linear, -7.f, 129.f, 0.f, {150 / 255.f, 186 / 255.f, 205 / 255.f, 1}};
    return v;
}

View minimap_view(const DrawItem& lead_car) {
    View v;
    v.position = glm::vec3(lead_car.model[3]) + glm::vec3(0, 170, 0);
    // A quarter turn about x swings the view from +z to straight down.
    v.rotation = glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0));
    v.orthographic = true;
    v.orthographic_size = 60.f;
    v.viewport = {0.78f, 0.03f, 0.2f, 0.3f};
    v.clear = ClearMode::solid_color;
    return v;
}

// With batching, the scenery is handed over once and each frame passes only the cars. Without it,
// the scenery is appended to the item list every frame, and that copying is part of the measured
// time.
void draw_city_frames(benchmark::State& state, bool batched) {
    City* c = city();
    if (!c) {
        state.SkipWithError("no display for a window; run under xvfb-run");
        return;
    }
    Renderer& r = *c->renderer;
    const StaticBatchId batch = batched ? r.add_static_batch(c->scenery) : StaticBatchId::none;
    float t = 0.f;
    for (auto _ : state) {
        std::vector<DrawItem> items = cars_at(*c, t);
        if (!batched) items.insert(items.end(), c->scenery.begin(), c->scenery.end());
        r.begin_frame();
        r.draw_view(chase_view(*c, items[0]), items);
        // Read between the two views, so it leaves out the minimap's calls.
        const int main_calls = r.stats().draw_calls;
        r.draw_view(minimap_view(items[0]), items);
        glFinish();  // count the drawing itself, not just handing it over
        state.counters["main_view_draw_calls"] = main_calls;
        state.counters["draw_calls"] = r.stats().draw_calls;
        // A fixed step, not the measured time, so the nth frame shows the same picture on a fast
        // or a slow machine.
        t += 1.f / 60.f;
    }
    // The renderer outlives this benchmark, and a batch left behind would burden the ones after
    // it.
    if (batched) r.remove_static_batch(batch);
}

void BM_CityFrameStaticBatched(benchmark::State& state) { draw_city_frames(state, true); }
void BM_CityFrameEveryItemDrawn(benchmark::State& state) { draw_city_frames(state, false); }

BENCHMARK(BM_CityFrameStaticBatched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CityFrameEveryItemDrawn)->Unit(benchmark::kMillisecond);

// The chase view of the city alone, then with the depth-of-field blur over
// the window: the difference is what the effect costs a frame.
void city_with_focus(benchmark::State& state, bool blurred) {
    City* c = city();
    if (!c) {
        state.SkipWithError("no display for a window; run under xvfb-run");
        return;
    }
    Renderer& r = *c->renderer;
    const StaticBatchId batch = r.add_static_batch(c->scenery);
    // The cars and the view are built once, outside the timing, so the sharp and the blurred run
    // draw the same still picture.
    const std::vector<DrawItem> items = cars_at(*c, 0.f);
    const View view = chase_view(*c, items[0]);
    DepthOfFieldSettings focus;
    // Close to the car: the camera is 8 back and 3 up, about 8.5 from its origin.
    focus.focal_distance = 8.f;
    focus.focal_size = 4.f;
    focus.aperture = 0.08f;
    // Must be the planes the view was drawn with, or the stored depths would turn into wrong
    // distances.
    focus.near_plane = view.near_plane;
    focus.far_plane = view.far_plane;
    for (auto _ : state) {
        r.begin_frame();
        r.draw_view(view, items);
        // The sharp run never makes this call. On failure the loop is left by break, not return,
        // so the batch is still removed below.
        if (blurred && !r.apply_depth_of_field_in_window(focus)) {
            state.SkipWithError("the window's depth cannot be read back");
            break;
        }
        glFinish();
    }
    r.remove_static_batch(batch);
}

void BM_CityViewSharp(benchmark::State& state) { city_with_focus(state, false); }
void BM_CityViewWithDepthOfField(benchmark::State& state) { city_with_focus(state, true); }
BENCHMARK(BM_CityViewSharp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CityViewWithDepthOfField)->Unit(benchmark::kMillisecond);

// What one window of pixels costs: four layers of a kind, each over the
// whole 1280x720 window, in nanoseconds per pixel.
enum class Layer { lit_plain, lit_textured, lit_textured_fogged, sky, ui_opaque, ui_see_through, ui_picture };

void fill_layers(benchmark::State& state, Layer kind) {
    City* c = city();
    if (!c) {
        state.SkipWithError("no display for a window; run under xvfb-run");
        return;
    }
    // Made once, after the city, so at exit it is destroyed before the window it was created on.
    static std::unique_ptr<UiLayer> ui = UiLayer::create(*c->window);
    Renderer& r = *c->renderer;
    const MeshId box = r.builtin_mesh(BuiltinMesh::box);
    Material plain, textured;
    plain.color = {0.8f, 0.3f, 0.2f, 1};
    textured.texture = r.procedural_texture(ProceduralTexture::road);
    View view;
    view.clear = ClearMode::sky;
    view.sky = &c->sky;
    if (kind == Layer::lit_textured_fogged) view.fog = {true, FogMode::linear, 0.f, 100.f, 0.f, {0.6f, 0.7f, 0.8f, 1}};
    std::vector<DrawItem> walls;  // far first, so every layer passes the depth test
    // The wall centres lie at z = 40, 35, 30 and 25. The sky case leaves the list empty.
    if (kind != Layer::sky)
        for (int i = 0; i < 4; ++i)
            walls.push_back({box, kind == Layer::lit_plain ? &plain : &textured,
                             glm::scale(glm::translate(glm::mat4(1.f), {0.f, 0.f, 40.f - 5.f * float(i)}),
                                        glm::vec3(200.f, 200.f, 1.f))});
    const bool on_ui = kind == Layer::ui_opaque || kind == Layer::ui_see_through || kind == Layer::ui_picture;
    // Taken in pixels, which on a high-density display can be more than the window's nominal size;
    // the result is divided by the same figure.
    const glm::ivec2 size = c->window->drawable_size();
    const UiRect whole{0.f, 0.f, float(size.x), float(size.y)};
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        r.begin_frame();
        if (on_ui) {
            ui->begin_ui_frame();
            for (int i = 0; i < 4; ++i) {
                // Alpha decides the case: 0.9 for the picture, 0.85 for the see-through rectangle
                // and 1 for the opaque one.
                if (kind == Layer::ui_picture) draw_ui_image(textured.texture, whole, {1, 1, 1, 0.9f});
                else draw_ui_rect(whole, {0.2f, 0.3f, 0.4f, kind == Layer::ui_opaque ? 1.f : 0.85f});
            }
            ui->end_ui_frame();
        } else if (kind == Layer::sky) {
            // Each view without items repaints the sky over the whole window, which makes the four
            // layers.
            for (int i = 0; i < 4; ++i) r.draw_view(view, {});
        } else {
            r.draw_view(view, walls);
        }
        glFinish();
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - started).count();
    // The 4 is the number of layers and must match the loops above. At 1280x720 a frame fills
    // 3,686,400 pixels, so 3.6864 ms a frame comes to 1 ns per pixel.
    state.counters["ns_per_pixel"] = ns / (double(state.iterations()) * 4.0 * double(size.x) * double(size.y));
}

// The second argument names the case in the report, as in fill_layers/lit_plain; the third is
// passed on as kind.
BENCHMARK_CAPTURE(fill_layers, lit_plain, Layer::lit_plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fill_layers, lit_textured, Layer::lit_textured)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fill_layers, lit_textured_fogged, Layer::lit_textured_fogged)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fill_layers, sky, Layer::sky)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fill_layers, ui_opaque, Layer::ui_opaque)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fill_layers, ui_see_through, Layer::ui_see_through)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fill_layers, ui_picture, Layer::ui_picture)->Unit(benchmark::kMillisecond);

}  // namespace
