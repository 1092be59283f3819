/*
 * Runs the stage on three flags: Move_Right and Move_Left carry the old runner out, Move_Mid
 * brings the new one in. A press calls start_run_out, on_update steps the runner each frame, and
 * each arrival clears its flag; a side arrival then starts the run-in. current_character is the
 * number on the card and Character_Selected the model that moves, and the two differ during a
 * run-out. Browsing changes only these. The choice reaches Selection through set_game_data_values
 * or a purchase, and activate_character reads it back from there.
 */
#include "frontend/character_selection.hpp"

#include <cmath>

#include "ads/read_date.hpp"
#include "audio/play_btn_sound.hpp"
#include "frontend/characer_selection_env.hpp"
#include "frontend/price_label.hpp"
#include "platform/animator.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "presentation/components_by_name.hpp"
#include "presentation/widget_switches.hpp"
#include "state/messages.hpp"
#include "state/pref_keys.hpp"
#include "state/selection.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(character_selection);

void character_selection::describe(Description<character_selection>& d) {
    using C = character_selection;
    d.field("guns", &C::guns)
        .field("Players", &C::Players)
        .field("btns_Character", &C::btns_Character)
        .field("Normal_Char_Sprite", &C::Normal_Char_Sprite)
        .field("Selected_Char_Sprite", &C::Selected_Char_Sprite)
        .field("Right_Point", &C::Right_Point)
        .field("Left_Point", &C::Left_Point)
        .field("Mid_Point", &C::Mid_Point)
        .field("speed", &C::speed)
        .field("min_Pos", &C::min_Pos)
        .field("not_enough_coinobj", &C::not_enough_coinobj)
        .field("loading_panel", &C::loading_panel)
        .field("LevelSelectionPanel", &C::LevelSelectionPanel)
        .field("Move_Right", &C::Move_Right)
        .field("Move_Left", &C::Move_Left)
        .field("Move_Mid", &C::Move_Mid)
        .field("Cancel_Updates", &C::Cancel_Updates)
        .field("Character_Selected", &C::Character_Selected)
        .field("current_character", &C::current_character)
        .field("total_characters", &C::total_characters)
        .field("charac_env", &C::charac_env)
        .field("ads_obj", &C::ads_obj)
        .field("MainMenu_Panel", &C::MainMenu_Panel)
        .field("image_btns", &C::image_btns)
        .field("name_red_image", &C::name_red_image)
        .field("name_black_image", &C::name_black_image)
        .field("Character_OFF", &C::Character_OFF);
    d.operation("Next_CharacterBtn_Clicked", &C::Next_CharacterBtn_Clicked)
        .operation("Prev_CharacterBtn_Clicked", &C::Prev_CharacterBtn_Clicked)
        .operation("next_character_btn_click", &C::next_character_btn_click)
        .operation("prev_character_btn_click", &C::prev_character_btn_click)
        .operation("character_btn_click", &C::character_btn_click)
        .operation("Character_Btn_Clicked", &C::Character_Btn_Clicked)
        .operation("buy_character", &C::buy_character)
        .operation("set_game_data_values", &C::set_game_data_values)
        .operation("next_pressed", &C::next_pressed)
        .operation("next_pressed_G3", &C::next_pressed_G3)
        .operation("back_pressed", &C::back_pressed)
        .operation("rate_us_pressed", &C::rate_us_pressed)
        .operation("make_character_enable", &C::make_character_enable)
        .operation("make_character_disable", &C::make_character_disable)
        .operation("Show_FB_Banner", &C::Show_FB_Banner)
        .operation("Hide_Banner", &C::Hide_Banner)
        .operation("show_total_coins", &C::show_total_coins)
        .operation("activate_character", &C::activate_character)
        .operation("disable_all", &C::disable_all)
        .operation("Disable_EveryThing", &C::Disable_EveryThing)
        .operation("Enable_EveryThing", &C::Enable_EveryThing)
        .operation("Off_All_Characters", &C::Off_All_Characters);
}

