/*
 * Drives the main menu by switching panels on and off and by storing the player's choices in the
 * preferences. on_enable fills in defaults and picks the first panels; after that the button
 * operations each hide one panel and show another, or send a message to a panel that runs itself,
 * such as the store or the garage. on_update turns the escape key into back, which undoes one step
 * according to which panel is showing. The stored rating answer decides whether leaving quits or
 * asks first.
 */
#include "frontend/main_menu_1.hpp"

#include "ads/ad_requests.hpp"
#include "ads/links.hpp"
#include "audio/loudness_settings.hpp"
#include "audio/play_btn_sound.hpp"
#include "frontend/preloadingscene.hpp"
#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "platform/input.hpp"
#include "platform/log.hpp"
#include "platform/screen.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "presentation/components_by_name.hpp"
#include "presentation/language_changer_manager.hpp"
#include "presentation/widget_switches.hpp"
#include "state/country_rule.hpp"
#include "state/game_data.hpp"
#include "state/messages.hpp"
#include "state/pref_keys.hpp"
#include "state/prefs_defaults.hpp"
#include "state/progress.hpp"
#include "state/selection.hpp"
#include "state/statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(main_menu_1);

int main_menu_1::mission_no = 0;
VELKARO_STATIC(main_menu_1, mission_no);

namespace {

// These are the values stored under yes_no_rate_us; yes_or_no also takes the last two as its
// argument.
constexpr int rate_not_asked = -1;
constexpr int rate_yes = 1;
constexpr int rate_no = 0;
// Valid scheme numbers are 0 to 3, and control_Ticks needs one entry for each.
constexpr int schemes = 4;

}  // namespace

void main_menu_1::describe(Description<main_menu_1>& d) {
    using M = main_menu_1;
    d.field("main_menu_panel", &M::main_menu_panel)
        .field("languages_panel", &M::languages_panel)
        .field("level_selection_panel", &M::level_selection_panel)
        .field("character_Selection", &M::character_Selection)
        .field("vehicle_Selection", &M::vehicle_Selection)
        .field("upgrade_Panel", &M::upgrade_Panel)
        .field("setting_menu_panel", &M::setting_menu_panel)
        .field("car_Control_Panel", &M::car_Control_Panel)
        .field("control_Ticks", &M::control_Ticks)
        .field("rate_us_panel", &M::rate_us_panel)
        .field("want_to_rate", &M::want_to_rate)
        .field("adv_panel", &M::adv_panel)
        .field("more_games_button", &M::more_games_button)
        .field("store_penel_play", &M::store_penel_play)
        .field("nec_panel", &M::nec_panel)
        .field("loading_panel", &M::loading_panel)
        .field("sound_objs", &M::sound_objs)
        .field("anim", &M::anim)
        .field("level_no", &M::level_no)
        .field("levels_unlocked", &M::levels_unlocked)
        .field("isMusicMute", &M::isMusicMute)
        .field("isSoundMute", &M::isSoundMute)
        .field("once", &M::once);
    d.operation("play_btn_presssed", &M::play_btn_presssed)
        .operation("level_btn_pressed", &M::level_btn_pressed)
        .operation("open_character_panel", &M::open_character_panel)
        .operation("open_level_panel", &M::open_level_panel)
        .operation("back_of_level_selection_pressed", &M::back_of_level_selection_pressed)
        .operation("play_game", &M::play_game)
        .operation("setting_btn_pressed", &M::setting_btn_pressed)
        .operation("back_of_setting_pressed", &M::back_of_setting_pressed)
        .operation("Open_Car_controls_Panel", &M::Open_Car_controls_Panel)
        .operation("Back_Of_Car_controls_Panel", &M::Back_Of_Car_controls_Panel)
        .operation("controlsInSettings", &M::controlsInSettings)
        .operation("music_clicked", &M::music_clicked)
        .operation("sound_clicked", &M::sound_clicked)
        .operation("language_change", &M::language_change)
        .operation("language_selection_panel", &M::language_selection_panel)
        .operation("store_open", &M::store_open)
        .operation("store_open_header", &M::store_open_header)
        .operation("nec_open", &M::nec_open)
        .operation("race_for_coins", &M::race_for_coins)
        .operation("exit", &M::exit)
        .operation("exit_rate", &M::exit_rate)
        .operation("yes_or_no", &M::yes_or_no)
        .operation("show_pop_up", &M::show_pop_up)
        .operation("quit", &M::quit)
        .operation("rate_us_btn_pressed", &M::rate_us_btn_pressed)
        .operation("more_game_pressed", &M::more_game_pressed)
        .operation("open_more_games1", &M::open_more_games1)
        .operation("privacy", &M::privacy)
        .operation("share_game", &M::share_game)
        .operation("Show_Banner", &M::Show_Banner)
        .operation("Hide_Banner", &M::Hide_Banner)
        .operation("back", &M::back);
}

