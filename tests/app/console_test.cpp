/*
 * Sends lines of text to the developer console of a real engine and compares the answer lines word
 * for word. Each test goes through run(), which hands the line to the console; the console acts on
 * the engine or the installed prefs store, and later lines of a test see what earlier ones
 * changed. Besides the answers, the tests check that refused commands leave the state alone and
 * that the console's page names each command.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/console.hpp"
#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "support/fresh_run.hpp"
#include "support/temp_dir.hpp"

namespace velkaro::test {
namespace {

// The members are built in the order written and destroyed in reverse: the engine needs the
// folder's path and the console needs the engine, so neither may move above what it uses.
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
    // Only the opening backtick and the name are searched for, so the page is free to write a
    // command's arguments after its name inside the same code span.
    for (const auto& entry : Console::commands())
        EXPECT_NE(text.str().find("`" + std::string(entry.name)), std::string::npos) << entry.name;
}

// A command's name may be two words: "prefs get a b" is measured against the usage of "prefs get",
// which takes one key.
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
    // Only the parent is switched off. Inner stays on by itself, yet the plain find must leave it
    // out because an object above it is off.
    hidden->set_active(false);

    EXPECT_EQ(run("find tag:panel"), (std::vector<std::string>{"Shown", "ok"}));
    EXPECT_EQ(run("find all tag:panel"), (std::vector<std::string>{"Shown", "Hidden", "Hidden/Inner", "ok"}));
    EXPECT_EQ(run("find type:Button"), (std::vector<std::string>{"Shown", "ok"}));
    EXPECT_EQ(run("find all type:Button"), (std::vector<std::string>{"Shown", "Hidden/Inner", "ok"}));
    EXPECT_EQ(run("find some tag:panel"),
              std::vector<std::string>{"error: usage: find [all] tag:TAG | find [all] type:Type"});
    // An unknown type is an error rather than an empty list, so a misspelt name in a script does
    // not pass for "none found".
    EXPECT_EQ(run("find all type:Nothing"), std::vector<std::string>{"error: no component type Nothing"});
}

TEST_F(ConsoleTest, AStoreWriteThatIsNotSavedIsAnError) {
    TempDir store;
    // A folder in the place of the database file makes it impossible to open, which forces the
    // write to fail.
    std::filesystem::create_directories(store / "prefs.sqlite");
    install_prefs(std::make_unique<PrefsStore>(store / "prefs.sqlite"));
    const auto answer = run("prefs set int total_coins 25");
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].rfind("error: not saved: ", 0), 0u) << answer[0];
    EXPECT_EQ(run("prefs get total_coins"), std::vector<std::string>{"25"});  // kept for this run
}

struct ClockCase {
    std::string line;
    std::string answer;
};

// Clock values that would hang the run or poison game time are refused and
// change nothing.
TEST_F(ConsoleTest, ClockValuesOutOfRangeAreRefused) {
    // Something for the move line to name, so that the refusal is about the number and not a
    // missing object.
    engine.create_object("Crate");
    const ClockCase cases[] = {
        {"timescale inf", "error: not a finite number: inf"},
        {"timescale nan", "error: not a finite number: nan"},
        {"timescale 1e30", "error: the time scale runs from 0 to 10"},
        {"timescale 1e6", "error: the time scale runs from 0 to 10"},
        {"timescale -1", "error: the time scale runs from 0 to 10"},
        {"seconds inf", "error: not a finite number: inf"},
        {"seconds -1", "error: seconds run from 0 to 86400"},
        {"dt nan", "error: not a finite number: nan"},
        {"dt 1e30", "error: a frame lasts more than 0 s and at most 1 s"},
        {"dt 1.5", "error: a frame lasts more than 0 s and at most 1 s"},
        {"dt 0", "error: a frame lasts more than 0 s and at most 1 s"},
        {"frames -1", "error: frames run from 0 to 10000000"},
        {"frames 10000001", "error: frames run from 0 to 10000000"},
        {"move Crate 1 nan 3", "error: not a finite number: nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.line), std::vector<std::string>{c.answer}) << c.line;
    // Still 1 after five refused time scales.
    EXPECT_EQ(run("timescale"), std::vector<std::string>{"1"});
    EXPECT_EQ(run("timescale 2.5"), std::vector<std::string>{"2.5"});
    EXPECT_EQ(run("dt 1e-9"), std::vector<std::string>{"ok"});
    // One second at 1e-9 s a frame would be a thousand million frames, above the limit of ten
    // million, so it is refused before any is run.
    EXPECT_EQ(run("seconds 1"),
              std::vector<std::string>{"error: more than ten million frames: make the frames longer (dt)"});
    EXPECT_EQ(run("dt 0.02"), std::vector<std::string>{"ok"});
    EXPECT_EQ(run("frames 1"), std::vector<std::string>{"ok"});
    // The ends of the ranges that are allowed: no frames at all, and a frame of exactly 1 s.
    EXPECT_EQ(run("frames 0"), std::vector<std::string>{"ok"});
    EXPECT_EQ(run("dt 1"), std::vector<std::string>{"ok"});
    EXPECT_TRUE(std::isfinite(engine.time().time));
}

}  // namespace
}  // namespace velkaro::test
