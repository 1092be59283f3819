#include "platform/json_text.hpp"

#include <algorithm>

namespace velkaro {
namespace {

// The deepest nesting of lists and objects in the text, counted outside
// strings; it stops counting once past `limit`.
int nesting_depth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool in_string = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<nlohmann::json> parse_json(std::string_view text, std::string& error) {
    if (nesting_depth(text, max_json_depth) > max_json_depth) {
        error = "nested more than " + std::to_string(max_json_depth) + " deep";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number past a double (1e400)
        error = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
}

std::string json_kind(const nlohmann::json& value) {
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    if (value.is_string()) return "a text";
    if (value.is_boolean()) return "true or false";
    if (value.is_null()) return "null";
    return "a number";
}

}  // namespace velkaro