// The level list's buttons need no gravity here: this build has no 2D physics.
void main_menu_1::on_create() { game_data::is_game_end = false; }

void main_menu_1::on_enable() {
    Show_Banner();
    // Comes before the reads below: it opens the first level, so the levels_unlocked copy taken
    // later already counts it.
    write_menu_defaults();
    write_default_int(pref_keys::yes_no_rate_us, rate_yes);
    PrefsStore& store = prefs();
    store.set_string(pref_keys::like_game, "yes");
    keep_one_more_games_button();
    levels_unlocked = Progress(store).levels_unlocked();
    if (Selection::menu_opens_on_levels()) {
        set_shown(main_menu_panel, false);
        set_shown(level_selection_panel, true);
    }
    // The language panel is offered only while no language is stored and the country rule does not
    // apply. A value is stored as soon as the panel is offered, so a player who leaves it with
    // back is not asked again on the next visit.
    if (player_in_pakistan(preloadingscene::ignore_country) || store.has_key(pref_keys::language_selected)) {
        set_shown(languages_panel, false);
        set_shown(main_menu_panel, true);
    } else {
        store.set_int(pref_keys::language_selected, 1);
        set_shown(languages_panel, true);
        set_shown(main_menu_panel, false);
    }
    // Must follow the panel choices above: it hides the main menu and the level list, and they
    // would show the main menu again if they ran later.
    open_garage_upgrades();
    Screen& screen = engine().screen();
    screen.sleep_timeout = Screen::NeverSleep;
    screen.orientation = Screen::Orientation::LandscapeLeft;
    refresh_count_displays();
}

void main_menu_1::on_update() {
    const InputState& input = engine().input();
    // Both inputs share one test, so a frame that reports the two together still goes back a
    // single step.
    if (input.get_key_down("escape") || input.get_button_down("Cancel")) back();
}

namespace {

// Clicks the Done button of the first active page under Card that has one, and returns what the
// click reports. False, also given when there is no card or no such page, tells back to send the
// panel its own back message.
bool press_shown_done(const GameObject& upgrade_panel) {
    const GameObject* card = upgrade_panel.find_child("Card");
    if (!card) return false;
    for (const auto& page : card->children()) {
        if (!page->active_self()) continue;
        const GameObject* done = page->find_child("Done");
        if (Button* button = done ? done->get_component<Button>() : nullptr) return button->click();
    }
    return false;
}

}  // namespace

// One press handles one panel, the first shown in this order, so panels that can lie over others
// are tested before those beneath. After back_of_level_selection_pressed, for instance, adv_panel
// and the main menu are both on: the first press closes adv_panel, the next reaches exit_rate. The
// main menu has no test of its own and falls to the last branch.
void main_menu_1::back() {
    const auto shown = [](const Ref<GameObject>& panel) { return panel && panel->active_self(); };
    // This panel and the store are closed by message rather than hidden here, because
    // open_over_current has reported to their receivers which panel they replaced.
    if (shown(nec_panel)) {
        send_message(nec_panel.get(), messages::ok_pressed);
    } else if (shown(store_penel_play)) {
        send_message(store_penel_play.get(), messages::back_pressed);
    } else if (shown(want_to_rate) || shown(rate_us_panel)) {
        set_shown(want_to_rate, false);
        set_shown(rate_us_panel, false);
    } else if (shown(adv_panel)) {
        set_shown(adv_panel, false);
    } else if (shown(car_Control_Panel)) {
        Back_Of_Car_controls_Panel();
    } else if (shown(setting_menu_panel)) {
        back_of_setting_pressed();
    } else if (shown(upgrade_Panel)) {
        // The shown page's Done also brings the vehicle's own buttons back.
        if (!press_shown_done(*upgrade_Panel)) send_message(upgrade_Panel.get(), messages::back_pressed);
    } else if (shown(vehicle_Selection)) {
        send_message(vehicle_Selection.get(), messages::back_pressed);
    } else if (shown(character_Selection)) {
        open_level_panel();
    } else if (shown(level_selection_panel)) {
        back_of_level_selection_pressed();
    } else if (shown(languages_panel)) {
        set_shown(languages_panel, false);  // the stored language stays
        set_shown(main_menu_panel, true);
    } else {
        exit_rate();
    }
}

