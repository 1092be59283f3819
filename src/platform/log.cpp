/*
 * Sends each line to stderr, an open file and a list in memory, with one mutex guarding the state
 * they share.
 */
#include "platform/log.hpp"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace velkaro {
namespace {

struct LogState {
    std::mutex mutex;  // background scene loads may log from their worker
    std::ofstream file;
    bool to_stderr = true;
    std::vector<std::string> pending;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void log_line(const std::string& line) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.to_stderr) std::fprintf(stderr, "%s\n", line.c_str());
    if (s.file.is_open()) s.file << line << '\n' << std::flush;
    // Once 10000 lines wait to be taken, later ones are left out of this list but still go to the
    // outputs above.
    if (s.pending.size() < 10000) s.pending.push_back(line);
}

void log_to_file(const std::filesystem::path& file) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // A stream that is already open refuses a second open, so the old file is closed first.
    s.file.close();
    if (!file.empty()) s.file.open(file, std::ios::app);
}

void log_to_stderr(bool on) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.to_stderr = on;
}

std::vector<std::string> take_log_lines() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> out;
    out.swap(s.pending);
    return out;
}

}  // namespace velkaro
