// The player's small text files of settings and window place: one
// "key = value" a line, blank lines and lines starting with '#' left out.
#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace velkaro {

using KeyValues = std::map<std::string, std::string>;

// The entries of the file; a missing file has none. A line that is no
// "key = value" is left out with one log line naming the file and the line.
KeyValues read_key_values(const std::filesystem::path& file);

// Writes the whole file anew through a file beside it, so a crash midway
// leaves the old one; false (with a log line) when it cannot be written.
bool write_key_values(const std::filesystem::path& file, const KeyValues& entries);

}  // namespace velkaro