// Back from a game's upgrade button: the garage on the selected vehicle's
// upgrade page, whose start returns to that game.
void main_menu_1::open_garage_upgrades() {
    // Checked before the return is taken, so a menu without a garage leaves the stored return
    // alone. An empty scene name means that no game is waiting, and the panels stay as on_enable
    // set them.
    if (!vehicle_Selection) return;
    const std::string scene = Selection::take_garage_return();
    if (scene.empty()) return;
    set_shown(main_menu_panel, false);
    set_shown(level_selection_panel, false);
    // Switched on first: a switched-off garage hears no message.
    vehicle_Selection->set_active(true);
    send_message(vehicle_Selection.get(), messages::set_next_scene, scene);
    send_message(vehicle_Selection.get(), messages::upgrade_weapon, Selection::vehicle());
}

// Gives the preferences the menu and the game rely on their starting values. The count displays
// are refreshed last so that they can pick up the counts written above.
void main_menu_1::write_menu_defaults() {
    write_default_int(pref_keys::consent_taken_or_not, 1);
    write_default_int(pref_keys::control_type, 0);
    Progress(prefs()).open_first_level();
    write_default_float(pref_keys::sen_value, 0.5f);
    write_default_int(pref_keys::Playing_first_time, 1);
    write_default_int(pref_keys::total_coins, 10);
    write_default_int(pref_keys::air_strike_count, 1);
    write_default_int(pref_keys::medic_pack_count, 2);
    write_default_int(pref_keys::grenade_count, 2);
    write_default_int(pref_keys::tut, 0);
    write_default_int(pref_keys::rate_us_pressed, 0);
    write_default_float(pref_keys::music_value, 1.f);
    write_default_float(pref_keys::sound_value, 1.f);
    refresh_count_displays();
}

// Also the last step of race_for_coins. The anim objects are only switched off in this class, here
// and when the settings open.
void main_menu_1::play_btn_presssed() {
    set_shown(main_menu_panel, false);
    set_shown(level_selection_panel, true);
    play_button_click();
    for (const Ref<GameObject>& o : anim) set_shown(o, false);
}

// The choice goes to Selection as well as to the field, since Selection is shared state that
// outlives this panel change. The level itself starts only with play_game.
void main_menu_1::level_btn_pressed(int level_no_pressed) {
    level_no = level_no_pressed;
    Selection::choose_level(level_no_pressed);
    set_shown(level_selection_panel, false);
    set_shown(character_Selection, true);
}

void main_menu_1::open_character_panel() {
    set_shown(main_menu_panel, false);
    set_shown(character_Selection, true);
    play_button_click();
}

// Serves both as a button's operation and as the way back from character selection.
void main_menu_1::open_level_panel() {
    set_shown(character_Selection, false);
    set_shown(level_selection_panel, true);
}

void main_menu_1::back_of_level_selection_pressed() {
    set_shown(adv_panel, true);
    set_shown(level_selection_panel, false);
    set_shown(main_menu_panel, true);
}

// The panel is shown before the message because a switched-off object hears none. "1" is also the
// default level_scene of loading_destination, so with that setting the panel shows the level's own
// picture and caption rather than an entry of its scenes list.
void main_menu_1::play_game() {
    set_shown(loading_panel, true);
    send_message(loading_panel.get(), messages::start_loading, "1");
}

