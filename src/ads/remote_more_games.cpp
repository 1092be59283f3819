/*
 * Fetches the catalogue through a sequence named WaitForRequest, of which one runs at a time.
 * on_start reads the address prefix and makes the first fetch. The scene listener added in
 * on_create fetches again only once the callback given to wait_for_catalogue has set
 * can_fetch_url.
 */
#include "ads/remote_more_games.hpp"

#include "ads/catalogue_fetch.hpp"
#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/scene_manager.hpp"
#include "platform/web_requests.hpp"

namespace velkaro {

VELKARO_COMPONENT(remote_more_games);

void remote_more_games::describe(Description<remote_more_games>& d) {
    using R = remote_more_games;
    d.field("account_name_is", &R::account_name_is)
        .field("serverUrl", &R::serverUrl)
        .field("account_string", &R::account_string)
        .field("can_fetch_url", &R::can_fetch_url)
        .field("once_in_life", &R::once_in_life);
    d.operation("fetch_new_url", &R::fetch_new_url);
}

void remote_more_games::on_create() {
    // Only an object without a parent is kept by this call; a child is left to whatever happens to
    // its parent.
    if (!object().parent()) engine().keep_across_scene_loads(&object());
    // Nothing in this class removes the listener, so it may outlast the component; it holds a Ref
    // and checks it instead of using this.
    const Ref<remote_more_games> self(this);
    engine().scenes().add_loaded_listener([self](const std::string&) {
        if (self && self->active_and_enabled() && self->can_fetch_url) self.get()->fetch_new_url();
    });
}

void remote_more_games::on_start() {
    // Replaces any value the field was given, and must precede the fetch, which builds its address
    // from it.
    account_string = engine().settings().get("remote_more_games_prefix");
    fetch_new_url();
}

void remote_more_games::on_destroy() { stop_sequence("WaitForRequest"); }

void remote_more_games::fetch_new_url() {
    // Tested first, so on other platforms neither the flag nor the address changes.
    if (engine().app().platform() != Application::Platform::Android) return;
    // While the flag is still true no fetch has been started, so there is nothing to stop.
    if (!once_in_life) stop_sequence("WaitForRequest");
    once_in_life = false;
    serverUrl = catalogue_address(account_string);
    const Ref<remote_more_games> self(this);
    start_sequence("WaitForRequest", wait_for_catalogue(engine().web().get(serverUrl), [self] {
                       if (self) self.get()->can_fetch_url = true;
                   }));
}

}  // namespace velkaro
