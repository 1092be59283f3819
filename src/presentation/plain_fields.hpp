// Plain data objects held inside a component (not components themselves)
// whose fields a scene file sets by name: a specialisation of PlainFields
// lists them, and the codec below reads, copies and remaps them.
#pragma once
#include <tuple>
#include <utility>

#include "platform/field_codec.hpp"

namespace velkaro {

template <class S>
struct PlainFields;  // static constexpr auto list = std::make_tuple(std::pair{"name", &S::member}, ...);

template <class S>
struct FieldCodec<S, std::void_t<decltype(PlainFields<S>::list)>> {
    static void read(const SceneValue& j, S& out, LoadContext& ctx) {
        if (!j.is_object()) ctx.fail("expected an object of fields");
        for (const auto& [key, value] : j.items()) {
            bool known = false;
            std::apply([&](const auto&... field) { ((known = read_one(field, key, value, out, ctx) || known), ...); },
                       PlainFields<S>::list);
            if (!known) ctx.fail("unknown field \"" + key + "\"");
        }
    }
    static Value to_value(const S&) { return {}; }
    static bool from_value(const Value&, S&) { return false; }
    static void copy(const S& from, S& to, const RemapContext& remap) {
        std::apply([&](const auto&... field) { (copy_one(field, from, to, remap), ...); }, PlainFields<S>::list);
    }

private:
    template <class F>
    static bool read_one(const std::pair<const char*, F S::*>& field, const std::string& key, const SceneValue& value,
                         S& out, LoadContext& ctx) {
        if (key != field.first) return false;
        FieldCodec<F>::read(value, out.*(field.second), ctx);
        return true;
    }
    template <class F>
    static void copy_one(const std::pair<const char*, F S::*>& field, const S& from, S& to, const RemapContext& remap) {
        FieldCodec<F>::copy(from.*(field.second), to.*(field.second), remap);
    }
};

}  // namespace velkaro
