/*
 * Notes the saved coin total at the moment of each call.
 */
#include "stand_ins.hpp"

#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"

namespace velkaro::test {

void CoinDisplayStandIn::show() { shown.push_back(prefs().get_int(pref_keys::total_coins)); }

}  // namespace velkaro::test
