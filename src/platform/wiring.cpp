/*
 * Runs operations on a game object's components by name, and reads such bindings from scene files.
 * A call is split at its first dot into component type and operation, and without a dot it goes to
 * every type. Loading and running split and match names in the same way, so a change to one must
 * be made in the other.
 */
#include "platform/wiring.hpp"

#include "platform/scene_json.hpp"

#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

bool call_operation(GameObject& target, const std::string& call, const Value& argument) {
    // Taken before the components are searched, so it counts as answered even on an object without
    // any.
    if (call == "SetActive") {
        target.set_active(argument.as_bool());
        return true;
    }
    const auto dot = call.find('.');
    const std::string type = dot == std::string::npos ? "" : call.substr(0, dot);
    const std::string operation = dot == std::string::npos ? call : call.substr(dot + 1);
    // An operation may destroy the target or change its components, so the handle is checked
    // before each round and the size is read anew instead of iterating.
    Ref<GameObject> guard(&target);
    bool answered = false;
    for (size_t i = 0; guard && i < target.components().size(); ++i) {
        Component& c = *target.components()[i];
        if (!type.empty() && c.type().name != type) continue;
        if (const OperationInfo* op = c.type().find_operation(operation)) {
            op->call(c, argument);
            answered = true;
        }
    }
    return answered;
}

void Wiring::run(const Value& dynamic_argument) const {
    GameObject* o = target.get();
    // A target that is gone is passed over silently; only a call that a living target does not
    // answer is logged.
    if (!o) return;
    // A stored argument wins: with 0.5 bound, a slider moved to 0.8 still passes 0.5.
    const Value& arg = argument.is_none() ? dynamic_argument : argument;
    if (!call_operation(*o, call, arg)) log_line("nothing on " + o->path() + " answers " + call);
}

void run_all(const std::vector<Wiring>& wiring, const Value& dynamic_argument) {
    // A call may change the list (a panel rebuilt); run a copy.
    const auto calls = wiring;  // NOLINT(performance-unnecessary-copy-initialization)
    for (auto& w : calls) w.run(dynamic_argument);
}

void FieldCodec<Wiring>::read(const SceneValue& scene, Wiring& out, LoadContext& ctx) {
    const nlohmann::json& j = json_of(scene);
    if (!j.is_object() || !j.contains("target") || !j.contains("call"))
        ctx.fail("a wiring is {\"target\": path, \"call\": \"Type.operation\", \"arg\": value}");
    // Refusing unknown keys makes a misspelt "arg" show up at load instead of being ignored.
    for (auto& [key, entry] : j.items())
        if (key != "target" && key != "call" && key != "arg") ctx.fail("unknown wiring entry \"" + key + "\"");
    read_field(j["target"], out.target, ctx);
    read_field(j["call"], out.call, ctx);
    out.argument = j.contains("arg") ? value_from_scene(scene_value(j["arg"]), ctx) : Value();
    // No component needs to have this operation, so the search below would wrongly refuse it.
    if (out.call == "SetActive") return;
    // The target's components exist by now: refuse a call nobody answers.
    const auto dot = out.call.find('.');
    const std::string type = dot == std::string::npos ? "" : out.call.substr(0, dot);
    const std::string operation = dot == std::string::npos ? out.call : out.call.substr(dot + 1);
    for (auto& c : out.target->components())
        if ((type.empty() || c->type().name == type) && c->type().find_operation(operation)) return;
    ctx.fail("nothing on \"" + out.target->path() + "\" answers " + out.call);
}

// One way only: from_value refuses every value, so this list cannot be turned back into a wiring.
Value FieldCodec<Wiring>::to_value(const Wiring& w) {
    return ValueList{Value(w.target.get()), Value(w.call), w.argument};
}

}  // namespace velkaro
