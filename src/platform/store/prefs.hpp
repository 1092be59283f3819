// The store of this run, for game code: prefs().get_int("total_coins").
// The application installs the player's store at start-up; until then (and
// in tests that install none) an in-memory store stands in.
#pragma once
#include <memory>

#include "platform/store/prefs_store.hpp"

namespace velkaro {

PrefsStore& prefs();
// Replaces the store of this run (tests use a fresh in-memory one).
void install_prefs(std::unique_ptr<PrefsStore> store);

}  // namespace velkaro
