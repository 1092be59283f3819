// The development log: plain text lines without levels, to stderr and to a
// log file in the data folder once one is opened. Tests read the lines back.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace velkaro {

// Writes one line to the log.
void log_line(const std::string& line);

// Sends later lines also to this file (appended); an empty path stops it.
void log_to_file(const std::filesystem::path& file);

// Whether lines are echoed to stderr (on by default).
void log_to_stderr(bool on);

// Lines written since the last call (for the console and tests).
std::vector<std::string> take_log_lines();

}  // namespace velkaro
