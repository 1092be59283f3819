/*
 * Fetches the catalogue on start and again from a scene listener, through one sequence named
 * WaitForRequest. Unlike remote_more_games it keeps no failure flag and passes no callback,
 * because the next scene load fetches again whatever the result was. on_start must read the prefix
 * before the first fetch, since the address is built from it.
 */
#include "ads/remote_more_games_global.hpp"

#include "ads/catalogue_fetch.hpp"
#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/scene_manager.hpp"
#include "platform/web_requests.hpp"

namespace velkaro {

VELKARO_COMPONENT(remote_more_games_global);

void remote_more_games_global::describe(Description<remote_more_games_global>& d) {
    using R = remote_more_games_global;
    d.field("account_name_is", &R::account_name_is)
        .field("serverUrl", &R::serverUrl)
        .field("account_string", &R::account_string);
    d.operation("fetch_new_url", &R::fetch_new_url);
}

void remote_more_games_global::on_create() {
    if (!object().parent()) engine().keep_across_scene_loads(&object());
    // The listener is not removed by this class, so it reaches the component through a Ref that it
    // checks on each load.
    const Ref<remote_more_games_global> self(this);
    engine().scenes().add_loaded_listener([self](const std::string&) {
        // A load that happens while the component is inactive is skipped, not made up for later.
        if (self && self->active_and_enabled()) self.get()->fetch_new_url();
    });
}

void remote_more_games_global::on_start() {
    account_string = engine().settings().get("remote_more_games_global_prefix");
    fetch_new_url();
}

void remote_more_games_global::on_destroy() { stop_sequence("WaitForRequest"); }

// A failed fetch waits for the next scene load like every other.
void remote_more_games_global::fetch_new_url() {
    if (engine().app().platform() != Application::Platform::Android) return;
    // Scenes can load faster than the server answers, so the older wait is stopped first and at
    // most one runs.
    stop_sequence("WaitForRequest");
    serverUrl = catalogue_address(account_string);
    start_sequence("WaitForRequest", wait_for_catalogue(engine().web().get(serverUrl), nullptr));
}

}  // namespace velkaro
