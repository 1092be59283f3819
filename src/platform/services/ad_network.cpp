/*
 * Holds the one ad network of the run, and the request log and event listeners that network
 * implementations share through their base class. The network is created on first use unless one
 * was installed before.
 */
#include "platform/services/ad_network.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/services/test_ad_mediation.hpp"

namespace velkaro {
namespace {

std::unique_ptr<AdNetworkService>& current() {
    static std::unique_ptr<AdNetworkService> network;
    return network;
}

}  // namespace

// Numbers count up from 1 and are not reused, so an old number cannot remove a newer listener.
int AdNetworkService::listen_house_interstitial(std::function<void()> listener) {
    house_listeners_.emplace_back(next_listener_, std::move(listener));
    return next_listener_++;
}

void AdNetworkService::stop_listening(int listener) {
    std::erase_if(house_listeners_, [listener](const auto& l) { return l.first == listener; });
}

void AdNetworkService::record(std::string request, std::string answer) {
    log_line("ads: " + request + " -> " + answer);
    records_.push_back({std::move(request), std::move(answer)});
}

void AdNetworkService::raise_house_interstitial() {
    // A listener may stop listening while it is told.
    auto listeners = house_listeners_;
    // Walks the copy but looks each number up in the live list, so a listener removed by an
    // earlier one in the same round is skipped.
    for (auto& [number, listener] : listeners)
        if (std::any_of(house_listeners_.begin(), house_listeners_.end(),
                        [n = number](const auto& l) { return l.first == n; }))
            listener();
}

AdNetworkService& ad_network() {
    auto& network = current();
    if (!network) {
        auto mediation = std::make_unique<TestAdMediation>();
        // Settings come from the engine, so without one the mediation stays unconfigured.
        if (Engine::exists()) mediation->configure(engine().settings());
        network = std::move(mediation);
    }
    return *network;
}

// Destroys the previous network, ending references to it. Installing null makes the next access
// create the test mediation.
void install_ad_network(std::unique_ptr<AdNetworkService> network) { current() = std::move(network); }

}  // namespace velkaro
