/*
 * Gives the window tests an engine on their own fixture data, plays scenes in a windowed game and
 * reads back what it shows. fixture_engine only scans the scenes, so a test calls play to load one
 * before it looks at a picture. shown_picture goes by way of a screenshot file in a TempFolder,
 * and color_near then checks single pixels of the result.
 */
#include "window_support.hpp"

#include <unistd.h>

#include <atomic>

#include "platform/render/image_files.hpp"
#include "platform/scene_manager.hpp"

namespace velkaro::window_test {

VELKARO_TEST_COMPONENT(FogOffWhileRendering);

std::filesystem::path fixture_data() {
    return std::filesystem::path(VELKARO_SOURCE_DIR) / "tests" / "window" / "fixtures" / "data";
}

std::unique_ptr<Engine> fixture_engine() {
    auto engine = std::make_unique<Engine>(fixture_data());
    engine->scenes().scan(fixture_data() / "scenes");
    return engine;
}

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter keeps folders
    // within one program apart.
    path_ = std::filesystem::temp_directory_path() /
            ("velkaro-window-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error code form does not throw on a failed removal, which a destructor must not let out.
    std::filesystem::remove_all(path_, ec);
}

void play(render::WindowedGame& game, Engine& engine, const std::string& scene, int frames) {
    // A failed load leaves only this function, before any step; the calling test goes on.
    ASSERT_TRUE(engine.scenes().load(scene)) << scene;
    for (int i = 0; i < frames; ++i) game.step(1.f / 60.f);
}

render::Image shown_picture(render::WindowedGame& game) {
    TempFolder folder;
    const auto file = folder.path() / "shown.png";
    if (!game.save_screenshot(file)) return {};
    // The picture is in memory before the folder and its file are removed. A failed save or read
    // gives a default Image.
    return render::read_image_file(file).value_or(render::Image());
}

::testing::AssertionResult color_near(const render::Image& picture, int x, int y, glm::ivec3 expected, int tolerance) {
    // Checked first, so that pixel is asked only for places inside the picture.
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
        return ::testing::AssertionFailure()
               << "(" << x << ", " << y << ") is outside the " << picture.width << "x" << picture.height << " picture";
    const glm::u8vec4 p = picture.pixel(x, y);
    // Widened to signed whole numbers, because bytes would wrap: 10 - 12 has to give -2, not 254.
    const glm::ivec3 got(p.r, p.g, p.b);
    const glm::ivec3 diff = glm::abs(got - expected);
    if (diff.r <= tolerance && diff.g <= tolerance && diff.b <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour at (" << x << ", " << y << ") is (" << got.r << ", " << got.g
                                         << ", " << got.b << "), not within " << tolerance << " of (" << expected.r
                                         << ", " << expected.g << ", " << expected.b << ")";
}

}  // namespace velkaro::window_test
