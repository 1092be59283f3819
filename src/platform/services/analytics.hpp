// The analytics service: custom events with a name and named values, and the
// store-opened event. Each event is one JSON line appended to the run's
// analytics file (beside the store), flushed at once; the lines are also kept
// for tests and the console. Nothing is recorded once the player has said no
// to the consent question. A file that cannot be written is said once per
// kind of failure; the file is kept under max_file_bytes.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/value.hpp"

namespace velkaro {

class AnalyticsService {
public:
    using Values = std::vector<std::pair<std::string, Value>>;

    // Far more than a run's events (a line is about a hundred bytes); a file
    // that would grow past it becomes "<file>.old", replacing an older one,
    // and a fresh file starts.
    static constexpr std::uintmax_t max_file_bytes = 1024 * 1024;

    // Without a file the events are only kept in memory.
    void write_to(std::filesystem::path file) { file_ = std::move(file); }
    const std::filesystem::path& file() const { return file_; }

    void custom_event(const std::string& name, const Values& values);
    // The standard store-opened event: the store's kind ("soft_currency") and its id.
    void store_opened(const std::string& store_type, const std::string& store_id = "");

    // The lines of this run, oldest first.
    const std::vector<std::string>& lines() const { return lines_; }
    // The lines in the file, from every run that wrote it.
    std::vector<std::string> file_lines() const;
    // The newest line of the event `name`, from this run or else the file
    // (read from its end); nothing when there is none.
    std::optional<std::string> last_event(const std::string& name) const;

private:
    void append(const std::string& line);
    // Moves a full file aside; false when it cannot, and the line stays in memory.
    bool make_room(std::uintmax_t bytes);
    void report_failure(int error, const std::string& what);
    std::filesystem::path older_file() const;

    std::filesystem::path file_;
    std::vector<std::string> lines_;
    std::set<int> failures_logged_;  // errno values already told in the log
};

AnalyticsService& analytics();
// A fresh service (tests; a run that names its file).
void install_analytics(std::filesystem::path file = {});

}  // namespace velkaro
