// JSON text read into a document with a bound on its nesting: the parser
// itself keeps its own stack, but copying, printing or walking a document
// recurses once per level, so a file nested without end is refused here.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace velkaro {

// Far deeper than any file of ours (a scene's objects 256 deep take about
// 520 levels), far shallower than the recursive walks' stack could bear.
inline constexpr int max_json_depth = 1024;

// The document, or nothing with the reason in `error`: "nested more than
// 1024 deep" or "not valid JSON: " and the parser's message.
std::optional<nlohmann::json> parse_json(std::string_view text, std::string& error);

// What a value is, for messages that name a value without printing it.
std::string json_kind(const nlohmann::json& value);

}  // namespace velkaro
