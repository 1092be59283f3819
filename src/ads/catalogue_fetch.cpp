/*
 * Picks a catalogue page at random and turns its finished download into a link, leaving the old
 * link as it was on failure.
 */
#include "ads/catalogue_fetch.hpp"

#include "ads/links.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/web_requests.hpp"

namespace velkaro {

std::string catalogue_address(const std::string& prefix) {
    // The upper bound is exclusive, so 4 is not drawn.
    return prefix + std::to_string(engine().random().range(1, 4)) + ".html";
}

// The arguments are taken by value because the coroutine outlives the call that starts it.
Sequence wait_for_catalogue(std::shared_ptr<WebRequest> request, std::function<void()> on_error) {
    while (!request->is_done()) co_await next_frame();
    if (request->failed()) {
        log_line("more games: " + request->url() + " failed: " +
                 (request->error().empty() ? "HTTP " + std::to_string(request->status()) : request->error()));
        if (on_error) on_error();
        co_return;
    }
    links::more_games_link1 = request->text();
}

}  // namespace velkaro