namespace {

constexpr float run_out_left_yaw = 90.f;
constexpr float run_out_right_yaw = -90.f;

GameObject* first_child(GameObject* o) { return o && !o->children().empty() ? o->child(0) : nullptr; }

void trigger(GameObject* model, const char* name) {
    if (GameObject* figure = first_child(model))
        if (auto* animator = figure->get_component<Animator>()) animator->set_trigger(name);
}

void face(GameObject* o, float yaw) {
    if (o) o->set_local_rotation(quat_from_euler_degrees({0.f, yaw, 0.f}));
}

void show_with_figure(GameObject* model) {
    if (!model) return;
    model->set_active(true);
    if (GameObject* figure = first_child(model)) figure->set_active(true);
}

}  // namespace

GameObject* character_selection::model(int n) const {
    return n >= 0 && n < int(Players.size()) ? Players[size_t(n)].get() : nullptr;
}

void character_selection::show_entry(int n, bool shown) {
    if (n >= 0 && n < int(guns.size())) set_shown(guns[size_t(n)], shown);
}

// Looked up by tag anew on each call, so charac_env follows a showroom that has come or gone and
// is null when there is none.
void character_selection::find_showroom() {
    GameObject* showroom = find_with_tag(tags::characters);
    charac_env = showroom ? showroom->get_component<characer_selection_env>() : nullptr;
}

// The order matters: activate_character takes current_character from Selection, and
// set_game_data_values then writes current_character back. Swapped, a number left from earlier
// browsing, or the initial 0, would be written over the choice.
void character_selection::on_enable() {
    Disable_EveryThing();
    ads_obj = find_with_tag(tags::ads_obj);
    show_total_coins();
    activate_character();
    set_game_data_values();
    Enable_EveryThing();
}

void character_selection::on_disable() {
    Disable_EveryThing();
    Off_All_Characters();
}

// Tested in this order, an arrival at a side, which sets Move_Mid, lets the new runner take its
// first step in the same frame.
void character_selection::on_update() {
    if (Move_Right && Right_Point) step_towards(*Right_Point);
    if (Move_Left && Left_Point) step_towards(*Left_Point);
    if (Move_Mid && Mid_Point) step_towards(*Mid_Point);
}

void character_selection::step_towards(const GameObject& point) {
    if (Cancel_Updates || !Character_Selected) return;
    GameObject& runner = *Character_Selected;
    const Vec3 from = runner.local_position();
    const Vec3 to = point.local_position();
    const Vec3 gap = to - from;
    const float length = glm::length(gap);
    const float reach = speed * delta_time();
    // Goes one frame's distance along the straight line, or lands on the point when that is
    // nearer: at speed 300 and a frame of 0.02 s the reach is 6 units. The test for zero length
    // keeps the division from running on an empty gap.
    runner.set_local_position(length <= reach || length <= 0.f ? to : from + gap / length * reach);
    // Only x decides arrival, and it need not be exact: with min_Pos at 2, a runner 1.5 units
    // short counts as there. A min_Pos of 0 would never let anyone arrive.
    if (std::abs(runner.local_position().x - to.x) >= min_Pos) return;
    if (&point == Right_Point.get() && Move_Right) arrive_right();
    else if (&point == Left_Point.get() && Move_Left) arrive_left();
    else if (&point == Mid_Point.get() && Move_Mid) arrive_mid();
}

void character_selection::enter_from(const GameObject* point, float yaw) {
    // start_run_out has already moved current_character on, so this picks the newcomer.
    Character_Selected = model(current_character);
    show_entry(current_character, true);
    if (GameObject* runner = Character_Selected.get()) {
        if (point) runner->set_local_position(point->local_position());
        face(runner, yaw);
        show_with_figure(runner);
        trigger(runner, "Run");
    }
    Move_Mid = true;
}

// The one who ran out is gone; the card's driver runs in from the other side.
void character_selection::arrive_right() {
    Move_Right = false;
    disable_all();
    // The newcomer starts at the left and so runs right, with the same yaw as the one who left on
    // the right.
    enter_from(Left_Point.get(), run_out_right_yaw);
}

void character_selection::arrive_left() {
    Move_Left = false;
    disable_all();
    enter_from(Right_Point.get(), run_out_left_yaw);
}

