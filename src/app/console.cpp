/*
 * Turns one line of text into a reading of, or a change to, the running game. execute splits the
 * line and hands the words to dispatch, which finds the first word in the built-in table, checks
 * the word count and calls the handler; names not in the table go to the commands added from
 * outside. Handlers report trouble by throwing CommandError, and execute turns that into a single
 * "error: ..." line. Handlers that let game time pass do it through step(), one frame at a time,
 * and stop early once a quit has been asked for.
 */
#include "app/console.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "platform/cars/auto_driver.hpp"
#include "platform/cars/keyboard_driver.hpp"
#include "platform/cars/player_car.hpp"
#include "platform/collision/colliders.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/reflection.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "state/statics.hpp"

namespace velkaro {
namespace {

// Both bounds are inclusive and count the command's own word, so "get PATH Type.field" needs 3 and
// 3.
void need(const std::vector<std::string>& args, size_t low, size_t high, const char* usage) {
    if (args.size() < low || args.size() > high) throw CommandError(std::string("usage: ") + usage);
}

// "Type.member" split at its first dot.
std::pair<std::string, std::string> split_member(const std::string& s) {
    // A dot at either end leaves one half empty and is refused. Further dots stay in the second
    // half: "A.b.c" gives "A" and "b.c".
    const auto dot = s.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == s.size())
        throw CommandError("expected Type.member, got " + s);
    return {s.substr(0, dot), s.substr(dot + 1)};
}

// Takes the first match in the object's component order and throws when there is none, so callers
// use the result without a null check. The object keeps ownership of the component.
Component* component_of_type(GameObject& o, const std::string& type) {
    for (auto& c : o.components())
        if (c->type().name == type) return c.get();
    throw CommandError(o.path() + " has no " + type);
}

}  // namespace

