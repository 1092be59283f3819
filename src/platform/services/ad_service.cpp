/*
 * Answers the consent question from the stored record and starts the ad network at most once per
 * component.
 */
#include "platform/services/ad_service.hpp"

#include "platform/log.hpp"
#include "platform/services/ad_consent.hpp"
#include "platform/services/ad_network.hpp"

namespace velkaro {

VELKARO_COMPONENT(AdService);

bool AdService::has_consent_answer() const { return consent_answered(); }

bool AdService::user_consent() const { return consent_given(); }

void AdService::set_user_consent(bool consent) { store_consent(consent); }

void AdService::initialize() {
    if (initialized_) return;
    // Set before start(), so a call that comes back here meanwhile returns at once.
    initialized_ = true;
    ad_network().start();
    log_line(std::string("ads: service started (personalised ads ") + (user_consent() ? "allowed" : "declined") + ")");
}

}  // namespace velkaro
