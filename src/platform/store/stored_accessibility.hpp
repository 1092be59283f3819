// The accessibility settings in the player's store ("text_size" in percent,
// "captions", "reduced_motion", "high_contrast"), read at start-up and written on each change.
#pragma once

namespace velkaro {

struct Accessibility;
class PrefsStore;

void load_accessibility(const PrefsStore& store, Accessibility& settings);
void save_accessibility(PrefsStore& store, const Accessibility& settings);

}  // namespace velkaro
