// A loosely typed value: the argument of a message or operation, a field read
// or written by the console, a wiring argument from a scene file.
#pragma once
#include <string>
#include <variant>
#include <vector>

#include "platform/math.hpp"

namespace velkaro {

class GameObject;

struct Value;
using ValueList = std::vector<Value>;

struct Value {
    using Storage = std::variant<std::monostate, bool, int, float, std::string, Vec3, Color, GameObject*, ValueList>;
    Storage v;

    Value() = default;
    Value(bool b) : v(b) {}
    Value(int i) : v(i) {}
    Value(float f) : v(f) {}
    Value(double d) : v(float(d)) {}
    Value(const char* s) : v(std::string(s)) {}
    Value(std::string s) : v(std::move(s)) {}
    Value(const Vec3& x) : v(x) {}
    Value(const Color& c) : v(c) {}
    Value(GameObject* o) : v(o) {}
    Value(ValueList l) : v(std::move(l)) {}

    bool is_none() const { return std::holds_alternative<std::monostate>(v); }
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(v);
    }

    // Conversions an operation argument allows: numbers and booleans into one
    // another, anything into its text. A missing argument reads 0, false, "".
    bool as_bool() const;
    int as_int() const;
    float as_float() const;
    std::string as_string() const;
    Vec3 as_vec3() const;
    Color as_color() const;
    GameObject* as_object() const;
    const ValueList& as_list() const;
};

// The console's form: shortest exact numbers, true/false, strings quoted,
// vectors as x,y,z, objects as their path (or none), lists as [a, b].
std::string format_value(const Value& value);
// Shortest text that reads back to the same float.
std::string format_number(float f);

}  // namespace velkaro
