/*
 * Reads settings text into a sorted map and writes such a map back. Reading skips what it cannot
 * use and carries on; writing fills a ".new" file first and renames it over the real one only
 * after the stream reports no error.
 */
#include "platform/key_value_file.hpp"

#include <fstream>
#include <system_error>

#include "platform/log.hpp"

namespace velkaro {
namespace {

// Carriage returns count as blanks, so files with Windows line ends read the same.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

KeyValues read_key_values(const std::filesystem::path& file) {
    KeyValues entries;
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::string text = trimmed(line);
        if (text.empty() || text.front() == '#') continue;
        // Only the first '=' splits: "a = b=c" gives the key "a" and the value "b=c".
        const auto eq = text.find('=');
        const std::string key = eq == std::string::npos ? "" : trimmed(text.substr(0, eq));
        if (key.empty()) {
            log_line(file.string() + ":" + std::to_string(number) + ": expected key = value, got \"" + text +
                     "\"; the line is left out");
            continue;
        }
        // When a key appears twice, the later line wins.
        entries[key] = trimmed(text.substr(eq + 1));
    }
    return entries;
}

bool write_key_values(const std::filesystem::path& file, const KeyValues& entries) {
    const auto fresh = file.string() + ".new";
    {
        std::ofstream out(fresh, std::ios::trunc);
        for (const auto& [key, value] : entries) out << key << " = " << value << '\n';
        // Flushing here brings a failed write to light before the check; the scope then closes the
        // file ahead of the rename.
        out.flush();
        if (!out) {
            log_line("cannot write " + fresh);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(fresh, file, error);
    if (error) log_line("cannot write " + file.string() + " (" + error.message() + ")");
    return !error;
}

}  // namespace velkaro
