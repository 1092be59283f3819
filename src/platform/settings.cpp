#include "platform/settings.hpp"

#include <charconv>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/log.hpp"

namespace velkaro {

void Settings::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        log_line("settings: " + file.string() + " not found; using defaults");
        return;
    }
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log_line("settings: " + file.string() + " is not a JSON object; using defaults");
        return;
    }
    for (auto& [key, value] : doc.items()) {
        if (value.is_string())
            values_[key] = value.get<std::string>();
        else if (value.is_boolean())
            values_[key] = value.get<bool>() ? "true" : "false";
        else if (value.is_number())
            values_[key] = value.dump();
        else
            log_line("settings: " + file.string() + ": \"" + key + "\" is not a plain value; ignored");
    }
}

bool Settings::apply_override(const std::string& assignment) {
    const auto eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    values_[assignment.substr(0, eq)] = assignment.substr(eq + 1);
    return true;
}

std::string Settings::get(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

int Settings::get_int(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    int out = fallback;
    auto [ptr, ec] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), out);
    return ec == std::errc() ? out : fallback;
}

bool Settings::get_bool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    return it->second == "true" || it->second == "1";
}

}  // namespace velkaro
