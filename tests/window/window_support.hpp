// Helpers of the window tests: the fixture scenes, an engine on them, a
// window game that skips the test when there is no display, a component that
// switches fog off while its camera renders, and colour checks on pictures.
#pragma once
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "platform/component.hpp"
#include "platform/engine.hpp"
#include "platform/reflection.hpp"
#include "platform/render/image.hpp"
#include "platform/render/windowed_game.hpp"
#include "platform/render_settings.hpp"

namespace velkaro::window_test {

// The fixture data folder with the scenes "street", "foggy" and "minimap".
std::filesystem::path fixture_data();

// An engine on the fixture data, its scenes scanned.
std::unique_ptr<Engine> fixture_engine();

// A folder of its own for one test's files, removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

#define VELKARO_OPEN_WINDOW(game, engine)           \
    auto game = render::WindowedGame::open(engine); \
    if (!game) GTEST_SKIP() << "no display to open a window on; run under xvfb-run"

// Loads `scene` and runs `frames` frames of 1/60 s in the window.
void play(render::WindowedGame& game, Engine& engine, const std::string& scene, int frames = 2);

// What the player saw last, read back from the kept frame.
render::Image shown_picture(render::WindowedGame& game);

// Whether every channel lies within `tolerance` of `expected` (0..255).
::testing::AssertionResult color_near(const render::Image& picture, int x, int y, glm::ivec3 expected,
                                      int tolerance = 8);

// Switches the scene's fog off just before its camera renders and back
// just after, as a minimap camera does.
class FogOffWhileRendering final : public Component {
public:
    void on_pre_render() override {
        fog_before_ = render_settings().fog;
        render_settings().fog = false;
    }
    void on_post_render() override { render_settings().fog = fog_before_; }
    static void describe(Description<FogOffWhileRendering>&) {}

private:
    bool fog_before_ = false;
};

}  // namespace velkaro::window_test
