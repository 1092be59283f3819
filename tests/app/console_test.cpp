#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/console.hpp"
#include "platform/engine.hpp"
#include "platform/ui.hpp"
#include "support/fresh_run.hpp"
#include "support/temp_dir.hpp"

namespace velkaro::test {
namespace {

class ConsoleTest : public FreshRun {
protected:
    TempDir dir;
    Engine engine{dir.path()};
    Console console{engine};

    std::vector<std::string> run(const std::string& line) { return console.execute(line); }
};

TEST_F(ConsoleTest, EveryCommandIsInTheConsolePage) {
    std::ifstream page(std::string(VELKARO_SOURCE_DIR) + "/docs/console.md");
    std::stringstream text;
    text << page.rdbuf();
    for (const auto& entry : Console::commands())
        EXPECT_NE(text.str().find("`" + std::string(entry.name)), std::string::npos) << entry.name;
}

TEST_F(ConsoleTest, AWrongNumberOfWordsAnswersTheUsage) {
    EXPECT_EQ(run("frames"), std::vector<std::string>{"error: usage: frames N"});
    EXPECT_EQ(run("get a"), std::vector<std::string>{"error: usage: get PATH Type.field"});
    EXPECT_EQ(run("prefs get a b"), std::vector<std::string>{"error: usage: prefs get KEY"});
    EXPECT_EQ(run("no_such_command"), std::vector<std::string>{"error: unknown command no_such_command"});
}

// Scripts reach a hidden panel's parts before a player opens it.
TEST_F(ConsoleTest, FindAllListsSwitchedOffObjectsToo) {
    GameObject* shown = engine.create_object("Shown");
    shown->set_tag("panel");
    shown->add_component<Button>();
    GameObject* hidden = engine.create_object("Hidden");
    hidden->set_tag("panel");
    GameObject* inner = engine.create_object("Inner", hidden);
    inner->set_tag("panel");
    inner->add_component<Button>();
    hidden->set_active(false);

    EXPECT_EQ(run("find tag:panel"), (std::vector<std::string>{"Shown", "ok"}));
    EXPECT_EQ(run("find all tag:panel"), (std::vector<std::string>{"Shown", "Hidden", "Hidden/Inner", "ok"}));
    EXPECT_EQ(run("find type:Button"), (std::vector<std::string>{"Shown", "ok"}));
    EXPECT_EQ(run("find all type:Button"), (std::vector<std::string>{"Shown", "Hidden/Inner", "ok"}));
    EXPECT_EQ(run("find some tag:panel"), std::vector<std::string>{"error: usage: find [all] tag:TAG | find [all] type:Type"});
    EXPECT_EQ(run("find all type:Nothing"), std::vector<std::string>{"error: no component type Nothing"});
}

}  // namespace
}  // namespace velkaro::test