void main_menu_1::setting_btn_pressed() {
    set_shown(main_menu_panel, false);
    set_shown(setting_menu_panel, true);
    for (const Ref<GameObject>& o : anim) set_shown(o, false);
    play_button_click();
}

void main_menu_1::back_of_setting_pressed() {
    set_shown(setting_menu_panel, false);
    set_shown(main_menu_panel, true);
}

// The index may come straight from the preferences, so a value outside the list is logged and no
// tick changes. The test for negatives has to precede the cast to size_t, which would turn -1 into
// a huge index.
void main_menu_1::show_tick(int index) {
    if (index < 0 || index >= int(control_Ticks.size())) {
        log_line("main menu: no tick for control scheme " + std::to_string(index));
        return;
    }
    set_shown(control_Ticks[size_t(index)], true);
}

// Switches on the stored scheme's tick and leaves the others alone; clearing them is the work of
// controlsInSettings, which does so whenever the choice changes.
void main_menu_1::Open_Car_controls_Panel() {
    show_tick(prefs().get_int(pref_keys::control_type));
    set_shown(setting_menu_panel, false);
    set_shown(car_Control_Panel, true);
}

void main_menu_1::Back_Of_Car_controls_Panel() {
    set_shown(car_Control_Panel, false);
    set_shown(setting_menu_panel, true);
}

// A scheme the controls cannot show is not stored either.
void main_menu_1::controlsInSettings(int index) {
    // Tested before any tick is cleared, so a refused number such as 4 leaves both the ticks and
    // the stored scheme as they were.
    if (index < 0 || index >= schemes) {
        log_line("main menu: there is no control scheme " + std::to_string(index));
        return;
    }
    // All ticks go off before one goes on, which keeps a single scheme marked.
    for (const Ref<GameObject>& tick : control_Ticks) set_shown(tick, false);
    show_tick(index);
    prefs().set_int(pref_keys::control_type, index);
}

// Music and sound share one helper and differ in what they hand it: the mute flag, the function
// that stores the loudness, and the message that changes the button's picture.
void main_menu_1::music_clicked(GameObject* button_clicked) {
    toggle_loudness(isMusicMute, store_music_value, button_clicked, messages::sprite_swap);
}

void main_menu_1::sound_clicked(GameObject* sound_btnClicked) {
    toggle_loudness(isSoundMute, store_sound_value, sound_btnClicked, messages::sprite_swap2);
}

// Mute starts off at every visit, so the first press always silences.
void main_menu_1::toggle_loudness(bool& muted, void (*store)(float), GameObject* button, const char* picture_message) {
    // The namespace must be spelled out: inside the class the plain name finds the member of the
    // same name, which hides the free function. The flag is passed on by reference, so the change
    // lands in isMusicMute or isSoundMute.
    velkaro::toggle_loudness(muted, store, sound_objs);
    send_message(button, picture_message);
}

void main_menu_1::language_change() {
    set_shown(languages_panel, true);
    set_shown(main_menu_panel, false);
    play_button_click();
}

void main_menu_1::language_selection_panel(int lang_id) {
    // Stored before the manager is told, so that anything reading the preference during the change
    // finds the new language. Without a manager the choice is still kept.
    prefs().set_int(pref_keys::language_selected, lang_id);
    if (Language_Changer_Manager* languages = Language_Changer_Manager::Instance())
        languages->language_has_been_changed();
    set_shown(languages_panel, false);
    set_shown(main_menu_panel, true);
    play_button_click();
}

// Shows a panel in place of whichever candidates are active, and tells the object tagged
// receiver_tag about each one so that it can be brought back. The panel is switched on first so
// that a receiver inside it can hear the message. With several active candidates each is sent and
// hidden in list order, so the receiver hears of the last one last; with none, the panel simply
// opens.
void main_menu_1::open_over_current(const Ref<GameObject>& panel, const char* receiver_tag,
                                    const std::vector<Ref<GameObject>>& candidates) {
    set_shown(panel, true);
    for (const Ref<GameObject>& current : candidates) {
        if (!current || !current->active_self()) continue;
        send_message(find_with_tag(receiver_tag), messages::set_prev_panel, current.get());
        current->set_active(false);
    }
}

