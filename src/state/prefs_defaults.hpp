// First-run defaults: each writes its entry only when the store has none, so
// a later default never overwrites what an earlier one or the player set.
#pragma once
#include <string>

namespace velkaro {

void write_default_int(const std::string& key, int value);
void write_default_float(const std::string& key, float value);
void write_default_string(const std::string& key, const std::string& value);

}  // namespace velkaro
