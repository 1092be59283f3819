/*
 * Boot runs as a chain. on_create settles the build's coins and country override, and on_start
 * uses both, so that order matters. on_start then begins the held-back load and either waits for
 * the dialog's answer or goes straight on; both ways meet in consent_taken, which starts the ads
 * and shows the loading panel. now_start ends the chain by releasing the menu. A scene without an
 * ad service takes the same path and skips the ad steps.
 */
#include "frontend/preloadingscene.hpp"

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/store/prefs.hpp"
#include "presentation/components_by_name.hpp"
#include "state/pref_keys.hpp"
#include "state/prefs_defaults.hpp"
#include "state/statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(preloadingscene);

bool preloadingscene::ignore_country = false;
VELKARO_STATIC(preloadingscene, ignore_country);

namespace {
constexpr const char* main_menu_scene = "Main_Menu";
constexpr int release_coins = 10;
constexpr int rich_coins = 999999;
constexpr int modest_coins = 20;
constexpr int open_gate_year = 2010;  // a release year long past: the gate opens at once
}  // namespace

void preloadingscene::describe(Description<preloadingscene>& d) {
    using P = preloadingscene;
    d.field("can_ignour_country", &P::can_ignour_country)
        .field("doNotIncreaseCoins", &P::doNotIncreaseCoins)
        .field("doNotAlterDateChecker", &P::doNotAlterDateChecker)
        .field("loading_panel", &P::loading_panel)
        .field("dialog", &P::dialog)
        .field("date_checker", &P::date_checker)
        .field("default_coins", &P::default_coins);
    d.operation("yes_consent", &P::yes_consent)
        .operation("consent_taken", &P::consent_taken)
        .operation("start_loading", &P::start_loading)
        .operation("now_start", &P::now_start)
        .operation("set_player_prefs", &P::set_player_prefs);
}

void preloadingscene::on_create() {
    if (!engine().development_build()) {
        // A release build overrides whatever the scene gave these two fields, so development
        // settings left in a scene have no effect there.
        default_coins = release_coins;
        can_ignour_country = false;
        return;
    }
    // The gate is found by type and field name through reflection, so this file needs no header of
    // it. The flag stays false when the component or its field is absent or the value is not
    // taken, and that is logged.
    if (GameObject* checker = date_checker.get(); checker && !doNotAlterDateChecker) {
        bool set = false;
        for (const auto& c : checker->components())
            if (c->type().name == "read_date")
                if (const FieldInfo* year = c->type().find_field("expected_year"))
                    set = year->set(*c, Value(open_gate_year));
        if (!set) log_line("preloadingscene: " + checker->path() + " has no release-date gate to open");
    }
    can_ignour_country = true;
    default_coins = doNotIncreaseCoins ? modest_coins : rich_coins;
}

void preloadingscene::on_start() {
    // Copied into the static because the component's own field goes away with this scene, while
    // later scenes still need the answer.
    ignore_country = can_ignour_country;
    // The defaults are written before the load begins, so the menu finds them in place.
    set_player_prefs();
    asyncOperation = engine().scenes().load_in_background(main_menu_scene);
    asyncOperation->allow_scene_activation = false;
    AdService* service = ads();
    // Without a service nobody could take the answer, so the question is skipped just as when it
    // was answered before.
    if (service && !service->has_consent_answer()) {
        if (GameObject* question = dialog.get()) question->set_active(true);
        return;  // the answer goes on through yes_consent
    }
    if (GameObject* question = dialog.get()) question->set_active(false);
    consent_taken();
}

void preloadingscene::set_player_prefs() {
    write_default_string(pref_keys::which_country, "");
    write_default_float(pref_keys::fake_loading_time_factor, 6.f);
    // The amount comes from on_create: 10 in a release build, otherwise 20 or 999999.
    write_default_int(pref_keys::total_coins, default_coins);
    write_default_float(pref_keys::level_end_total_fps, 30.f);
    write_default_float(pref_keys::sen_value, 0.5f);
    write_default_int(pref_keys::air_strike_count, 1);
    write_default_int(pref_keys::medic_pack_count, 2);
    write_default_int(pref_keys::yes_no_rate_us, -1);
    write_default_int(pref_keys::grenade_count, 2);
    write_default_int(pref_keys::rocket_count, 5);
    write_default_int(pref_keys::tut, 0);
    write_default_int(pref_keys::rate_us_pressed, 0);
    write_default_float(pref_keys::music_value, 1.f);
    write_default_float(pref_keys::sound_value, 1.f);
    // A count display in this scene may have read its entry on waking, before these defaults were
    // there.
    refresh_count_displays();
}

void preloadingscene::yes_consent(bool temp) {
    // The answer is handed over before consent_taken initializes the service, so the service
    // starts with it known.
    if (AdService* service = ads()) service->set_user_consent(temp);
    if (GameObject* question = dialog.get()) question->set_active(false);
    consent_taken();
}

void preloadingscene::consent_taken() {
    if (AdService* service = ads()) service->initialize();
    start_loading();
}

void preloadingscene::start_loading() {
    if (GameObject* panel = loading_panel.get()) panel->set_active(true);
}

void preloadingscene::now_start() {
    // Before on_start has begun the load there is nothing to release, and the call does nothing.
    if (asyncOperation) asyncOperation->allow_scene_activation = true;
}

AdService* preloadingscene::ads() {
    AdService* service = engine().find_object_of_type<AdService>();
    // One boot asks for the service several times; the flag keeps a missing one to a single log
    // line.
    if (!service && !told_no_ads_) {
        told_no_ads_ = true;
        log_line("preloadingscene: no ad service in the scene; going on without ads");
    }
    return service;
}

}  // namespace velkaro