namespace {

using Args = Console::Args;
using Answer = Console::Answer;

Answer ok(const std::string& rest = "") { return {rest.empty() ? "ok" : "ok " + rest}; }

// What follows "tag:" is used as it stands, while a path first loses its quotes. A miss throws, so
// the handlers that call this can use the pointer at once.
GameObject* resolve(Engine& engine, const std::string& path) {
    GameObject* o = path.rfind("tag:", 0) == 0 ? engine.find_with_tag(path.substr(4)) : engine.find_any(unquote(path));
    if (!o) throw CommandError("no object " + path);
    return o;
}

Answer load(Console& console, const Args& args) {
    Engine& engine = console.engine();
    // "#3" loads by the number 3, and "#x" fails in parse_int. A lone "#" is too short for a
    // number and is taken as a scene name.
    const std::string target = unquote(args[1]);
    const bool loaded = target.size() > 1 && target[0] == '#' ? engine.scenes().load(parse_int(target.substr(1)))
                                                              : engine.scenes().load(target);
    if (!loaded) {
        // The last log line, if there is one, serves as the error text; otherwise the answer names
        // the target.
        auto lines = take_log_lines();
        throw CommandError(lines.empty() ? "cannot load " + target : lines.back());
    }
    // The name is read back from the scene manager because a load by number never mentioned one.
    return ok(engine.scenes().active_name());
}

Answer scene(Console& console, const Args&) { return {console.engine().scenes().active_name()}; }

constexpr float max_frame_seconds = 1.f;

// The most frames one command runs, as `seconds` allows.
constexpr int max_frames = 10'000'000;

Answer frames(Console& console, const Args& args) {
    const int n = parse_int(args[1]);
    if (n < 0 || n > max_frames) throw CommandError("frames run from 0 to " + std::to_string(max_frames));
    // The quit flag is tested before each frame, so a quit raised during one frame stops the run
    // before the next. Zero frames is a valid request and answers ok.
    for (int i = 0; i < n && !console.quit_requested(); ++i) console.step();
    return ok();
}

// The longest run one command makes: a day of game frames.
constexpr float max_seconds = 86400.f;

Answer seconds(Console& console, const Args& args) {
    const float s = parse_float(args[1]);
    if (s < 0.f || s > max_seconds) throw CommandError("seconds run from 0 to " + format_number(max_seconds));
    // Part of a frame counts as a whole one, but the small slack keeps float rounding from adding
    // a frame. With 0.3 s and a frame of 0.1 s the stored floats divide to about 3.00000007, which
    // would round up to 4 without it. Zero seconds gives zero frames.
    const double frames = std::ceil(static_cast<double>(s) / console.frame_length() - 1e-4);
    // This must come before the cast, since a double too large for int has no defined conversion.
    // A full day at 1/60 s is 5,184,000 frames and passes; at 0.001 s it is 86,400,000 and is
    // refused.
    if (frames > max_frames) throw CommandError("more than ten million frames: make the frames longer (dt)");
    const int n = static_cast<int>(frames);
    for (int i = 0; i < n && !console.quit_requested(); ++i) console.step();
    return ok();
}

// `seconds` divides by this length, so zero must never get in. The test is written as "not above
// zero" so that a NaN would fail it too.
Answer set_dt(Console& console, const Args& args) {
    const float dt = parse_float(args[1]);
    // Past a second the game caps a frame's time anyway; 1e30 would only make
    // `seconds` count nonsense.
    if (!(dt > 0.f) || dt > max_frame_seconds) throw CommandError("a frame lasts more than 0 s and at most 1 s");
    console.set_frame_length(dt);
    return ok();
}

Answer timescale(Console& console, const Args& args) {
    Engine& engine = console.engine();
    // Without a value this only reads. With one, the engine decides whether it fits, and the
    // answer is the scale the engine then holds.
    if (args.size() == 2 && !engine.set_time_scale(parse_float(args[1])))
        throw CommandError("the time scale runs from 0 to " + format_number(GameTime::max_time_scale));
    return {format_number(engine.time().time_scale)};
}

// Looks things up the way resolve does, but a miss is the answer "false" here and not an error.
Answer exists(Console& console, const Args& args) {
    Engine& engine = console.engine();
    const std::string& p = args[1];
    const bool found =
        p.rfind("tag:", 0) == 0 ? engine.find_with_tag(p.substr(4)) != nullptr : engine.find_any(unquote(p)) != nullptr;
    return {found ? "true" : "false"};
}

// "false" means the object was found but is off, itself or through a parent; an object that is not
// found is an error.
Answer active(Console& console, const Args& args) {
    return {resolve(console.engine(), args[1])->active_in_hierarchy() ? "true" : "false"};
}

Answer text(Console& console, const Args& args) {
    GameObject* o = resolve(console.engine(), args[1]);
    auto* label = o->get_component<TextLabel>();
    if (!label) throw CommandError(o->path() + " has no text label");
    return {format_value(label->text)};
}

// The same test as component_of_type without the throw, because a walk over the scene meets many
// objects that lack the type.
bool has_component_named(const GameObject& o, const std::string& type) {
    for (auto& c : o.components())
        if (c->type().name == type) return true;
    return false;
}

// Paths of the objects `accept` takes, in hierarchy order; below a switched-off
// object only when `inactive_too`.
Answer walk_paths(Engine& engine, bool inactive_too, const std::function<bool(const GameObject&)>& accept) {
    Answer lines;
    // An explicit stack walks depth first. Roots and children are pushed in reverse so that the
    // first one comes off first: for A with children B and C, C is pushed before B, and the order
    // out is A, B, all below B, then C.
    std::vector<GameObject*> stack;
    for (auto it = engine.roots().rbegin(); it != engine.roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Skipping here also skips the children, which are then never pushed. That is why the
        // object's own switch is enough to test: whatever is reached has only switched-on parents.
        if (!inactive_too && !o->active_self()) continue;
        if (accept(*o)) lines.push_back(o->path());
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    return lines;
}

constexpr std::string_view find_usage = "find [all] tag:TAG | find [all] type:Type";

Answer find(Console& console, const Args& args) {
    Engine& engine = console.engine();
    // Three words must have "all" in the middle. "find all" alone has two, so "all" becomes the
    // thing to find, matches neither prefix and ends in the usage error.
    const bool all = args.size() == 3;
    if (all && args[1] != "all") throw CommandError("usage: " + std::string(find_usage));
    const std::string& what = args.back();
    Answer lines;
    if (what.rfind("tag:", 0) == 0) {
        const std::string tag = what.substr(4);
        if (all) lines = walk_paths(engine, true, [&](const GameObject& o) { return o.compare_tag(tag); });
        else
            for (GameObject* o : engine.find_all_with_tag(tag)) lines.push_back(o->path());
    } else if (what.rfind("type:", 0) == 0) {
        const std::string type = what.substr(5);
        // Checked first so that a misspelt type is an error and not an empty result, which would
        // look like a scene without such objects.
        if (!TypeRegistry::instance().find(type)) throw CommandError("no component type " + type);
        lines = walk_paths(engine, all, [&](const GameObject& o) { return has_component_named(o, type); });
    } else {
        throw CommandError("usage: " + std::string(find_usage));
    }
    // Closes the list, so a search without matches answers just "ok".
    lines.push_back("ok");
    return lines;
}

// The component and field a get or set names.
std::pair<Component*, const FieldInfo*> field_of(Console& console, const Args& args) {
    // Fails at the first part that is missing: object, then component, then field. The pointers
    // belong to the scene and the type's description, and get and set use them at once without
    // running a frame between.
    GameObject* o = resolve(console.engine(), args[1]);
    auto [type, field_name] = split_member(args[2]);
    Component* c = component_of_type(*o, type);
    const FieldInfo* field = c->type().find_field(field_name);
    if (!field) throw CommandError(type + " has no field " + field_name);
    return {c, field};
}

Answer get(Console& console, const Args& args) {
    auto [c, field] = field_of(console, args);
    return {format_value(field->get(*c))};
}

Answer set(Console& console, const Args& args) {
    auto [c, field] = field_of(console, args);
    Value v = parse_console_value(args[3]);
    // Words keep their quotes until parsed, so a bare none clears the field while "none" in quotes
    // stays text. Quoted text is tried as text first, and becomes an object only if an object of
    // that path exists and the field refuses the text. A string field thus keeps the word even
    // when an object bears that name.
    if (args[3] == "none") v = Value();
    else if (v.is<std::string>() && args[3].front() == '"') {
        // A quoted word may name an object for a reference field.
        if (GameObject* target = console.engine().find_any(v.as_string()); target && !field->set(*c, v)) v = target;
    }
    // The one place where every kind of value is stored and a misfit is reported, including an
    // object the field will not take.
    if (!field->set(*c, v)) throw CommandError("value does not fit " + args[2]);
    return ok();
}

// For call and send, whose argument is an optional fourth word; without it the receiver gets an
// empty Value.
Value argument_of(const Args& args) { return args.size() == 4 ? parse_console_value(args[3]) : Value(); }

Answer call(Console& console, const Args& args) {
    GameObject* o = resolve(console.engine(), args[1]);
    // Read before the component is looked up, so a malformed argument is reported ahead of a
    // missing component or operation.
    const Value arg = argument_of(args);
    auto [type, op_name] = split_member(args[2]);
    Component* c = component_of_type(*o, type);
    if (!c->call(op_name, arg)) throw CommandError(type + " has no operation " + op_name);
    return ok();
}

Answer send(Console& console, const Args& args) {
    GameObject* o = resolve(console.engine(), args[1]);
    // Nothing is read back from the message, so "ok" says that it was sent, not that a component
    // acted on it.
    console.engine().send_message(*o, args[2], argument_of(args));
    return ok();
}

Answer press(Console& console, const Args& args) {
    GameObject* o = resolve(console.engine(), args[1]);
    auto* button = o->get_component<Button>();
    if (!button) throw CommandError(o->path() + " has no button");
    if (!button->click()) throw CommandError("not pressable");
    return ok();
}

Answer slide(Console& console, const Args& args) {
    GameObject* o = resolve(console.engine(), args[1]);
    auto* slider = o->get_component<Slider>();
    if (!slider) throw CommandError(o->path() + " has no slider");
    // Checked here because set_value is called directly and not through a player's drag. The
    // answer below is the value the slider then holds, not an echo of the argument.
    if (!slider->interactable || !slider->active_and_enabled()) throw CommandError("not slidable");
    slider->set_value(parse_float(args[2]));
    return {format_number(slider->value())};
}

Answer move_to(Console& console, const Args& args) {
    GameObject* o = resolve(console.engine(), args[1]);
    o->set_position({parse_float(args[2]), parse_float(args[3]), parse_float(args[4])});
    // The optional sixth word is a turn about the Y axis in degrees, and it replaces the whole
    // rotation. Without it the object keeps the way it faces.
    if (args.size() == 6) o->set_rotation(quat_from_euler_degrees({0, parse_float(args[5]), 0}));
    return ok();
}

// Where an object stands, to the centimetre, so that a script can tell a
// car that stays from one that moves.
Answer where(Console& console, const Args& args) {
    const Vec3 p = resolve(console.engine(), args[1])->position();
    // Scales to centimetres, rounds and scales back: 12.3456 becomes 1234.56, then 1235, then
    // 12.35.
    auto cm = [](float v) { return format_number(std::round(v * 100.f) / 100.f); };
    return {cm(p.x) + "," + cm(p.y) + "," + cm(p.z)};
}

// No frame runs in this command, so a script has to follow it with frames or seconds before it
// looks for the zone's effect.
Answer enter(Console& console, const Args& args) {
    GameObject* o = resolve(console.engine(), args[1]);
    GameObject* zone = resolve(console.engine(), args[2]);
    if (!zone->get_component<Collider>()) throw CommandError(zone->path() + " has no collider");
    // Placed at the zone's centre, the next physics step reports the entry.
    o->set_position(zone->position());
    return ok();
}

// Switching off a driver the car never had adds nothing. One that exists is disabled but stays on
// the car, and is used again when switched on.
template <typename Driver>
void switch_driver(GameObject& car, bool on) {
    auto* driver = car.get_component<Driver>();
    if (!driver && !on) return;
    if (!driver) driver = car.add_component<Driver>();
    driver->set_enabled(on);
}

// "on" is the bot's line through the stick, "keys" a new player's arrows.
Answer autodrive(Console&, const Args& args) {
    if (args[1] != "on" && args[1] != "off" && args[1] != "keys") throw CommandError("usage: autodrive on|off|keys");
    GameObject* car = find_player_car();
    if (!car) throw CommandError("no player's car in the scene");
    // Both calls run for every mode, so that at most one of these two drivers is enabled
    // afterwards; "off" disables both.
    switch_driver<AutoDriver>(*car, args[1] == "on");
    switch_driver<KeyboardDriver>(*car, args[1] == "keys");
    return ok(car->path());
}

constexpr std::string_view prefs_usage = "prefs get KEY | prefs has KEY | prefs set int|float|string KEY VALUE";

Answer prefs_command(Console&, const Args& args) {
    // For get and has the third word is the key. For set it is the type, and the key is read again
    // from the fourth word.
    const std::string key = unquote(args[2]);
    if (args[1] == "has") return {prefs().has_key(key) ? "true" : "false"};
    if (args[1] == "get") {
        need(args, 3, 3, "prefs get KEY");
        // Searches the full list because each entry carries its type, so the caller need not know
        // it. Strings go through format_value; numbers are shown as listed.
        for (auto& [k, type, value] : prefs().entries())
            if (k == key) return {type == "string" ? format_value(value) : value};
        return {"absent"};
    }
    if (args[1] == "set") {
        need(args, 5, 5, "prefs set int|float|string KEY VALUE");
        const std::string& type = args[2];
        const std::string name = unquote(args[3]);
        bool saved = false;
        if (type == "int") saved = prefs().set_int(name, parse_int(args[4]));
        else if (type == "float") saved = prefs().set_float(name, parse_float(args[4]));
        else if (type == "string") saved = prefs().set_string(name, unquote(args[4]));
        else throw CommandError("a stored entry is int, float or string");
        if (!saved) throw CommandError("not saved: " + prefs().last_write_error());
        return ok();
    }
    throw CommandError("usage: " + std::string(prefs_usage));
}

Answer static_field(Console&, const Args& args) {
    const StaticField* field = StaticsRegistry::instance().find(args[1]);
    if (!field) throw CommandError("no static " + args[1]);
    // A given value is stored first, then the field is read back, so the answer shows what it now
    // holds.
    if (args.size() == 3 && !field->set(parse_console_value(args[2])))
        throw CommandError("value does not fit " + args[1]);
    return {format_value(field->get())};
}

Answer show_log(Console&, const Args&) {
    auto lines = take_log_lines();
    // Marks the end of the answer, even when the log had no lines.
    lines.push_back("ok");
    return lines;
}

Answer trace(Console& console, const Args& args) {
    if (args[1] != "messages" || (args[2] != "on" && args[2] != "off"))
        throw CommandError("usage: trace messages on|off");
    console.engine().set_message_trace(args[2] == "on");
    return ok();
}

Answer quit(Console& console, const Args&) {
    // Only raises the flag. The "ok" is still written, since run looks at the flag before it reads
    // the next line.
    console.request_quit();
    return ok();
}

// As an upper bound this can never be exceeded, so commands that use it accept and ignore extra
// words.
constexpr size_t any = SIZE_MAX;

}  // namespace

const std::vector<Console::Entry>& Console::commands() {
    // Built on the first call and shared from then on. The entries hold views, which stay valid
    // because they point at literals and constants that last as long as the program.
    static const std::vector<Entry> table = {
        {"load", "load SCENE | load #N", 2, 2, load},
        {"scene", "scene", 1, any, scene},
        {"frames", "frames N", 2, 2, frames},
        {"seconds", "seconds S", 2, 2, seconds},
        {"dt", "dt SECONDS", 2, 2, set_dt},
        {"timescale", "timescale [X]", 1, 2, timescale},
        {"exists", "exists PATH", 2, 2, exists},
        {"active", "active PATH", 2, 2, active},
        {"text", "text PATH", 2, 2, text},
        {"find", find_usage, 2, 3, find},
        {"get", "get PATH Type.field", 3, 3, get},
        {"set", "set PATH Type.field VALUE", 4, 4, set},
        {"call", "call PATH Type.operation [ARG]", 3, 4, call},
        {"send", "send PATH message [ARG]", 3, 4, send},
        {"press", "press PATH", 2, 2, press},
        {"slide", "slide PATH VALUE", 3, 3, slide},
        {"move", "move PATH X Y Z [HEADING]", 5, 6, move_to},
        {"where", "where PATH", 2, 2, where},
        {"enter", "enter PATH ZONE", 3, 3, enter},
        {"autodrive", "autodrive on|off|keys", 2, 2, autodrive},
        {"prefs", prefs_usage, 3, 5, prefs_command},
        {"static", "static Class.field [VALUE]", 2, 3, static_field},
        {"log", "log", 1, any, show_log},
        {"trace", "trace messages on|off", 3, 3, trace},
        {"quit", "quit", 1, any, quit},
    };
    return table;
}

// Needs at least one word, which execute makes sure of. The built-in table is searched first, so
// an added command with a built-in's name is never reached. Among added commands of the same name
// the first one wins, and they check their own word counts.
std::vector<std::string> Console::dispatch(const std::vector<std::string>& args) {
    for (const Entry& entry : commands()) {
        if (entry.name != args[0]) continue;
        need(args, entry.min_words, entry.max_words, std::string(entry.usage).c_str());
        return entry.run(*this, args);
    }
    for (auto& [name, command] : extra_)
        if (name == args[0]) return command(args);
    throw CommandError("unknown command " + args[0]);
}

void Console::step() {
    // Scripted frames take no time of their own: a scene loading in the
    // background gets the time it needs first, so a script reads the same on
    // every run.
    engine_.scenes().wait_for_background_load();
    engine_.tick(dt_);
}

std::vector<std::string> Console::execute(const std::string& line) {
    try {
        const auto args = split_command(line);
        // Only the start of the first word makes a comment, so "load #3" is still a command.
        if (args.empty() || args[0][0] == '#') return {};
        return dispatch(args);
    } catch (const std::exception& e) {
        // Catches every standard exception, not just CommandError, so that one bad line becomes an
        // answer and the lines after it still run.
        return {std::string("error: ") + e.what()};
    }
}

bool Console::run(std::istream& in, std::ostream& out) {
    bool all_ok = true;
    std::string line;
    while (!quit_ && std::getline(in, line)) {
        // Failure is judged by the text, so an added command that returns an "error:" line without
        // throwing counts as well. One failure makes the final result false, but reading goes on.
        for (auto& answer : execute(line)) {
            out << answer << '\n';
            if (answer.rfind("error:", 0) == 0) all_ok = false;
        }
        // Flushed after each command so that a program that waits for the answer before sending
        // its next line does not hang.
        out.flush();
    }
    return all_ok;
}

}  // namespace velkaro
