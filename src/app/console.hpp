// The automation console: one command a line, one answer each ("ok ...", a
// value, or "error: ..."). Tests, QA and scripts drive the headless game
// with it; docs/console.md lists the commands.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/console_words.hpp"

namespace velkaro {

class Engine;
class GameObject;

class Console {
public:
    explicit Console(Engine& engine) : engine_(engine) {}

    // Runs one command line; returns the answer lines (the last is the
    // command's answer). An empty line or a comment (#) answers nothing.
    std::vector<std::string> execute(const std::string& line);
    // Reads commands until the end or `quit`; false if any command failed.
    bool run(std::istream& in, std::ostream& out);
    bool quit_requested() const { return quit_; }

    // Extra commands that other parts of the game add (autodrive, screenshot).
    using Command = std::function<std::vector<std::string>(const std::vector<std::string>& args)>;
    void add_command(const std::string& name, Command command) { extra_.push_back({name, std::move(command)}); }

    // One frame of the console's frame length.
    void step();
    float frame_length() const { return dt_; }
    void set_frame_length(float seconds) { dt_ = seconds; }
    void request_quit() { quit_ = true; }
    Engine& engine() const { return engine_; }

    // The built-in commands: name, usage (the answer to a wrong number of
    // words) and what runs them.
    using Args = std::vector<std::string>;
    using Answer = std::vector<std::string>;
    struct Entry {
        std::string_view name;
        std::string_view usage;
        size_t min_words, max_words;  // the command's own word counted
        Answer (*run)(Console& console, const Args& args);
    };
    static const std::vector<Entry>& commands();

private:
    std::vector<std::string> dispatch(const std::vector<std::string>& args);

    Engine& engine_;
    float dt_ = 1.f / 60.f;
    bool quit_ = false;
    std::vector<std::pair<std::string, Command>> extra_;
};

}  // namespace velkaro
