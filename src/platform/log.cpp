/*
 * Passes each line to up to three places under one mutex: stderr, the open log file, and a list in
 * memory that take_log_lines empties. log_to_file chooses the file and its limit, and log_line
 * rotates it when the next line would not fit. All of them share the single LogState.
 */
#include "platform/log.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string_view>
#include <system_error>

namespace velkaro {
namespace {

struct LogState {
    std::mutex mutex;  // background scene loads may log from their worker
    std::filesystem::path path;
    std::ofstream file;
    std::uintmax_t written = 0;
    std::uintmax_t limit = log_file_limit;
    bool to_stderr = true;
    std::vector<std::string> pending;
};

LogState& state() {
    static LogState s;
    return s;
}

bool for_the_file_only(std::string_view line) {
    for (std::string_view service : {"ads: ", "web: "})
        if (line.substr(0, service.size()) == service) return true;
    return false;
}

// "2027-01-02 19:30:05.123 ", local time as the player's clock shows it.
std::string time_stamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d ", int(millis));
    return text;
}

void open_file(LogState& s) {
    s.file.open(s.path, std::ios::app);
    std::error_code error;
    const auto size = std::filesystem::file_size(s.path, error);
    // Counting starts from what the file already holds, so lines of earlier runs count towards the
    // limit.
    s.written = error ? 0 : size;
}

// The full file steps aside to "<file>.1" and a fresh one begins.
void rotate(LogState& s) {
    s.file.close();
    std::error_code error;
    std::filesystem::rename(s.path, s.path.string() + ".1", error);
    if (error) std::filesystem::remove(s.path, error);  // never grow past the limit
    open_file(s);
}

}  // namespace

void log_line(const std::string& line) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.to_stderr && !for_the_file_only(line)) std::fprintf(stderr, "%s\n", line.c_str());
    if (s.file.is_open()) {
        const std::string stamped = time_stamp() + line + '\n';
        // With a limit of 100 and 90 bytes written, a line of 20 rotates first. A line longer than
        // the whole limit still goes into an empty file, since rotating would gain nothing.
        if (s.written > 0 && s.written + stamped.size() > s.limit) rotate(s);
        s.file << stamped << std::flush;
        s.written += stamped.size();
    }
    // If nobody takes the lines, the list stops at 10000 and later ones reach only stderr and the
    // file.
    if (s.pending.size() < 10000) s.pending.push_back(line);
}

void log_to_file(const std::filesystem::path& file, std::uintmax_t limit) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // An open stream refuses a second open, so the old file is closed first.
    s.file.close();
    s.path = file;
    s.limit = limit;
    if (!file.empty()) open_file(s);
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
