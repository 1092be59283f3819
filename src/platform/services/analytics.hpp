// The analytics service: custom events with a name and named values, and the
// store-opened event. Each event is one JSON line appended to the run's
// analytics file (beside the store), flushed at once; the lines are also kept
// for tests and the console. Nothing is recorded once the player has said no
// to the consent question.
#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/value.hpp"

namespace velkaro {

class AnalyticsService {
public:
    using Values = std::vector<std::pair<std::string, Value>>;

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

private:
    void append(const std::string& line);

    std::filesystem::path file_;
    std::vector<std::string> lines_;
};

AnalyticsService& analytics();
// A fresh service (tests; a run that names its file).
void install_analytics(std::filesystem::path file = {});

}  // namespace velkaro
