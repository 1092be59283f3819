#include "platform/services/ad_consent.hpp"

#include "platform/store/prefs.hpp"

namespace velkaro {
namespace {
// The service's own record, apart from the game's entries.
constexpr const char* consent_entry = "ad_service.user_consent";
}  // namespace

bool consent_answered() { return prefs().has_key(consent_entry); }

bool consent_given() { return prefs().get_int(consent_entry) == 1; }

void store_consent(bool given) { prefs().set_int(consent_entry, given ? 1 : 0); }

}  // namespace velkaro
