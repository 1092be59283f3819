// A race the player turns away from (another window takes the focus, or the
// game is minimised) pauses, and the pause panel waits for them on return.
// Each runs on a display of its own, where no other test's window takes the focus.
#include <SDL.h>
#include <gtest/gtest.h>

#include "hud/in_game_gui.hpp"
#include "platform/store/prefs.hpp"
#include "scene/game_manager.hpp"
#include "state/pref_keys.hpp"
#include "support/game_window.hpp"
#include "support/own_display.hpp"

namespace velkaro {
namespace {

class FocusPause : public test::GameWindow {
protected:
    // level_no is static, so a value left by an earlier test would carry over if it weren't set
    // again here.
    FocusPause() { GameManager::level_no = 1; }
    // The race under way, the countdown over.
    void start_race() {
        // Both preferences go in before the load, since a first run would otherwise put the
        // language strip and the tip over the race.
        prefs().set_int(pref_keys::language_selected, 1);
        prefs().set_int(pref_keys::tip_once, 1);
        ASSERT_TRUE(engine.scenes().load("1"));
        run(0.5f);
        click("Canvas/Start Panel/Start Button");
        run(5.f);
        ASSERT_EQ(engine.time().time_scale, 1.f);
        // Lookup by path sees active objects only, so null here means the panel is hidden.
        ASSERT_EQ(engine.find("Canvas/Pause Panel"), nullptr);
    }
    // Queues a made-up event under the game window's own ID. SDL copies it into its queue, and the
    // game reacts only once it runs again, so callers follow this with run().
    void window_event(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(game->window().sdl_window());
        e.window.event = Uint8(id);
        SDL_PushEvent(&e);
    }
};

TEST_F(FocusPause, LosingTheFocusOrMinimisingPausesTheRaceUntilResumed) {
    if (!test::on_own_display()) return test::rerun_on_own_display();
    if (!game) GTEST_SKIP() << "no display to open a window on; run under xvfb-run";
    game->set_pauses_when_away(true);
    start_race();
    auto* gui = engine.find_object_of_type<InGameGUI>();
    ASSERT_NE(gui, nullptr);
    // Both ways of leaving share one race: the second pass needs the clock the first left at 1,
    // which is why the last check is an ASSERT.
    for (const auto& [away, back] : {std::pair{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                                     std::pair{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}}) {
        SCOPED_TRACE(int(away));
        window_event(away);
        run(0.1f);
        EXPECT_TRUE(game->window().in_background());
        EXPECT_EQ(engine.time().time_scale, 0.f) << "the race stopped";
        window_event(back);
        run(0.5f);
        EXPECT_FALSE(game->window().in_background());
        EXPECT_EQ(engine.time().time_scale, 0.f) << "still paused on return";
        EXPECT_NE(engine.find("Canvas/Pause Panel"), nullptr) << "the pause panel waits";
        // Coming back leaves the clock at 0; this call sets it going again.
        gui->resume_pressed();
        run(0.5f);
        ASSERT_EQ(engine.time().time_scale, 1.f) << "the race goes on once resumed";
    }
}

TEST_F(FocusPause, TurningAwayFromTheMenuChangesNothing) {
    if (!test::on_own_display()) return test::rerun_on_own_display();
    if (!game) GTEST_SKIP() << "no display to open a window on; run under xvfb-run";
    game->set_pauses_when_away(true);
    // With a language already chosen, the menu opens on its main panel instead of the languages.
    prefs().set_int(pref_keys::language_selected, 1);
    ASSERT_TRUE(engine.scenes().load("Main_Menu"));
    run(0.5f);
    window_event(SDL_WINDOWEVENT_FOCUS_LOST);
    run(0.1f);
    window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
    run(0.1f);
    EXPECT_EQ(engine.time().time_scale, 1.f);
}

}  // namespace
}  // namespace velkaro
