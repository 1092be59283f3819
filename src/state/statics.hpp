// The game's cross-scene static fields, each known by "Class.field": a fresh
// run (and every test) resets them to their initial values, and the console
// reads and writes them by name. Each class registers its own statics in its
// .cpp, after their definitions, and its folder's register_types.cpp lists them:
//
//   VELKARO_STATIC(GameManager1, sound_volume);
#pragma once
#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "platform/field_codec.hpp"
#include "platform/value.hpp"

namespace velkaro {

struct StaticField {
    std::string name;  // "Class.field"
    std::string type;  // "int", "float" (doubles too), "bool" or "string"
    std::function<Value()> get;
    std::function<bool(const Value&)> set;  // false: the value does not fit the type
    std::function<void()> reset;
};

class StaticsRegistry {
public:
    static StaticsRegistry& instance();

    // Takes the field's value at registration as its initial value.
    template <class F>
    bool add(const std::string& name, F& field) {
        fields_[name] = StaticField{name, type_name<F>(), [&field] { return FieldCodec<F>::to_value(field); },
                                    [&field](const Value& v) { return FieldCodec<F>::from_value(v, field); },
                                    [&field, initial = field] { field = initial; }};
        return true;
    }

    // Null when no class registered that name.
    const StaticField* find(const std::string& name) const;
    void reset_all();

private:
    template <class F>
    static const char* type_name() {
        if constexpr (std::is_same_v<F, int>) return "int";
        else if constexpr (std::is_same_v<F, float> || std::is_same_v<F, double>) return "float";
        else if constexpr (std::is_same_v<F, bool>) return "bool";
        else {
            static_assert(std::is_same_v<F, std::string>, "statics are int, float, double, bool or string");
            return "string";
        }
    }

    std::map<std::string, StaticField> fields_;
};

}  // namespace velkaro

// Beside a static's definition, once: defines register_<Class>_<field>_static(),
// which its folder's register_types.cpp calls. VELKARO_STATIC(Class, field);
#define VELKARO_STATIC(Class, field)                                                 \
    void register_##Class##_##field##_static() {                                     \
        ::velkaro::StaticsRegistry::instance().add(#Class "." #field, Class::field); \
    }                                                                                \
    static_assert(true)

// A test program's own statics register as the program starts.
#define VELKARO_TEST_STATIC(Class, field)                                 \
    [[maybe_unused]] static const bool velkaro_static_##Class##_##field = \
        ::velkaro::StaticsRegistry::instance().add(#Class "." #field, Class::field)
