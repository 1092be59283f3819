// The level race in a window: start pressed, the countdown run, the road and
// the heads-up display on screen, and the HUD's pause button clicked with the
// mouse stopping the clock.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <set>

#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/render/image_files.hpp"
#include "platform/render/widget_layout.hpp"
#include "platform/render/windowed_game.hpp"
#include "platform/scene_manager.hpp"
#include "platform/settings.hpp"
#include "platform/store/prefs.hpp"
#include "scene/game_manager.hpp"
#include "scene/game_starter.hpp"
#include "support/game_scenes.hpp"
#include "support/mouse_clicks.hpp"

namespace velkaro {
namespace {

const glm::vec2 kWindow(1280, 720);

// A picture file of its own, removed afterwards.
class TempPicture {
public:
    TempPicture() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("velkaro-race-window-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".png");
    }
    ~TempPicture() {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class RaceWindow : public test::GameScenes {
protected:
    RaceWindow() { GameManager::level_no = 1; }

    // The window pixel rectangle (from the top-left) where the object stands now.
    std::optional<render::UiRect> rect_of(const std::string& path) {
        const GameObject* target = engine.find(path);
        if (!target) return std::nullopt;
        for (const render::LaidOutWidget& w : render::lay_out_widgets(engine.roots(), kWindow))
            if (w.object == target) return w.rect;
        return std::nullopt;
    }

    void click(render::WindowedGame& game, glm::ivec2 at) { test::click(game, at, at); }

    render::Image shown_picture(render::WindowedGame& game) {
        TempPicture file;
        if (!game.save_screenshot(file.path())) return {};
        return render::read_image_file(file.path()).value_or(render::Image());
    }
};

glm::ivec2 centre(const render::UiRect& r) { return glm::ivec2(r.center()); }

glm::ivec3 colour_at(const render::Image& picture, glm::ivec2 at) {
    const glm::u8vec4 p = picture.pixel(at.x, at.y);
    return {p.r, p.g, p.b};
}

::testing::AssertionResult near(const render::Image& picture, glm::ivec2 at, glm::ivec3 expected, int tolerance) {
    const glm::ivec3 got = colour_at(picture, at);
    const glm::ivec3 diff = glm::abs(got - expected);
    if (diff.r <= tolerance && diff.g <= tolerance && diff.b <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << at.x << ", " << at.y << ") is (" << got.r << ", " << got.g << ", "
                                         << got.b << "), not (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ")";
}

// Asphalt: a mid grey, whatever the light and the fog do to it.
::testing::AssertionResult road_grey(const render::Image& picture, glm::ivec2 at) {
    const glm::ivec3 c = colour_at(picture, at);
    const int spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
    if (spread <= 24 && c.r >= 50 && c.r <= 200) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << at.x << ", " << at.y << ") is (" << c.r << ", " << c.g << ", " << c.b
                                         << "), not road grey";
}

TEST_F(RaceWindow, StartCountdownRoadHudAndPauseByMouse) {
    auto game = render::WindowedGame::open(engine);
    if (!game) GTEST_SKIP() << "no display to open a window on; run under xvfb-run";
    ASSERT_TRUE(engine.scenes().load("1"));
    run(*game, 0.1f);

    const auto start = rect_of("Canvas/Start Panel/Start Button");
    ASSERT_TRUE(start) << "the start button is on screen";
    // Found while shown: finding by path sees active objects only.
    GameObject* canvas = engine.find("Canvas");
    ASSERT_NE(canvas, nullptr);
    GameObject* start_panel = canvas->find_child("Start Panel");
    GameObject* pause_panel = canvas->find_child("Pause Panel");
    ASSERT_TRUE(start_panel && pause_panel);
    ASSERT_FALSE(pause_panel->active_self());
    click(*game, centre(*start));
    EXPECT_FALSE(start_panel->active_self()) << "start pressed";
    run(*game, 6.f);
    ASSERT_TRUE(game_starter::is_Race_Begin) << "the countdown released the cars";

    const render::Image picture = shown_picture(*game);
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.height; y += 8)
        for (int x = 0; x < picture.width; x += 8) {
            const auto p = picture.pixel(x, y);
            colours.insert(std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b);
        }
    EXPECT_GE(colours.size(), 50u) << "the picture is nearly blank";

    // The road runs ahead of the car, beside the dashboard at the bottom.
    EXPECT_TRUE(road_grey(picture, {400, 540}));
    EXPECT_TRUE(road_grey(picture, {880, 540}));

    // Opaque HUD buttons show their own colour, sampled clear of their labels
    // and icons, halfway down their shaded faces.
    const auto pause = rect_of("Canvas/Pause Button");
    const auto air_strike = rect_of("Canvas/Items/Air Strike Button");
    const auto lap = rect_of("Canvas/Lap Panel");
    ASSERT_TRUE(pause && air_strike && lap) << "the HUD is laid out";
    EXPECT_TRUE(near(picture, {int(pause->x) + 5, int(pause->y + pause->height / 2)}, {0x2b, 0x7d, 0xe9}, 24));
    EXPECT_TRUE(
        near(picture, {int(air_strike->x) + 5, int(air_strike->y + air_strike->height / 2)}, {0xe8, 0x40, 0x2a}, 24));
    // The lap panel's dark card over the sky.
    const glm::ivec3 card = colour_at(picture, {int(lap->x) + 5, int(lap->y) + 5});
    EXPECT_LT(std::max({card.r, card.g, card.b}), 80) << "lap panel drawn";

    ASSERT_FLOAT_EQ(engine.time().time_scale, 1.f);
    click(*game, centre(*pause));
    EXPECT_FLOAT_EQ(engine.time().time_scale, 0.f) << "the pause button stops the clock";
    EXPECT_TRUE(pause_panel->active_self());
}

}  // namespace
}  // namespace velkaro
