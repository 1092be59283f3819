#include "platform/services/ad_service.hpp"

#include "platform/log.hpp"
#include "platform/store/prefs.hpp"

namespace velkaro {

VELKARO_COMPONENT(AdService)

namespace {
// The service's own record, apart from the game's entries.
constexpr const char* consent_entry = "ad_service.user_consent";
}  // namespace

bool AdService::has_consent_answer() const { return prefs().has_key(consent_entry); }

bool AdService::user_consent() const { return prefs().get_int(consent_entry) == 1; }

void AdService::set_user_consent(bool consent) { prefs().set_int(consent_entry, consent ? 1 : 0); }

void AdService::initialize() {
    if (initialized_) return;
    initialized_ = true;
    log_line(std::string("ads: service started (personalised ads ") + (user_consent() ? "allowed" : "declined") +
             "; no ad network in this build)");
}

}  // namespace velkaro
