// Every message and delayed call the game sends by name has a component
// that answers it, so renaming an operation on one side only fails here
// rather than going quiet in play.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/reflection.hpp"

namespace velkaro {
namespace {

std::set<std::string> names_in_messages_header() {
    std::ifstream file(std::string(VELKARO_SOURCE_DIR) + "/src/state/messages.hpp");
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    const std::regex name(R"re(inline constexpr char \w+\[\] = "([^"]+)";)re");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), name); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

std::set<std::string> answered_by_some_component() {
    std::set<std::string> answered;
    for (const TypeInfo* type : TypeRegistry::instance().all()) {
        if (type->name == "MessageSpy") continue;  // the tests' stand-in answers every name
        for (const OperationInfo& operation : type->operations) answered.insert(operation.name);
    }
    return answered;
}

TEST(MessageNames, EveryNameTheGameSendsHasAnAnswer) {
    const std::set<std::string> names = names_in_messages_header();
    ASSERT_GE(names.size(), 40u) << "the header was not read";
    const std::set<std::string> answered = answered_by_some_component();
    // Sent by the texture picker's buttons for a texture changer still to come.
    const std::set<std::string> awaiting_a_receiver = {"change_tex"};
    for (const std::string& name : names) {
        if (awaiting_a_receiver.count(name)) {
            EXPECT_FALSE(answered.count(name)) << name << " is answered now: take it off the waiting list";
            continue;
        }
        EXPECT_TRUE(answered.count(name)) << '"' << name << "\" is sent but no component has that operation";
    }
}

}  // namespace
}  // namespace velkaro