void main_menu_1::store_open() {
    // The list names the other overlay but not the store itself, which would otherwise be hidden
    // again right after being shown. nec_open mirrors this, so either can be opened from the
    // other.
    open_over_current(store_penel_play, "store",
                      {main_menu_panel, setting_menu_panel, level_selection_panel, character_Selection, nec_panel});
}

void main_menu_1::store_open_header() { store_open(); }

void main_menu_1::nec_open() {
    open_over_current(
        nec_panel, "nec",
        {main_menu_panel, setting_menu_panel, level_selection_panel, character_Selection, store_penel_play});
}

// Clears the way to the level list from wherever the player is. The nec panel is closed first,
// through its own handler, so that a store, settings or character panel it might bring back is
// still hidden by the steps below; play_btn_presssed then hides the main menu and shows the
// levels.
void main_menu_1::race_for_coins() {
    if (nec_panel && nec_panel->active_self()) send_message(nec_panel.get(), messages::ok_pressed);
    set_shown(store_penel_play, false);
    set_shown(upgrade_Panel, false);
    // The garage puts its showroom away as it goes.
    if (vehicle_Selection && vehicle_Selection->active_self())
        send_message(vehicle_Selection.get(), messages::back_pressed);
    set_shown(character_Selection, false);
    set_shown(setting_menu_panel, false);
    play_btn_presssed();
}

// Opens the rating panel whatever answer is stored; exit_rate is the way out that looks at the
// answer.
void main_menu_1::exit() {
    set_shown(rate_us_panel, true);
    play_button_click();
}

// Asks at most once for the life of this component. With -1 stored, the first call shows the
// question and sets once; if the player closes it unanswered, the next call finds once set and
// quits. A stored 1 opens the rating panel instead, and a stored 0 quits at once.
void main_menu_1::exit_rate() {
    const int rating = prefs().get_int(pref_keys::yes_no_rate_us);
    if (!once && rating == rate_not_asked) {
        set_shown(want_to_rate, true);
        once = true;
        return;
    }
    if (rating == rate_yes) show_pop_up();
    else quit();
}

// Any number other than 1 or 0 is ignored and leaves the question open.
void main_menu_1::yes_or_no(int temp) {
    if (temp == rate_yes) {
        set_shown(want_to_rate, false);
        prefs().set_int(pref_keys::yes_no_rate_us, rate_yes);
        show_pop_up();
    } else if (temp == rate_no) {
        set_shown(want_to_rate, false);
        // Stored first because keep_one_more_games_button reads this value back and hides the
        // button only when it is 0.
        prefs().set_int(pref_keys::yes_no_rate_us, rate_no);
        // The rate button turns into the more-games button, the only one.
        if (Component* rate_button = first_active_component_named("rate_us_check"))
            rate_button->call("Do_Rate_Us_Things");
        keep_one_more_games_button();
    }
}

// Only ever hidden: the release date and the country rule hide it too.
void main_menu_1::keep_one_more_games_button() {
    if (prefs().get_int(pref_keys::yes_no_rate_us) == rate_no) set_shown(more_games_button, false);
}

void main_menu_1::show_pop_up() { set_shown(rate_us_panel, true); }

void main_menu_1::quit() { engine().app().quit(); }

void main_menu_1::rate_us_btn_pressed() {
    // Recorded before the link is opened, so the mark does not depend on what the link does.
    prefs().set_int(pref_keys::rate_us_pressed, 1);
    open_link(links::rate_us_link);
    play_button_click();
}

void main_menu_1::more_game_pressed() {
    open_link(links::more_games_link);
    play_button_click();
}

void main_menu_1::open_more_games1() { open_link(links::more_games_link1); }

void main_menu_1::privacy() { open_link(links::privacy_link); }

void main_menu_1::share_game() {
    // Found by component name among the active ones; with no such component the press does
    // nothing.
    if (Component* share = first_active_component_named("Share")) share->call("share_game");
}

void main_menu_1::Show_Banner() { request_banner(); }

void main_menu_1::Hide_Banner() { request_banner_hidden(); }

}  // namespace velkaro
