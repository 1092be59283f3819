/*
 * Turns a console line into words and single words into values, throwing CommandError at text that
 * does not read. split_command leaves quotes and backslashes in a word, so parse_console_value can
 * still tell the text "5" from the number 5, and unquote takes them off last. The number readers
 * accept a word only when it is used up to its last character.
 */
#include "app/console_words.hpp"

#include <charconv>
#include <cmath>

namespace velkaro {

float parse_float(const std::string& s) {
    float f = 0.f;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), f);
    // from_chars stops without an error at the first character it cannot use, so the pointer check
    // is what rejects "12abc".
    if (ec != std::errc() || ptr != s.data() + s.size()) throw CommandError("not a number: " + s);
    // from_chars also reads "inf" and "nan", which must not get through as numbers.
    if (!std::isfinite(f)) throw CommandError("not a finite number: " + s);
    return f;
}

int parse_int(const std::string& s) {
    int i = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), i);
    if (ec != std::errc() || ptr != s.data() + s.size()) throw CommandError("not a whole number: " + s);
    return i;
}

std::string unquote(const std::string& s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
        std::string out;
        for (size_t i = 1; i + 1 < s.size(); ++i) {
            // The backslash is dropped and the character after it kept, so "a\"b" becomes a"b.
            if (s[i] == '\\' && i + 2 < s.size()) ++i;
            out += s[i];
        }
        return out;
    }
    return s;
}

std::vector<std::string> split_command(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, in_word = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            word += c;
            // An escaped quote is copied together with its backslash and does not end the quoted
            // stretch.
            if (c == '\\' && i + 1 < line.size()) word += line[++i];
            else if (c == '"') quoted = false;
        } else if (c == '"') {
            word += c;
            quoted = in_word = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (in_word) words.push_back(word);
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (quoted) throw CommandError("unterminated string");
    if (in_word) words.push_back(word);
    return words;
}

Value parse_console_value(const std::string& word) {
    if (word == "true") return true;
    if (word == "false") return false;
    if (word == "none") return {};
    if (!word.empty() && word.front() == '"') return unquote(word);
    if (word.find(',') != std::string::npos) {
        std::vector<float> parts;
        size_t start = 0;
        while (start <= word.size()) {
            const auto comma = word.find(',', start);
            // A trailing comma leaves an empty last part, which parse_float refuses.
            parts.push_back(parse_float(word.substr(start, comma - start)));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (parts.size() == 3) return Vec3(parts[0], parts[1], parts[2]);
        if (parts.size() == 4) return Color(parts[0], parts[1], parts[2], parts[3]);
        throw CommandError("a vector is x,y,z: " + word);
    }
    if (word.find_first_of(".eE") != std::string::npos) return parse_float(word);
    return parse_int(word);
}

}  // namespace velkaro
