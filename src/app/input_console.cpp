/*
 * Lets a script play through keys and pad, and read the focus and the caption. A command builds
 * press and release events, and ScriptedInput feeds them through an InputMapper into the engine's
 * input and steps the console so that the game sees them. The key and pad commands share one
 * ScriptedInput, so a key left down by one line is followed by the same mapper in the next.
 */
#include "app/input_console.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/console.hpp"
#include "platform/captions.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/render/focus_navigator.hpp"
#include "platform/render/input_mapping.hpp"
#include "platform/render/input_names.hpp"
#include "platform/screen.hpp"

namespace velkaro {
namespace {

using Lines = std::vector<std::string>;
using render::InputEvent;
using render::InputEventKind;

// The pad a script plays with.
constexpr int script_pad = 0;

// Feeds events through the window's own mapping into the engine's input.
class ScriptedInput {
public:
    explicit ScriptedInput(Console& console) : console_(console) {}

    // `how` empty: pressed for one frame, let go after it; "down" or "up":
    // only that, then a frame; a number of seconds: held down for the whole
    // frames of that long, then let go.
    void tap(const InputEvent& press, const InputEvent& release, const std::string& how) {
        // With "0.5" and frames of 1/60 s this sends the press, steps 30 frames and sends the
        // release. No frame follows that release, so the game meets it in the next one. After
        // "down" the key stays held until a later "up".
        send(how == "up" ? release : press);
        const int frames = how.empty() || how == "down" || how == "up" ? 1 : held_frames(how);
        for (int i = 0; i < frames && !console_.quit_requested(); ++i) console_.step();
        if (how != "down" && how != "up") send(release);
    }

    // An axis moves, then a frame.
    void move(const InputEvent& axis) {
        send(axis);
        console_.step();
    }

private:
    int held_frames(const std::string& seconds) const {
        // Rounds up with the same slack as the `seconds` command. At least one frame always runs,
        // since a press and release with no frame between them would pass unseen by the game.
        return std::max(1, int(std::ceil(double(parse_float(seconds)) / console_.frame_length() - 1e-4)));
    }

    void send(const InputEvent& event) {
        Engine& engine = console_.engine();
        // The mapper takes a list, so the single event is wrapped in one. It is a member and not a
        // local so that it lasts from one command to the next.
        const InputEvent events[] = {event};
        mapper_.update(engine.input(), events, float(engine.screen().height));
    }

    Console& console_;
    render::InputMapper mapper_;
};

InputEvent event_of(InputEventKind kind, const std::string& name) {
    InputEvent e;
    e.kind = kind;
    e.name = name;
    e.controller = script_pad;
    return e;
}

// The longest hold one command makes.
constexpr float longest_hold_seconds = 600.f;

// An empty word means a plain tap. parse_float throws on a word that is no number, and this turns
// that into false so that the caller can answer with its usage line.
bool how_is_fine(const std::string& how) {
    if (how.empty() || how == "down" || how == "up") return true;
    try {
        const float seconds = parse_float(how);
        return seconds > 0.f && seconds <= longest_hold_seconds;
    } catch (const std::exception&) {
        return false;
    }
}

Lines key_command(ScriptedInput& input, const std::vector<std::string>& args) {
    if (args.size() < 2 || args.size() > 3 || !how_is_fine(args.size() == 3 ? args[2] : ""))
        return {"error: usage: key NAME [down|up|SECONDS]"};
    const std::string name = unquote(args[1]);
    if (!render::is_key_name(name)) return {"error: no key " + name};
    const std::string how = args.size() == 3 ? args[2] : "";
    input.tap(event_of(InputEventKind::key_down, name), event_of(InputEventKind::key_up, name), how);
    return {"ok"};
}

Lines pad_command(ScriptedInput& input, const std::vector<std::string>& args) {
    const char* usage = "error: usage: pad BUTTON [down|up|SECONDS] | pad AXIS VALUE";
    if (args.size() < 2 || args.size() > 3) return {usage};
    const std::string name = unquote(args[1]);
    // Axes are recognised first because they need a value, where buttons take an optional way of
    // pressing.
    if (render::is_pad_axis_name(name)) {
        if (args.size() != 3) return {usage};
        InputEvent e = event_of(InputEventKind::controller_axis, name);
        e.value = parse_float(args[2]);
        // Written as "not within" so that a NaN would be refused as well as 1.5.
        if (!(e.value >= -1.f && e.value <= 1.f)) return {"error: an axis reads from -1 to 1"};
        input.move(e);
        return {"ok"};
    }
    if (!render::is_pad_button_name(name)) return {"error: no pad button or axis " + name};
    if (!how_is_fine(args.size() == 3 ? args[2] : "")) return {usage};
    const std::string how = args.size() == 3 ? args[2] : "";
    input.tap(event_of(InputEventKind::controller_button_down, name),
              event_of(InputEventKind::controller_button_up, name), how);
    return {"ok"};
}

Lines focus_command(const std::vector<std::string>& args) {
    if (args.size() != 1) return {"error: usage: focus"};
    render::FocusNavigator* navigator = render::FocusNavigator::current();
    if (!navigator) return {"error: no focus in this run"};
    const GameObject* focused = navigator->focused();
    // The quotes tell an object called none from no focus at all.
    return {focused ? "\"" + focused->path() + "\"" : "none"};
}

Lines caption_command(Console& console, const std::vector<std::string>& args) {
    if (args.size() != 1) return {"error: usage: caption"};
    const auto words = caption_at(console.engine().time().real_time);
    return {words ? "\"" + *words + "\"" : "none"};
}

}  // namespace

void add_input_commands(Console& console) {
    // Both lambdas hold a share, so the object lives as long as either command does, beyond the
    // end of this function.
    auto input = std::make_shared<ScriptedInput>(console);
    console.add_command("key", [input](const std::vector<std::string>& args) { return key_command(*input, args); });
    console.add_command("pad", [input](const std::vector<std::string>& args) { return pad_command(*input, args); });
    console.add_command("focus", focus_command);
    console.add_command("caption",
                        [&console](const std::vector<std::string>& args) { return caption_command(console, args); });
}

}  // namespace velkaro
