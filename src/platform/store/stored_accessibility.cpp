/*
 * Copies the accessibility settings to and from the prefs store, with flags kept as the ints 0 and
 * 1.
 */
#include "platform/store/stored_accessibility.hpp"

#include "platform/accessibility.hpp"
#include "platform/store/prefs_store.hpp"

namespace velkaro {

void load_accessibility(const PrefsStore& store, Accessibility& settings) {
    // Reset first, so a missing entry falls back to the default, not to what the caller held
    // before.
    settings = Accessibility{};
    settings.text_percent = clamp_text_percent(store.get_int("text_size", settings.text_percent));
    // Any stored int but 0 reads as on.
    settings.captions = store.get_int("captions", settings.captions ? 1 : 0) != 0;
    settings.reduced_motion = store.get_int("reduced_motion", settings.reduced_motion ? 1 : 0) != 0;
    settings.high_contrast = store.get_int("high_contrast", settings.high_contrast ? 1 : 0) != 0;
}

void save_accessibility(PrefsStore& store, const Accessibility& settings) {
    // Saved as given; the clamp is applied on loading.
    store.set_int("text_size", settings.text_percent);
    store.set_int("captions", settings.captions ? 1 : 0);
    store.set_int("reduced_motion", settings.reduced_motion ? 1 : 0);
    store.set_int("high_contrast", settings.high_contrast ? 1 : 0);
}

}  // namespace velkaro
