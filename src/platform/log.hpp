// The development log: plain text lines without levels, to stderr and to a
// log file once one is opened. In the file each line carries its time stamp,
// and the file is kept under a size: past it the file moves to "<file>.1"
// (replacing the one before) and a fresh one begins. The lines of the outside
// services ("ads: ...", "web: ...") go to the file only, so the player's
// terminal shows the game's own. Tests read the lines back.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velkaro {

// Writes one line to the log.
void log_line(const std::string& line);

inline constexpr std::uintmax_t log_file_limit = 1024 * 1024;  // bytes

// Sends later lines also to this file (appended); an empty path stops it.
void log_to_file(const std::filesystem::path& file, std::uintmax_t limit = log_file_limit);

// Whether lines are echoed to stderr (on by default).
void log_to_stderr(bool on);

// Lines written since the last call (for the console and tests).
std::vector<std::string> take_log_lines();

}  // namespace velkaro
