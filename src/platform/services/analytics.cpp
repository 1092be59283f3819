/*
 * Records events as single-line JSON objects, kept in memory and also appended to a file when a
 * path is set. Both kinds of event check the consent answer first and are dropped after a "no".
 */
#include "platform/services/analytics.hpp"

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

// An unanswered question does not count as a refusal, so events before the answer are recorded.
bool said_no() { return consent_answered() && !consent_given(); }

}  // namespace

void AnalyticsService::custom_event(const std::string& name, const Values& values) {
    if (said_no()) return;
    nlohmann::json line{{"event", name}, {"values", nlohmann::json::object()}};
    for (const auto& [key, value] : values) line["values"][key] = json_of(value);
    append(line.dump());
}

void AnalyticsService::store_opened(const std::string& store_type, const std::string& store_id) {
    if (said_no()) return;
    nlohmann::json line{{"event", "store_opened"}, {"values", {{"store_type", store_type}}}};
    // The key is left out, not written empty, when there is no id.
    if (!store_id.empty()) line["values"]["store_id"] = store_id;
    append(line.dump());
}

void AnalyticsService::append(const std::string& line) {
    lines_.push_back(line);
    if (file_.empty()) return;
    std::ofstream out(file_, std::ios::app);
    out << line << '\n';
    // Flushing forces the buffered write now, so the check below can notice a failure.
    out.flush();
    if (!out) log_line("analytics: could not write " + file_.string());
}

std::vector<std::string> AnalyticsService::file_lines() const {
    std::vector<std::string> out;
    // A file that cannot be opened yields an empty list.
    std::ifstream in(file_);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

AnalyticsService& analytics() {
    if (!current()) current() = std::make_unique<AnalyticsService>();
    return *current();
}

// Starts a fresh service, so lines held in memory by the previous one are gone.
void install_analytics(std::filesystem::path file) {
    current() = std::make_unique<AnalyticsService>();
    current()->write_to(std::move(file));
}

}  // namespace velkaro
