// The game's settings: data/settings.json, overridden by `--set key=value`.
// Addresses, the release date, the development-build flag, the random seed
// and the platform kind to emulate.
#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace velkaro {

class Settings {
public:
    Settings() = default;
    // Reads the file; a missing or broken file leaves the defaults with one log line.
    void load(const std::filesystem::path& file);
    // The same from the file's text; `source` names it in log lines.
    void load_text(const std::string& text, const std::string& source);
    // "key=value"; false when it is not of that form.
    bool apply_override(const std::string& assignment);

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    std::string get(const std::string& key, const std::string& fallback = "") const;
    // The fallback when the entry is absent or not a whole number in range.
    int get_int(const std::string& key, int fallback = 0) const;
    bool get_bool(const std::string& key, bool fallback = false) const;
    void set(const std::string& key, std::string value) { values_[key] = std::move(value); }

private:
    std::map<std::string, std::string> values_;
    mutable std::set<std::string> warned_;  // entries already said to be no whole number
};

}  // namespace velkaro
