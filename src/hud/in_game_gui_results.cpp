// The end of a game: the coins it pays, the next level opened, the first
// level's frame-rate record, the results panels, and the offers on them
// (doubling, sharing, rating).
#include <string>

#include "ads/links.hpp"
#include "hud/in_game_gui.hpp"
#include "platform/animator.hpp"
#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "presentation/components_by_name.hpp"
#include "presentation/frame_rate_record.hpp"
#include "presentation/widget_switches.hpp"
#include "scene/game_manager.hpp"
#include "state/game_data.hpp"
#include "state/messages.hpp"
#include "state/pref_keys.hpp"
#include "state/progress.hpp"
#include "state/selection.hpp"
#include "state/tags.hpp"

namespace velkaro {
namespace {

constexpr float kEndModeDelaySeconds = 1.f;
constexpr int kShareBonus = 100;
constexpr int kRateAskedNever = -1;
constexpr int kRateYes = 1;
constexpr int kRateNo = 0;

void ask_to_share() {
    if (Component* share = first_active_component_named("Share")) share->call("share_game");
}

}  // namespace

// Given once per scene; a later end only marks the game as ended.
void InGameGUI::game_is_ended(bool status) {
    game_data::is_game_end = true;
    if (is_game_ended) return;
    is_game_ended = true;
    game_status = status;
    calculate_scores();
    invoke(messages::make_game_end_mode, kEndModeDelaySeconds);
}

void InGameGUI::Begin_Next_Game() {
    cancel_invoke(messages::make_game_end_mode);
    stop_sequence("put_results_away");
    is_game_ended = false;
    game_status = false;
    level_coins = 0;
    timer_Stopped = false;
    race_started_at = -1.f;
    Mode = 0;
    for (const Ref<GameObject>& panel : {level_success_panel, level_fail_panel}) {
        set_shown(panel, false);
        // The panel left by its "continue" clip; the next results pop in from the start.
        if (auto* animator = panel ? panel->get_component<Animator>() : nullptr;
            animator && animator->controller && !animator->controller->states.empty())
            animator->play(animator->controller->states.front().name);
    }
    game_data::is_game_end = false;
    if (auto* arbiter = object().get_component<GameManager>()) arbiter->Begin_Next_Game();
}

void InGameGUI::Mission_Success() { send_message(&object(), messages::player_won); }

void InGameGUI::calculate_scores() {
    if (Selection::level() == 1) {
        // No sample yet stores NaN, which every frame-rate threshold then rejects.
        prefs().set_float(pref_keys::level_end_total_fps, float(measured_frame_rate()));
        prefs().set_int(pref_keys::ist_Time, 2);
    }
    timer_Stopped = true;
    total_coins = Progress(prefs()).coins();
    refresh_count_displays();  // before the reward: the displays show the balance the game began with

    if (game_status) {
        pay_for_win();
        if (find_with_tag(tags::ingame_music))
            send_message(find_with_tag(tags::ingame_music), messages::change_music, 2);
        set_shown(pause_panel, false);
        engine().set_time_scale(1.f);
        set_shown(level_success_panel, true);
        write_text(game_end_total_coins, std::to_string(level_coins));
        if (Selection::level() == 2) oprn_rate_check();
    } else {
        level_coins = Progress(prefs()).record_loss(Selection::level());
        total_coins += level_coins;
        if (find_with_tag(tags::ingame_music)) send_message(find_with_tag(tags::ingame_music), messages::lose_music);
        engine().set_time_scale(1.f);
        set_shown(pause_panel, false);
        set_shown(level_fail_panel, true);
        write_text(fail_coins, "+" + std::to_string(level_coins));
    }
    show_race_time();
    Show_Banner();
    show_ad_without_date_checker("");
}

void InGameGUI::race_started() {
    race_started_at = Vehicle_LevelScript::of_current_level() ? float(engine().time().time) : -1.f;
}

// A won race that beats the level's best, or is its first win, becomes the best.
void InGameGUI::show_race_time() {
    const bool raced = race_started_at >= 0.f;
    for (const Ref<GameObject>& row : race_time_rows) set_shown(row, raced);
    for (const Ref<GameObject>& row : best_time_rows) set_shown(row, false);
    set_shown(new_best, false);
    if (!raced) return;
    const double seconds = engine().time().time - double(race_started_at);
    race_started_at = -1.f;
    for (const Ref<TextLabel>& label : race_time_texts) write_text(label, race_clock_text(seconds));
    PrefsStore& store = prefs();
    const std::string best = pref_keys::best_race_time(engine().scenes().active_name(), Selection::level());
    const bool beaten = game_status && (!store.has_key(best) || seconds < double(store.get_float(best)));
    if (beaten) store.set_float(best, float(seconds));
    set_shown(new_best, beaten);
    if (!store.has_key(best)) return;
    for (const Ref<GameObject>& row : best_time_rows) set_shown(row, true);
    for (const Ref<TextLabel>& label : best_time_texts) write_text(label, race_clock_text(store.get_float(best)));
}

// The newest level opens the next one; a replay pays a little.
void InGameGUI::pay_for_win() {
    level_no = Selection::level();
    const Progress::Win win = Progress(prefs()).record_win(level_no);
    level_coins = win.coins;
    total_coins = win.balance;
}

void InGameGUI::make_game_end_mode() { Mode = 2; }

// After a rewarded video: twice the level's coins more, three times in all.
void InGameGUI::reward_video_add_coins() {
    const int paid = level_coins;
    Progress(prefs()).add_coins(2 * paid);
    total_coins += 2 * paid;
    level_coins = 2 * paid;
    set_shown(doubled_panel, true);
    write_text(double_coins_text, std::to_string(level_coins));
    write_text(game_end_total_coins, std::to_string(level_coins));
}

void InGameGUI::share_game() {
    prefs().set_int(pref_keys::share_us_propmt, 1);
    ask_to_share();
    share_add_coins();
    set_shown(share_us_panel, false);
    set_shown(share_added_coins, true);
}

void InGameGUI::simple_share() { ask_to_share(); }

// The coin text then shows the whole balance, not the level's coins.
void InGameGUI::share_add_coins() {
    Progress(prefs()).add_coins(kShareBonus);
    total_coins += kShareBonus;
    write_text(game_end_total_coins, std::to_string(total_coins));
}

void InGameGUI::share_close_btn() { set_shown(share_us_panel, false); }

void InGameGUI::ok_pressed_share_added_coins() {
    set_shown(share_us_panel, false);
    set_shown(share_added_coins, false);
}

void InGameGUI::ok_pressed_doubled() { set_shown(doubled_panel, false); }

void InGameGUI::oprn_rate_check() {
    const int answer = prefs().get_int(pref_keys::yes_no_rate_us);
    if (answer == kRateAskedNever) set_shown(rate_us_check, true);
    else if (answer == kRateYes) check_is_heyzap_avail();
}

void InGameGUI::yes_or_no(int temp) {
    if (temp == kRateYes) {
        set_shown(rate_us_check, false);
        prefs().set_int(pref_keys::yes_no_rate_us, kRateYes);
        check_is_heyzap_avail();
    } else if (temp == kRateNo) {
        set_shown(rate_us_check, false);
        prefs().set_int(pref_keys::yes_no_rate_us, kRateNo);
        // The rate button turns into a more-games button.
        if (Component* rate_button = first_active_component_named("rate_us_check"))
            rate_button->call("Do_Rate_Us_Things");
    }
}

// The rating request comes after the first level and every fourth one, until
// the player has rated.
void InGameGUI::check_is_heyzap_avail() {
    const int pressed = prefs().get_int(pref_keys::rate_us_pressed);
    const int level = Selection::level();
    if (pressed == 0 && level == 1) {
        set_shown(rate_us_panel, true);
    } else if (pressed != 0 || level % 4 != 0) {
        set_shown(rate_us_panel, false);
        set_shown(share_us_panel, false);
    } else {
        set_shown(rate_us_panel, true);
    }
}

void InGameGUI::rate_us_pressed() {
    prefs().set_int(pref_keys::rate_us_pressed, 1);
    open_link(links::rate_us_link);
    set_shown(rate_us_panel, false);
}

// The panels' entry motion ends here; nothing follows from it.
void InGameGUI::success_effect_completed() {}

}  // namespace velkaro
