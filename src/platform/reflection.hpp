// The one description of a component class: its type name, the fields that
// scene files and the console set by name, and the operations that messages,
// wiring, delayed calls and the console run by name.
//
//   static void describe(Description<WayPoint>& d) {
//       d.field("Id", &WayPoint::Id);
//       d.operation("reset", &WayPoint::reset);
//   }
//   VELKARO_COMPONENT(WayPoint);   // once, in the .cpp; listed in the folder's register_types.cpp
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/field_codec.hpp"
#include "platform/value.hpp"

namespace velkaro {

class Component;

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const SceneValue&, LoadContext&)> read;
    std::function<Value(const Component&)> get;
    std::function<bool(Component&, const Value&)> set;  // false: the value does not fit
    std::function<void(const Component& from, Component& to, const RemapContext&)> copy;
};

struct OperationInfo {
    std::string name;
    std::function<void(Component&, const Value&)> call;  // a no-argument operation ignores it
};

struct TypeInfo {
    std::string name;
    std::type_index cpp_type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* find_field(const std::string& field) const;
    const OperationInfo* find_operation(const std::string& operation) const;
};

// Every described component type, by name and by C++ type.
class TypeRegistry {
public:
    static TypeRegistry& instance();
    void add(std::unique_ptr<TypeInfo> type);
    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* find(std::type_index cpp_type) const;
    std::vector<const TypeInfo*> all() const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, const TypeInfo*> by_name_;
    std::unordered_map<std::type_index, const TypeInfo*> by_cpp_;
};

// An operation's argument from a message or wiring value.
template <class A>
std::decay_t<A> argument_as(const Value& v) {
    using Plain = std::decay_t<A>;
    if constexpr (std::is_same_v<Plain, int>) return v.as_int();
    else if constexpr (std::is_same_v<Plain, float>) return v.as_float();
    else if constexpr (std::is_same_v<Plain, bool>) return v.as_bool();
    else if constexpr (std::is_same_v<Plain, std::string>) return v.as_string();
    else if constexpr (std::is_same_v<Plain, GameObject*>) return v.as_object();
    else static_assert(sizeof(Plain) == 0, "operations take int, float, bool, string or GameObject*");
}

template <class T>
class Description {
public:
    explicit Description(TypeInfo& info) : info_(info) {}

    template <class F>
    Description& field(const std::string& name, F T::*member) {
        FieldInfo f;
        f.name = name;
        f.read = [member](Component& c, const SceneValue& j, LoadContext& ctx) {
            FieldCodec<F>::read(j, static_cast<T&>(c).*member, ctx);
        };
        f.get = [member](const Component& c) { return FieldCodec<F>::to_value(static_cast<const T&>(c).*member); };
        f.set = [member](Component& c, const Value& v) {
            return FieldCodec<F>::from_value(v, static_cast<T&>(c).*member);
        };
        f.copy = [member](const Component& from, Component& to, const RemapContext& remap) {
            FieldCodec<F>::copy(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, remap);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // An operation takes nothing or one int, float, bool, string or object;
    // what it returns is not used by messages.
    template <class R, class... A>
    Description& operation(const std::string& name, R (T::*fn)(A...)) {
        static_assert(sizeof...(A) <= 1, "an operation takes at most one argument");
        info_.operations.push_back(
            {name, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(argument_as<A>(v)...); }});
        return *this;
    }

    // Takes the fields and operations of a described base class.
    template <class Base>
    Description& inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        TypeInfo base_info;
        Description<Base> base(base_info);
        Base::describe(base);
        for (auto& f : base_info.fields) info_.fields.push_back(std::move(f));
        for (auto& o : base_info.operations) info_.operations.push_back(std::move(o));
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
bool register_component(const char* name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->cpp_type = typeid(T);
    info->create = [] { return std::make_unique<T>(); };
    Description<T> d(*info);
    T::describe(d);
    TypeRegistry::instance().add(std::move(info));
    return true;
}

}  // namespace velkaro

// Beside a component's definitions, once: defines register_<Type>_type(),
// which its folder's register_types.cpp calls. VELKARO_COMPONENT(Type);
#define VELKARO_COMPONENT(Type)                                                   \
    void register_##Type##_type() { ::velkaro::register_component<Type>(#Type); } \
    static_assert(true)

// A test program's own component types register as the program starts.
// VELKARO_TEST_COMPONENT(Type);
#define VELKARO_TEST_COMPONENT(Type) \
    [[maybe_unused]] static const bool velkaro_registered_##Type = ::velkaro::register_component<Type>(#Type)
