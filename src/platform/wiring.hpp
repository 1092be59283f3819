// A call bound in a scene file: a button's click, a slider's change, an
// animation event. "Type.operation" runs on that component of the target,
// a plain "operation" on every component of the target that has it, and
// "SetActive" switches the target on or off.
#pragma once
#include <string>
#include <vector>

#include "platform/field_codec.hpp"
#include "platform/game_object.hpp"
#include "platform/handle.hpp"
#include "platform/value.hpp"

namespace velkaro {

struct Wiring {
    Ref<GameObject> target;
    std::string call;
    Value argument;  // none: the caller's own value (a slider's) is passed

    void run(const Value& dynamic_argument = {}) const;
};

void run_all(const std::vector<Wiring>& wiring, const Value& dynamic_argument = {});

// Runs `operation` on the components of `target` (all of them, or those of
// the named type); false when none has it.
bool call_operation(GameObject& target, const std::string& call, const Value& argument);

template <>
struct FieldCodec<Wiring> {
    static void read(const SceneValue& j, Wiring& out, LoadContext& ctx);
    static Value to_value(const Wiring& w);
    static bool from_value(const Value&, Wiring&) { return false; }
    static void copy(const Wiring& from, Wiring& to, const RemapContext& remap) {
        to = from;
        to.target = remap.remap(from.target.get());
    }
};

}  // namespace velkaro
