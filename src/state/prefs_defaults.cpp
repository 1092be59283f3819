/*
 * Writes a value only under a key the store lacks, so a stored 0 or empty string counts as set and
 * stays.
 */
#include "state/prefs_defaults.hpp"

#include "platform/store/prefs.hpp"

namespace velkaro {

void write_default_int(const std::string& key, int value) {
    if (!prefs().has_key(key)) prefs().set_int(key, value);
}

void write_default_float(const std::string& key, float value) {
    if (!prefs().has_key(key)) prefs().set_float(key, value);
}

void write_default_string(const std::string& key, const std::string& value) {
    if (!prefs().has_key(key)) prefs().set_string(key, value);
}

}  // namespace velkaro
