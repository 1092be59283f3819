// The mouse in the window: SDL button events on an interface button run its
// wiring, show it pressed while held, and reach the engine as touch 0.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input.hpp"
#include "support/mouse_clicks.hpp"
#include "window_support.hpp"

namespace velkaro::window_test {
namespace {

// The street fixture's buttons at 1280 x 720, from the top-left.
const glm::ivec2 hide_button{1088, 612};
const glm::ivec2 hide_button_corner{1000, 585};  // inside, clear of the label
const glm::ivec2 locked_button{384, 612};

using test::click;
using test::push_mouse;

TEST(Clicking, ClickOnAButtonRunsItsWiring) {
    auto engine = fixture_engine();
    VELKARO_OPEN_WINDOW(game, *engine);
    play(*game, *engine, "street");
    ASSERT_NE(engine->find("Canvas/Green Image"), nullptr);

    click(*game, hide_button, {hide_button.x + 300, hide_button.y});
    EXPECT_NE(engine->find("Canvas/Green Image"), nullptr) << "released outside the button: no click";

    click(*game, locked_button, locked_button);
    EXPECT_NE(engine->find("Red Box"), nullptr) << "an unpressable button does nothing";

    click(*game, hide_button, hide_button);
    EXPECT_EQ(engine->find("Canvas/Green Image"), nullptr) << "the wiring hid the image";
}

TEST(Clicking, HeldButtonShowsItsPressedColourAndTheMouseIsTouchZero) {
    auto engine = fixture_engine();
    VELKARO_OPEN_WINDOW(game, *engine);
    play(*game, *engine, "street");
    // #2030c0 tinted by the normal white, then by the pressed 0.8 grey.
    EXPECT_TRUE(color_near(shown_picture(*game), hide_button_corner.x, hide_button_corner.y, {32, 48, 192}, 3));

    push_mouse(*game, SDL_MOUSEBUTTONDOWN, hide_button);
    game->step(1.f / 60.f);
    EXPECT_TRUE(color_near(shown_picture(*game), hide_button_corner.x, hide_button_corner.y, {26, 38, 154}, 3));
    const InputState& input = engine->input();
    ASSERT_EQ(input.touches.size(), 1u);
    EXPECT_EQ(input.touches[0].phase, Touch::Began);
    EXPECT_EQ(input.touches[0].position, glm::vec2(hide_button.x, 720 - hide_button.y));
    EXPECT_TRUE(input.pointer_held);

    push_mouse(*game, SDL_MOUSEBUTTONUP, hide_button);
    game->step(1.f / 60.f);
    EXPECT_TRUE(color_near(shown_picture(*game), hide_button_corner.x, hide_button_corner.y, {32, 48, 192}, 3))
        << "released: the normal colour again";
    ASSERT_EQ(input.touches.size(), 1u);
    EXPECT_EQ(input.touches[0].phase, Touch::Ended);
    EXPECT_FALSE(input.pointer_held);
}

}  // namespace
}  // namespace velkaro::window_test
