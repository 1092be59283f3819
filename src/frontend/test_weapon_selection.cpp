/*
 * Logs the selected-vehicle record at start, then redraws its buttons on each interface pass and
 * acts on a press in that same pass. Each button is drawn and hit-tested against one rectangle, so
 * the two cannot drift apart.
 */
#include "frontend/test_weapon_selection.hpp"

#include <string>

#include "platform/engine.hpp"
#include "platform/immediate_gui.hpp"
#include "platform/input.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/screen.hpp"
#include "presentation/widget_switches.hpp"
#include "state/game_data.hpp"

namespace velkaro {

VELKARO_COMPONENT(test_weapon_selection);

void test_weapon_selection::describe(Description<test_weapon_selection>& d) {
    d.field("weapon_sel_menu", &test_weapon_selection::weapon_sel_menu);
}

void test_weapon_selection::on_start() {
    game_data* record = game_data::Instance();
    log_line("Weapon no = " + std::to_string(record->get_ist_weapon_no()));
    log_line("clip size = " + std::to_string(record->ist_clip_size));
    log_line("damage = " + std::to_string(record->ist_damage));
    log_line("zoom = " + std::to_string(record->zoom));
}

namespace {

constexpr float side = 100.f;

// A button of the immediate interface: drawn this frame, pressed when the
// pointer went down inside it this frame.
bool gui_button(float top, const std::string& text) {
    const gui::Rect rect{0.f, top, side, side};
    gui::draw_picture(rect, nullptr);
    gui::draw_label(rect, text, 14);
    const InputState& input = engine().input();
    if (!input.get_button_down("Fire1")) return false;
    const float height = static_cast<float>(engine().screen().height);
    // The pointer's y counts up from the bottom while the rectangles count down from the top, so
    // it is flipped: on a screen 600 high, a pointer at 580 becomes 20, inside the first button.
    const Vec2 at(input.pointer.x, height - input.pointer.y);  // from the top-left
    // The right and bottom edges are left out, so a press at 250 belongs to the third button and
    // not also to the second, which spans 150 to 250.
    return at.x >= rect.x && at.x < rect.x + rect.width && at.y >= rect.y && at.y < rect.y + rect.height;
}

}  // namespace

void test_weapon_selection::on_gui() {
    if (gui_button(0.f, "select_weapon_selection")) set_shown(weapon_sel_menu, true);
    if (gui_button(150.f, "load_prev scene")) engine().scenes().load("weapon_selection");
    if (gui_button(250.f, "next scene")) engine().scenes().load("test_weapon_selection");
}

}  // namespace velkaro
