/*
 * Turns events into single-line JSON texts and keeps them twice: in lines_ for this run and in a
 * file that outlives it. custom_event and store_opened check consent and then call append, which
 * stores the line in memory first, so a failing disk costs only the file copy. last_event searches
 * the same way, memory first and then backwards through the file.
 */
#include "platform/services/analytics.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/log.hpp"
#include "platform/services/ad_consent.hpp"

namespace velkaro {
namespace {

std::unique_ptr<AnalyticsService>& current() {
    static std::unique_ptr<AnalyticsService> service;
    return service;
}

nlohmann::json json_of(const Value& value) {
    if (value.is<bool>()) return value.as_bool();
    if (value.is<int>()) return value.as_int();
    if (value.is<float>()) return value.as_float();
    return value.as_string();
}

// A player who hasn't answered yet doesn't count as a no, so events are recorded until one is
// given.
bool said_no() { return consent_answered() && !consent_given(); }

// How a line of the event `name` begins.
std::string event_marker(const std::string& name) { return "{\"event\":" + nlohmann::json(name).dump() + ","; }

// Reading back goes this many bytes at a time from the file's end; a longer
// line is none of ours and is passed over.
constexpr std::streamoff read_back_chunk = 64 * 1024;

bool starts_with(const std::string& text, size_t from, size_t to, const std::string& prefix) {
    return to - from >= prefix.size() && text.compare(from, prefix.size(), prefix) == 0;
}

// The last line of the file that starts with `prefix`, read from the end, so
// that the newest events are found without reading the whole file.
std::optional<std::string> newest_line_starting(const std::filesystem::path& file, const std::string& prefix) {
    std::ifstream in(file, std::ios::binary);
    if (!in.seekg(0, std::ios::end)) return std::nullopt;
    std::streamoff pos = in.tellg();
    std::string carry;     // the start of a line that began in an earlier chunk
    bool passing = false;  // the line in carry was too long to be ours: its start is passed over too
    while (pos > 0) {
        const std::streamoff length = std::min(pos, read_back_chunk);
        pos -= length;
        std::string chunk(static_cast<size_t>(length), '\0');
        in.seekg(pos);
        if (!in.read(chunk.data(), length)) return std::nullopt;
        // Completes the line cut by the chunk border: with carry "C" and a chunk ending in "\nB",
        // the line BC is tested whole.
        chunk += carry;
        size_t end = chunk.size();
        // `end` is the exclusive end of the text not yet tested: "a\nb\n" gives the empty tail,
        // then b, and leaves a for carry.
        for (size_t newline; end > 0 && (newline = chunk.rfind('\n', end - 1)) != std::string::npos; end = newline) {
            if (!passing && starts_with(chunk, newline + 1, end, prefix))
                return chunk.substr(newline + 1, end - newline - 1);
            // This newline comes just before the passed-over line, so the lines ahead of it are
            // tested again.
            passing = false;
        }
        carry = chunk.substr(0, end);
        if (static_cast<std::streamoff>(carry.size()) > read_back_chunk) {
            carry.clear();
            passing = true;
        }
    }
    // The file's first line has no newline before it and ends up here.
    if (!passing && starts_with(carry, 0, carry.size(), prefix)) return carry;
    return std::nullopt;
}

}  // namespace

void AnalyticsService::custom_event(const std::string& name, const Values& values) {
    if (said_no()) return;
    // The JSON library sorts object keys, so "event" comes out first, as event_marker expects; a
    // new key sorting before it would hide the line from last_event.
    nlohmann::json line{{"event", name}, {"values", nlohmann::json::object()}};
    for (const auto& [key, value] : values) line["values"][key] = json_of(value);
    append(line.dump());
}

void AnalyticsService::store_opened(const std::string& store_type, const std::string& store_id) {
    if (said_no()) return;
    nlohmann::json line{{"event", "store_opened"}, {"values", {{"store_type", store_type}}}};
    if (!store_id.empty()) line["values"]["store_id"] = store_id;
    append(line.dump());
}

std::filesystem::path AnalyticsService::older_file() const {
    std::filesystem::path old = file_;
    old += ".old";
    return old;
}

void AnalyticsService::report_failure(int error, const std::string& what) {
    if (failures_logged_.insert(error).second)
        log_line("analytics: " + what + " " + file_.string() + " (" + std::strerror(error) +
                 "); the events of this run are kept in memory");
}

bool AnalyticsService::make_room(std::uintmax_t bytes) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file_, ec);
    // A size error, as for a file not yet created, counts as room.
    if (ec || size + bytes <= max_file_bytes) return true;
    // The rename replaces an earlier .old file, so at most two generations remain.
    std::filesystem::rename(file_, older_file(), ec);
    if (!ec) return true;
    report_failure(ec.value(), "cannot move aside the full");
    return false;
}

void AnalyticsService::append(const std::string& line) {
    lines_.push_back(line);
    if (file_.empty() || !make_room(line.size() + 1)) return;
    std::FILE* out = std::fopen(file_.c_str(), "a");
    if (!out) return report_failure(errno, "cannot open");
    const std::string text = line + '\n';
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
    // Saved now, because fclose may change errno.
    const int write_error = errno;
    // fclose stands first in the condition so that it runs even after a failed write.
    written = std::fclose(out) == 0 && written;
    if (!written) report_failure(write_error ? write_error : errno, "cannot write");
}

std::vector<std::string> AnalyticsService::file_lines() const {
    std::vector<std::string> out;
    std::ifstream in(file_);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The marker's closing quote and comma keep "jump" from matching "jump_high". The .old file isn't
// searched.
std::optional<std::string> AnalyticsService::last_event(const std::string& name) const {
    const std::string marker = event_marker(name);
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it)
        if (it->rfind(marker, 0) == 0) return *it;
    if (file_.empty()) return std::nullopt;
    return newest_line_starting(file_, marker);
}

AnalyticsService& analytics() {
    if (!current()) current() = std::make_unique<AnalyticsService>();
    return *current();
}

// Replaces the whole service, so references taken from analytics() earlier must not be used
// afterwards.
void install_analytics(std::filesystem::path file) {
    current() = std::make_unique<AnalyticsService>();
    current()->write_to(std::move(file));
}

}  // namespace velkaro
