/*
 * Keeps every setting as text in one map and converts it to a number or flag only when it is read.
 * The settings file, overrides and direct sets all write to that map, so the last writer of a key
 * wins. Overrides must therefore be applied after the file is loaded.
 */
#include "platform/settings.hpp"

#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/file_read.hpp"
#include "platform/log.hpp"

namespace velkaro {

void Settings::load(const std::filesystem::path& file) {
    std::string error;
    const auto text = read_file(file, &error);
    if (!text) {
        log_line("settings: " + error + "; using defaults");
        return;
    }
    load_text(*text, file.string());
}

void Settings::load_text(const std::string& text, const std::string& source) {
    // With exceptions off, broken text comes back as a discarded value, tested below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log_line("settings: " + source + " is not a JSON object; using defaults");
        return;
    }
    // Merges into the map: keys the document lacks keep their earlier values.
    for (auto& [key, value] : doc.items()) {
        if (value.is_string()) values_[key] = value.get<std::string>();
        else if (value.is_boolean()) values_[key] = value.get<bool>() ? "true" : "false";
        else if (value.is_number()) values_[key] = value.dump();
        else log_line("settings: " + source + ": \"" + key + "\" is not a plain value; ignored");
    }
}

bool Settings::apply_override(const std::string& assignment) {
    const auto eq = assignment.find('=');
    // Splits at the first '=', so "a=b=c" sets a to "b=c" and "a=" stores empty text; an empty key
    // is refused.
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
    const std::string& text = it->second;
    int out = fallback;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: a JSON 3.0 is stored as "3.0", parsing stops at the dot, and
    // the fallback is returned.
    if (ec == std::errc() && ptr == text.data() + text.size()) return out;
    // "1e30" or "12 apples" is no whole number: the fallback, said once.
    if (warned_.insert(key).second)
        log_line("settings: \"" + key + "\" is " + text + ", not a whole number; using " + std::to_string(fallback));
    return fallback;
}

bool Settings::get_bool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A present entry with other text, such as "yes", is false even when the fallback is true.
    return it->second == "true" || it->second == "1";
}

}  // namespace velkaro
