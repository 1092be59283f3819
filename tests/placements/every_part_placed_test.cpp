// Every component type the game registers stands where a player meets it: in
// a scene or a template of data/, or named, with its reason, in the section of
// docs/decisions.md for the types that stand in none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/reflection.hpp"

namespace velkaro::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = VELKARO_SOURCE_DIR;
constexpr const char* kSection = "## Built, in no scene";

void collect_types(const nlohmann::json& object, std::set<std::string>& out) {
    for (const auto& component : object.value("components", nlohmann::json::array()))
        for (const auto& [type, _] : component.items())
            if (type != "enabled") out.insert(type);
    for (const auto& child : object.value("children", nlohmann::json::array())) collect_types(child, out);
}

// The component types of every scene and template file.
std::set<std::string> placed_types() {
    std::set<std::string> out;
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry : fs::directory_iterator(kSource / "data" / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const nlohmann::json document = nlohmann::json::parse(in);
            if (!document.is_object() || !document.contains("objects")) continue;
            for (const auto& object : document["objects"]) collect_types(object, out);
        }
    return out;
}

// The names in backticks in the decisions' section of unplaced types.
std::set<std::string> named_unplaced() {
    std::ifstream in(kSource / "docs" / "decisions.md");
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    const size_t start = text.find(kSection);
    if (start == std::string::npos) return {};
    const size_t end = text.find("\n## ", start + 1);
    const std::string section = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::set<std::string> out;
    const std::regex name("`([A-Za-z_0-9]+)`");
    for (auto it = std::sregex_iterator(section.begin(), section.end(), name); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1]);
    return out;
}

TEST(EveryPartPlaced, EachRegisteredTypeStandsInAFileOrIsNamedWithItsReason) {
    const std::set<std::string> placed = placed_types();
    const std::set<std::string> named = named_unplaced();
    ASSERT_GT(placed.size(), 50u) << "the scenes were read";
    ASSERT_FALSE(named.empty()) << "docs/decisions.md has the section \"" << kSection << "\"";
    std::vector<std::string> nowhere;
    for (const TypeInfo* type : TypeRegistry::instance().all()) {
        if (type->name == "MessageSpy") continue;  // this program's own listener
        if (!placed.count(type->name) && !named.count(type->name)) nowhere.push_back(type->name);
    }
    EXPECT_TRUE(nowhere.empty()) << "in no scene, no template and not in the decisions: "
                                 << ::testing::PrintToString(nowhere);
}

// The check itself: a type missing from every file is caught, a listed one is not.
TEST(EveryPartPlaced, TheListAndTheFilesAreReadForWhatTheyHold) {
    const std::set<std::string> placed = placed_types();
    const std::set<std::string> named = named_unplaced();
    EXPECT_TRUE(placed.count("can_enable"));
    EXPECT_TRUE(placed.count("level_optimizer"));
    EXPECT_FALSE(placed.count("clip_size_controller"));
    EXPECT_TRUE(named.count("clip_size_controller"));
    EXPECT_FALSE(named.count("Vehicle_LevelScript")) << "only the section's own names count";
}

}  // namespace
}  // namespace velkaro::test