void character_selection::arrive_mid() {
    // Ends the run where the runner is now, which may be up to min_Pos short of the point along x.
    Move_Mid = false;
    face(Character_Selected.get(), 0.f);
    trigger(Character_Selected.get(), "PlayAnim");
}

// The card turns to the driver `coming` at once, so its RACE (or its price)
// answers a press while the stage still runs; the one on the stage runs out
// first. Pressed again mid-run, the same runner keeps going.
void character_selection::start_run_out(float yaw, bool& direction, int coming) {
    // Read before the flags are cleared below. During a run-out current_character already names
    // the coming driver, so the runner must not be taken from it: pressing next twice from 1 with
    // three characters keeps model 1 running while the card goes to 2, then 3.
    const bool running_out = Move_Right || Move_Left;
    // All three go down so that one leg runs at a time; `direction` refers to one of them and is
    // raised last. A run-in broken off here becomes a run-out of that same driver.
    Move_Right = Move_Left = Move_Mid = false;
    Cancel_Updates = true;
    show_entry(current_character, false);
    find_showroom();
    if (!running_out) Character_Selected = model(current_character);
    face(Character_Selected.get(), yaw);
    face(first_child(Character_Selected.get()), 0.f);
    trigger(Character_Selected.get(), "Run");
    current_character = coming;
    show_entry(current_character, true);
    Cancel_Updates = false;
    direction = true;
    play_button_click();
}

// With total_characters at 2 the numbers go 1, 2, 1; number 0 is passed over when wrapping in
// either direction.
void character_selection::Next_CharacterBtn_Clicked() {
    start_run_out(run_out_right_yaw, Move_Right, next_number(current_character));
}

void character_selection::Prev_CharacterBtn_Clicked() {
    start_run_out(run_out_left_yaw, Move_Left, previous_number(current_character));
}

// Changes driver with no run. disable_all goes first, since it would also switch off the card and
// the model about to be shown.
void character_selection::immediate_change(int n) {
    disable_all();
    current_character = n;
    show_entry(n, true);
    set_shown(model(n), true);
    if (charac_env) charac_env->make_charater_on(n);
    play_button_click();
}

void character_selection::next_character_btn_click() { immediate_change(next_number(current_character)); }

void character_selection::prev_character_btn_click() { immediate_change(previous_number(current_character)); }

// Switches the card and the showroom model but leaves the stage models alone. Hiding comes before
// showing, so a click on the current number ends with its card on.
void character_selection::character_btn_click(int i) {
    show_entry(current_character, false);
    show_entry(i, true);
    if (charac_env) charac_env->make_charater_on(i);
    current_character = i;
    play_button_click();
}

void character_selection::Character_Btn_Clicked(int no) {
    Disable_EveryThing();
    current_character = no;
    show_entry(no, true);
    set_shown(model(no), true);
    if (no >= 0 && no < int(btns_Character.size()) && btns_Character[size_t(no)])
        if (auto* look = btns_Character[size_t(no)]->get_component<Image>()) look->picture = Selected_Char_Sprite;
    if (charac_env) charac_env->make_charater_on(no);
    play_button_click();
}

// Characters and vehicles share their numbers, and so their ownership: the
// lock display reads "weapons_unlocked_" n, which a bought character writes
// beside its own record.
void character_selection::buy_character(GameObject* coins_req) {
    find_showroom();
    PrefsStore& store = prefs();
    const int coins = store.get_int(pref_keys::total_coins);
    // A label with no readable price gives no value; then nothing is bought, no panel opens and
    // only the click sounds.
    const std::optional<int> price = price_in_label(coins_req, "character_selection");
    // Having exactly the price is enough: 500 coins against 500 buys and leaves 0.
    if (price && coins >= *price) {
        store.set_int(pref_keys::characters_unlocked(current_character), 1);
        store.set_int(pref_keys::weapons_unlocked(current_character), 1);
        // Comes before activate_character, which asks Selection whom to bring on; the other way
        // round the earlier driver would run in.
        Selection::choose_driver(current_character);
        disable_all();
        activate_character();
        store.set_int(pref_keys::total_coins, coins - *price);
        show_total_coins();
    } else if (price && not_enough_coinobj) {
        if (charac_env) charac_env->make_allcharater_off();
        Off_All_Characters();
        not_enough_coinobj->set_active(true);
        engine().send_message(*not_enough_coinobj, messages::set_prev_panel, &object());
    }
    play_button_click();
}

