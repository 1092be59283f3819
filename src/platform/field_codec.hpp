// How each kind of field is read from a scene file, shown and set by the
// console, and copied when an object is cloned. One FieldCodec<T> per kind.
// Readers see a file's values through SceneValue, so this header stays free
// of the JSON library; platform/scene_json.hpp joins the two.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/value.hpp"

namespace velkaro {

class Component;
class GameObject;

// A scene or template file that cannot be loaded; the message names the file,
// the object and the field.
struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One value of a scene or template file, as a field reader sees it: a view
// into the parsed file, valid while the file is.
class SceneValue {
public:
    explicit SceneValue(const void* node) : node_(node) {}

    bool is_null() const;
    bool is_boolean() const;
    bool is_number() const;
    bool is_number_integer() const;
    bool is_string() const;
    bool is_array() const;
    bool is_object() const;

    bool as_bool() const;
    std::int64_t as_int64() const;  // whole numbers past its range read as its ends
    double as_double() const;
    std::string as_string() const;

    // A list's length or an object's count of members.
    size_t size() const;
    SceneValue operator[](size_t i) const;
    std::vector<std::pair<std::string, SceneValue>> items() const;

    const void* node() const { return node_; }

private:
    const void* node_;
};

// What a field reader needs: where it is (for messages), how to find objects
// by path inside the file being loaded, and the assets.
struct LoadContext {
    // These three are read at the moment a message is built, so whoever loads the file has to keep
    // them in step with the field being read.
    std::string file;
    std::string object_path;
    // Left empty while no single field is concerned; the message then skips it.
    std::string field;
    // Not owned. It must be set before a field naming an asset is read, since names are looked up
    // through it.
    AssetLibrary* assets = nullptr;
    // Returns null for an unknown path, which the reference reader turns into a failure. It must
    // be set before a reference is read.
    std::function<GameObject*(const std::string& path)> find_object;

