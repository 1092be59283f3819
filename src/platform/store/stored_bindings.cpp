/*
 * Turns each drive action into two text entries, one for its key and one for its pad button, and
 * copies them between the store and the bindings. Loading and saving build the entry names with
 * the same two helpers.
 */
#include "platform/store/stored_bindings.hpp"

#include <string>

#include "platform/control_bindings.hpp"
#include "platform/store/prefs_store.hpp"

namespace velkaro {
namespace {

std::string key_entry(const DriveActionInfo& info) { return std::string("binding_key_") + info.id; }
std::string pad_entry(const DriveActionInfo& info) { return std::string("binding_pad_") + info.id; }

}  // namespace

void load_bindings(const PrefsStore& store, ControlBindings& bindings) {
    // Starting from the defaults, an action without an entry does not keep what was bound before
    // the load.
    bindings.reset();
    for (const DriveActionInfo& info : drive_actions) {
        if (store.has_key(key_entry(info))) bindings.bind_key(info.action, store.get_string(key_entry(info)));
        if (store.has_key(pad_entry(info))) bindings.bind_pad(info.action, store.get_string(pad_entry(info)));
    }
}

void save_bindings(PrefsStore& store, const ControlBindings& bindings) {
    for (const DriveActionInfo& info : drive_actions) {
        store.set_string(key_entry(info), bindings.key(info.action));
        store.set_string(pad_entry(info), bindings.pad(info.action));
    }
}

}  // namespace velkaro