void character_selection::set_game_data_values() { Selection::choose_driver(current_character); }

// Both ways forward share this, so the number on the card becomes the choice. back_pressed skips
// it, so a driver only browsed to is not kept: the next on_enable starts again from Selection.
void character_selection::leave_stage() {
    disable_all();
    set_game_data_values();
    object().set_active(false);
    if (charac_env) charac_env->make_allcharater_off();
}

void character_selection::next_pressed(GameObject*) {
    leave_stage();
    if (loading_panel) {
        loading_panel->set_active(true);
        engine().send_message(*loading_panel, messages::start_loading, std::string("1"));
    }
    // Holds game time from here on, which next_pressed_G3 does not do; nothing in this class sets
    // the scale back.
    engine().set_time_scale(0.f);
    play_button_click();
}

void character_selection::next_pressed_G3(GameObject*) {
    leave_stage();
    set_shown(LevelSelectionPanel, true);
    play_button_click();
}

void character_selection::back_pressed() {
    object().set_active(false);
    if (charac_env) charac_env->make_allcharater_off();
    play_button_click();
}

void character_selection::rate_us_pressed() { play_button_click(); }

void character_selection::make_character_enable() {
    if (charac_env) charac_env->make_charater_on(current_character);
}

void character_selection::make_character_disable() {
    if (charac_env) charac_env->make_allcharater_off();
}

void character_selection::Show_FB_Banner() {
    if (ads_obj && read_date::dev_release) engine().send_message(*ads_obj, messages::show_banner, std::string("fb"));
}

void character_selection::Hide_Banner() {
    if (ads_obj) engine().send_message(*ads_obj, messages::hide_banner);
}

void character_selection::show_total_coins() { refresh_count_displays(); }

void character_selection::activate_character() {
    disable_all();
    find_showroom();
    const int selected = Selection::vehicle();
    // Starts at 1, as disable_all does, so entry 0 keeps its state here; Disable_EveryThing clears
    // that one too.
    for (int n = 1; n < int(guns.size()); ++n) show_entry(n, n == selected);
    current_character = selected;
    log_line("character " + std::to_string(selected));
    Character_Selected = model(selected);
    GameObject* runner = Character_Selected.get();
    if (!runner) {
        log_line("character_selection: no stage model for character " + std::to_string(selected));
        return;
    }
    if (Left_Point) runner->set_position(Left_Point->position());
    face(first_child(runner), 0.f);
    face(runner, run_out_right_yaw);
    show_with_figure(runner);
    trigger(runner, "Run");
    Move_Mid = true;
}

// Unlike Disable_EveryThing it leaves the button pictures and entry 0 of guns alone, though model
// 0 is switched off.
void character_selection::disable_all() {
    for (size_t n = 1; n < guns.size(); ++n) set_shown(guns[n], false);
    for (const Ref<GameObject>& player : Players) set_shown(player, false);
}

void character_selection::Disable_EveryThing() {
    for (const Ref<GameObject>& entry : guns) set_shown(entry, false);
    for (const Ref<GameObject>& player : Players) set_shown(player, false);
    for (const Ref<GameObject>& button : btns_Character)
        if (button)
            if (auto* look = button->get_component<Image>()) look->picture = Normal_Char_Sprite;
}

// Reads Selection and not current_character, so it shows the chosen driver even after others were
// browsed. It only switches on; hiding the rest is left to Disable_EveryThing.
void character_selection::Enable_EveryThing() {
    const int selected = Selection::vehicle();
    show_entry(selected, true);
    set_shown(model(selected), true);
}

void character_selection::Off_All_Characters() {
    for (const Ref<GameObject>& player : Players) set_shown(player, false);
}

}  // namespace velkaro
