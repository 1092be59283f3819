// The control bindings in the player's store, one entry a key and a pad
// button ("binding_key_throttle" = "w"), so they come back on the next run.
#pragma once

namespace velkaro {

class ControlBindings;
class PrefsStore;

// Reads what the store holds over the defaults; an entry naming a key the
// menus keep is passed over, and a key stored for two actions ends on one.
void load_bindings(const PrefsStore& store, ControlBindings& bindings);
void save_bindings(PrefsStore& store, const ControlBindings& bindings);

}  // namespace velkaro