    // "file: object "path", field "name": what".
    std::string message(const std::string& what) const;
    // The attribute lets a reader end in a call to this without returning a value, as
    // value_from_json does.
    [[noreturn]] void fail(const std::string& what) const;
};

// Old-to-new pairs of a clone, so references inside it point into the copy.
struct RemapContext {
    // Neither map owns what it points to. A pair has to be entered before fields referring to it
    // are copied: a reference whose target is not listed yet keeps pointing at the original.
    std::map<const GameObject*, GameObject*> objects;
    std::map<const Component*, Component*> components;
    GameObject* remap(GameObject* o) const;
    Component* remap(Component* c) const;
};

// Whether a float holds a whole number that fits an int.
bool is_whole_int(float f);

// Enums are named in scene files: VELKARO_ENUM(LevelType, "Lap", "Drag", ...)
// gives the names of the values 0, 1, ... in order.
template <class E>
struct EnumNames;

#define VELKARO_ENUM(Enum, ...)                            \
    template <>                                            \
    struct velkaro::EnumNames<Enum> {                      \
        static constexpr std::array names = {__VA_ARGS__}; \
    };

// Only declared, so a field of a type without a codec fails to compile. The second parameter is
// there for the partial specialisations below that choose by a condition, one for enums and one
// for component references.
template <class T, class = void>
struct FieldCodec;

// Plain values copy as they are.
template <class T>
struct PlainCopy {
    // The unused RemapContext keeps the signature equal to that of the reference codecs, so the
    // list codec can call copy without knowing the kind of item.
    static void copy(const T& from, T& to, const RemapContext&) { to = from; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static void read(const SceneValue& j, bool& out, LoadContext& ctx);
    static Value to_value(bool b) { return b; }
    static bool from_value(const Value& v, bool& out);
};

template <>
struct FieldCodec<int> : PlainCopy<int> {
    static void read(const SceneValue& j, int& out, LoadContext& ctx);
    static Value to_value(int i) { return i; }
    static bool from_value(const Value& v, int& out);
};

template <>
struct FieldCodec<float> : PlainCopy<float> {
    static void read(const SceneValue& j, float& out, LoadContext& ctx);
    static Value to_value(float f) { return f; }
    static bool from_value(const Value& v, float& out);
};

// Doubles travel as floats (the console and messages carry floats).
template <>
struct FieldCodec<double> : PlainCopy<double> {
    static void read(const SceneValue& j, double& out, LoadContext& ctx);
    static Value to_value(double d) { return d; }
    static bool from_value(const Value& v, double& out);
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static void read(const SceneValue& j, std::string& out, LoadContext& ctx);
    static Value to_value(const std::string& s) { return s; }
    static bool from_value(const Value& v, std::string& out);
};

template <>
struct FieldCodec<Vec2> : PlainCopy<Vec2> {
    static void read(const SceneValue& j, Vec2& out, LoadContext& ctx);
    static Value to_value(const Vec2& x) { return Vec3(x, 0.f); }
    static bool from_value(const Value& v, Vec2& out);
};

template <>
struct FieldCodec<Vec3> : PlainCopy<Vec3> {
    static void read(const SceneValue& j, Vec3& out, LoadContext& ctx);
    static Value to_value(const Vec3& x) { return x; }
    static bool from_value(const Value& v, Vec3& out);
};

// Rotations are written as angles in degrees.
template <>
struct FieldCodec<Quat> : PlainCopy<Quat> {
    static void read(const SceneValue& j, Quat& out, LoadContext& ctx);
    static Value to_value(const Quat& q);
    static bool from_value(const Value& v, Quat& out);
};

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static void read(const SceneValue& j, Color& out, LoadContext& ctx);
    static Value to_value(const Color& c) { return c; }
    static bool from_value(const Value& v, Color& out);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
    static constexpr auto& names = EnumNames<E>::names;
    static void read(const SceneValue& j, E& out, LoadContext& ctx) {
        if (j.is_number_integer()) {
            const std::int64_t i = j.as_int64();
            if (i < 0 || i >= std::int64_t(names.size())) ctx.fail("no enum value " + std::to_string(i));
            out = E(i);
            return;
        }
        if (!j.is_string()) ctx.fail("expected an enum name");
        if (!from_name(j.as_string(), out)) ctx.fail("unknown enum value \"" + j.as_string() + "\"");
    }
    static bool from_name(const std::string& s, E& out) {
        for (size_t i = 0; i < names.size(); ++i)
            if (s == names[i]) {
                out = E(i);
                return true;
            }
        return false;
    }
    static Value to_value(E e) { return int(e); }
    static bool from_value(const Value& v, E& out) {
        if (v.is<std::string>()) return from_name(v.as_string(), out);
        if (!v.is<int>() && !v.is<float>()) return false;
        if (v.is<float>() && !is_whole_int(v.as_float())) return false;
        const int i = v.as_int();
        if (i < 0 || i >= int(names.size())) return false;
        out = E(i);
        return true;
    }
};

// An object reference by path inside the same scene or template.
template <>
struct FieldCodec<Ref<GameObject>> {
    static void read(const SceneValue& j, Ref<GameObject>& out, LoadContext& ctx);
    static Value to_value(const Ref<GameObject>& r);
    static bool from_value(const Value& v, Ref<GameObject>& out);
    static void copy(const Ref<GameObject>& from, Ref<GameObject>& to, const RemapContext& remap);
};

// Helpers for component references, defined with the object model.
GameObject* object_of(Component* c);
// These two functions let the templates below reach an object's components without needing the
// definition of GameObject here. The object passed must not be null.
const std::vector<std::unique_ptr<Component>>& components_of_object(GameObject* o);

// Goes through the components in the order they were added. The dynamic_cast also accepts classes
// derived from T, so a base type finds whichever derived component comes first; null means there
// is none.
template <class T>
T* first_component_of(GameObject* o) {
    for (auto& c : components_of_object(o))
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

// A component reference: the path of its object; the component is the first of the type.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<!std::is_same_v<T, GameObject>>> {
    static void read(const SceneValue& j, Ref<T>& out, LoadContext& ctx) {
        Ref<GameObject> o;
        FieldCodec<Ref<GameObject>>::read(j, o, ctx);
        if (!o) {
            out = nullptr;
            return;
        }
        T* c = first_component_of<T>(o.get());
        if (!c) ctx.fail("object \"" + j.as_string() + "\" has no component of the field's type");
        out = c;
    }
    static Value to_value(const Ref<T>& r) { return r ? object_of(r.get()) : static_cast<GameObject*>(nullptr); }
    static bool from_value(const Value& v, Ref<T>& out) {
        if (v.is_none()) {
            out = nullptr;
            return true;
        }
        GameObject* o = v.as_object();
        if (!o) return false;
        T* c = first_component_of<T>(o);
        if (!c) return false;
        out = c;
        return true;
    }
    static void copy(const Ref<T>& from, Ref<T>& to, const RemapContext& remap) {
        to = dynamic_cast<T*>(remap.remap(static_cast<Component*>(from.get())));
    }
};

// Assets by name.
template <class A>
struct AssetCodec {
    static void copy(const std::shared_ptr<A>& from, std::shared_ptr<A>& to, const RemapContext&) { to = from; }
    static Value to_value(const std::shared_ptr<A>& a) { return a ? a->name : std::string(); }
};

template <>
struct FieldCodec<std::shared_ptr<AudioClip>> : AssetCodec<AudioClip> {
    static void read(const SceneValue& j, std::shared_ptr<AudioClip>& out, LoadContext& ctx);
    static bool from_value(const Value& v, std::shared_ptr<AudioClip>& out);
};
template <>
struct FieldCodec<std::shared_ptr<Picture>> : AssetCodec<Picture> {
    static void read(const SceneValue& j, std::shared_ptr<Picture>& out, LoadContext& ctx);
    static bool from_value(const Value& v, std::shared_ptr<Picture>& out);
};
template <>
struct FieldCodec<std::shared_ptr<Material>> : AssetCodec<Material> {
    static void read(const SceneValue& j, std::shared_ptr<Material>& out, LoadContext& ctx);
    static bool from_value(const Value& v, std::shared_ptr<Material>& out);
};
template <>
struct FieldCodec<std::shared_ptr<const AnimatorController>> : AssetCodec<const AnimatorController> {
    static void read(const SceneValue& j, std::shared_ptr<const AnimatorController>& out, LoadContext& ctx);
    static bool from_value(const Value& v, std::shared_ptr<const AnimatorController>& out);
};
template <>
struct FieldCodec<std::shared_ptr<const TextAsset>> : AssetCodec<const TextAsset> {
    static void read(const SceneValue& j, std::shared_ptr<const TextAsset>& out, LoadContext& ctx);
    static bool from_value(const Value& v, std::shared_ptr<const TextAsset>& out);
};
template <>
struct FieldCodec<TemplateRef> : AssetCodec<const Template> {
    static void read(const SceneValue& j, TemplateRef& out, LoadContext& ctx);
    static bool from_value(const Value& v, TemplateRef& out);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(const SceneValue& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list");
        std::vector<T> items(j.size());
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::read(j[i], items[i], ctx);
        out = std::move(items);
    }
    static Value to_value(const std::vector<T>& items) {
        ValueList list;
        for (const auto& item : items) list.push_back(FieldCodec<T>::to_value(item));
        return list;
    }
    static bool from_value(const Value& v, std::vector<T>& out) {
        if (!v.is<ValueList>()) return false;
        std::vector<T> items(v.as_list().size());
        for (size_t i = 0; i < items.size(); ++i)
            if (!FieldCodec<T>::from_value(v.as_list()[i], items[i])) return false;
        out = std::move(items);
        return true;
    }
    static void copy(const std::vector<T>& from, std::vector<T>& to, const RemapContext& remap) {
        std::vector<T> items(from.size());
        for (size_t i = 0; i < from.size(); ++i) FieldCodec<T>::copy(from[i], items[i], remap);
        to = std::move(items);
    }
};

// A value as a scene file writes it (for wiring and animation arguments).
Value value_from_scene(const SceneValue& j, LoadContext& ctx);

}  // namespace velkaro
