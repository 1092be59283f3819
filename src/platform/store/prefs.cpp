/*
 * Owns the run's store in a function-local static; installing another destroys the old one, so
 * references from earlier prefs() calls must not be kept.
 */
#include "platform/store/prefs.hpp"

namespace velkaro {
namespace {

std::unique_ptr<PrefsStore>& current() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

}  // namespace

PrefsStore& prefs() {
    auto& store = current();
    // Also covers a null pointer passed to install_prefs().
    if (!store) store = std::make_unique<PrefsStore>(PrefsStore::in_memory());
    return *store;
}

void install_prefs(std::unique_ptr<PrefsStore> store) { current() = std::move(store); }

}  // namespace velkaro
