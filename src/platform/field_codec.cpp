/*
 * Turns loosely typed data into typed component fields, from two sources with different rules for
 * failure. The read functions take JSON from a scene file and report a bad value through
 * LoadContext::fail, which throws SceneError and so stops the load. The from_value functions take
 * a runtime Value and answer false, leaving the field as it was. Asset names are looked up in the
 * context's library while loading and in the running engine's library otherwise. References to
 * objects are resolved by path while loading, and redirected through RemapContext when a field is
 * copied.
 */
#include "platform/field_codec.hpp"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/scene_json.hpp"

namespace velkaro {

bool SceneValue::is_null() const { return json_of(*this).is_null(); }
bool SceneValue::is_boolean() const { return json_of(*this).is_boolean(); }
bool SceneValue::is_number() const { return json_of(*this).is_number(); }
bool SceneValue::is_number_integer() const { return json_of(*this).is_number_integer(); }
bool SceneValue::is_string() const { return json_of(*this).is_string(); }
bool SceneValue::is_array() const { return json_of(*this).is_array(); }
bool SceneValue::is_object() const { return json_of(*this).is_object(); }
bool SceneValue::as_bool() const { return json_of(*this).get<bool>(); }
// An unsigned number above INT64_MAX is held at INT64_MAX, since a plain conversion would wrap it
// to a negative one. A number with a fraction is cut toward zero, so 2.7 gives 2.
std::int64_t SceneValue::as_int64() const {
    const auto& j = json_of(*this);
    if (j.is_number_unsigned()) return std::int64_t(std::min<std::uint64_t>(j.get<std::uint64_t>(), INT64_MAX));
    return j.get<std::int64_t>();
}
// Whole numbers are converted too. Like the other as_ functions this throws the JSON library's
// type error on a wrong kind, so ask the matching is_ function first.
double SceneValue::as_double() const { return json_of(*this).get<double>(); }
std::string SceneValue::as_string() const { return json_of(*this).get<std::string>(); }
// For a list or object this is the number of entries; null counts as 0 and a plain value, a string
// included, as 1.
size_t SceneValue::size() const { return json_of(*this).size(); }
SceneValue SceneValue::operator[](size_t i) const { return scene_value(json_of(*this)[i]); }
// Keys come out in sorted order, not in the order of the file, because the JSON library keeps an
// object in an ordered map.
std::vector<std::pair<std::string, SceneValue>> SceneValue::items() const {
    std::vector<std::pair<std::string, SceneValue>> out;
    for (const auto& [key, value] : json_of(*this).items()) out.emplace_back(key, scene_value(value));
    return out;
}

// Gives for example: level.json: object "Canvas/Panel", field "color": expected a string. The
// field part is left out while no field is being read.
std::string LoadContext::message(const std::string& what) const {
    std::string out = file + ": object \"" + object_path + "\"";
    if (!field.empty()) out += ", field \"" + field + "\"";
    return out + ": " + what;
}

// Never returns, and the read functions rely on that: the code after a failed check assumes that
// the check passed.
void LoadContext::fail(const std::string& what) const { throw SceneError(message(what)); }

namespace {

// A JSON number as a float; one past a float's range is refused rather than
// read as infinity.
float finite_float(const nlohmann::json& j, LoadContext& ctx) {
    // The check is made on the double, before narrowing: 1e39 is finite as a double but beyond the
    // largest float, about 3.4e38, so it is refused here.
    const double wide = j.get<double>();
    if (!std::isfinite(wide) || std::fabs(wide) > double(std::numeric_limits<float>::max()))
        ctx.fail("number out of range: " + j.dump());
    return static_cast<float>(wide);
}

}  // namespace

// A pointer without an entry in the map, null included, comes back unchanged. In a copied
// hierarchy, references to mapped objects thus lead to the copies, and references to anything
// outside still lead to the same object.
GameObject* RemapContext::remap(GameObject* o) const {
    auto it = objects.find(o);
    return it == objects.end() ? o : it->second;
}

Component* RemapContext::remap(Component* c) const {
    auto it = components.find(c);
    return it == components.end() ? c : it->second;
}

void FieldCodec<bool>::read(const SceneValue& scene, bool& out, LoadContext& ctx) {
    const nlohmann::json& j = json_of(scene);
    // The kind is tested before each get, because the JSON library would otherwise convert some
    // kinds silently or throw an error of its own that lacks the file and object.
    if (!j.is_boolean()) ctx.fail("expected true or false");
    out = j.get<bool>();
}
bool FieldCodec<bool>::from_value(const Value& v, bool& out) {
    if (!v.is<bool>() && !v.is<int>()) return false;
    out = v.as_bool();
    return true;
}

void FieldCodec<int>::read(const SceneValue& scene, int& out, LoadContext& ctx) {
    const nlohmann::json& j = json_of(scene);
    // The test is on how the number is written: 3 passes, while 3.0 is a floating-point number in
    // JSON and is refused.
    if (!j.is_number_integer()) ctx.fail("expected a whole number");
    // Without the cap, 18446744073709551615 would wrap to -1 and slip through the range check
    // below. Capped at INT64_MAX it is still far above INT_MAX and fails as it should.
    const auto wide = j.is_number_unsigned() ? std::int64_t(std::min<std::uint64_t>(j.get<std::uint64_t>(), INT64_MAX))
                                             : j.get<std::int64_t>();
    if (wide < INT_MIN || wide > INT_MAX) ctx.fail("whole number out of range");
    out = int(wide);
}
// The lower bound is inclusive and the upper one exclusive because -2^31 fits an int and 2^31 does
// not; INT_MAX itself has no exact float, so it cannot serve as the limit. Not-a-number fails the
// first comparison and gives false.
bool is_whole_int(float f) { return f >= -2147483648.f && f < 2147483648.f && std::floor(f) == f; }
bool FieldCodec<int>::from_value(const Value& v, int& out) {
    // A float is taken only if nothing is lost: 3.0 passes, 2.5 and 3e9 are refused. This is
    // looser than read, which takes no floating-point number at all.
    if (v.is<float>() && !is_whole_int(v.as_float())) return false;
    if (!v.is<int>() && !v.is<float>() && !v.is<bool>()) return false;
    out = v.as_int();
    return true;
}

void FieldCodec<float>::read(const SceneValue& scene, float& out, LoadContext& ctx) {
    const nlohmann::json& j = json_of(scene);
    if (!j.is_number()) ctx.fail("expected a number");
    out = finite_float(j, ctx);
}
bool FieldCodec<float>::from_value(const Value& v, float& out) {
    if (!v.is<int>() && !v.is<float>()) return false;
    out = v.as_float();
    return true;
}

void FieldCodec<double>::read(const SceneValue& scene, double& out, LoadContext& ctx) {
    const nlohmann::json& j = json_of(scene);
    if (!j.is_number()) ctx.fail("expected a number");
    out = j.get<double>();
}
bool FieldCodec<double>::from_value(const Value& v, double& out) {
    if (!v.is<int>() && !v.is<float>()) return false;
    out = double(v.as_float());
    return true;
}

void FieldCodec<std::string>::read(const SceneValue& scene, std::string& out, LoadContext& ctx) {
    const nlohmann::json& j = json_of(scene);
    if (!j.is_string()) ctx.fail("expected a string");
    out = j.get<std::string>();
}
bool FieldCodec<std::string>::from_value(const Value& v, std::string& out) {
    if (!v.is<std::string>()) return false;
    out = v.as_string();
    return true;
}

namespace {

// Both limits are inclusive, so callers may index the result up to low - 1 without a check and
// must test the size beyond that. With equal limits the message names one count, otherwise a span
// such as "3 to 4".
std::vector<float> read_numbers(const nlohmann::json& j, size_t low, size_t high, LoadContext& ctx) {
    if (!j.is_array() || j.size() < low || j.size() > high)
        ctx.fail("expected a list of " + std::to_string(low) +
                 (high != low ? " to " + std::to_string(high) : std::string()) + " numbers");
    std::vector<float> out;
    for (auto& n : j) {
        if (!n.is_number()) ctx.fail("expected numbers");
        out.push_back(finite_float(n, ctx));
    }
    return out;
}

}  // namespace

void FieldCodec<Vec2>::read(const SceneValue& scene, Vec2& out, LoadContext& ctx) {
    const nlohmann::json& j = json_of(scene);
    auto n = read_numbers(j, 2, 2, ctx);
    out = {n[0], n[1]};
}
bool FieldCodec<Vec2>::from_value(const Value& v, Vec2& out) {
    // A Vec3 is the one form accepted here, although a scene file must give exactly two numbers
    // for the same field.
    if (!v.is<Vec3>()) return false;
    out = Vec2(v.as_vec3());
    return true;
}

void FieldCodec<Vec3>::read(const SceneValue& scene, Vec3& out, LoadContext& ctx) {
    const nlohmann::json& j = json_of(scene);
    auto n = read_numbers(j, 3, 3, ctx);
    out = {n[0], n[1], n[2]};
}
bool FieldCodec<Vec3>::from_value(const Value& v, Vec3& out) {
    if (!v.is<Vec3>()) return false;
    out = v.as_vec3();
    return true;
}

void FieldCodec<Quat>::read(const SceneValue& scene, Quat& out, LoadContext& ctx) {
    const nlohmann::json& j = json_of(scene);
    auto n = read_numbers(j, 3, 3, ctx);
    // Rotations are written as three angles in degrees, not as four quaternion parts. to_value and
    // from_value use the same form, so a value taken from one can be given to the other. Several
    // sets of angles can describe one rotation, so the numbers may differ from those in the file.
    out = quat_from_euler_degrees({n[0], n[1], n[2]});
}
Value FieldCodec<Quat>::to_value(const Quat& q) { return euler_degrees(q); }
bool FieldCodec<Quat>::from_value(const Value& v, Quat& out) {
    if (!v.is<Vec3>()) return false;
    out = quat_from_euler_degrees(v.as_vec3());
    return true;
}

void FieldCodec<Color>::read(const SceneValue& scene, Color& out, LoadContext& ctx) {
    const nlohmann::json& j = json_of(scene);
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        const std::string s = j.get<std::string>();
        // The length is checked before any pair is read, so the offsets 1, 3, 5 and, for nine
        // characters, 7 stay inside the string.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') ctx.fail("expected #rrggbb or #rrggbbaa");
        auto byte = [&](size_t at) {
            int b = 0;
            auto [end, ec] = std::from_chars(s.data() + at, s.data() + at + 2, b, 16);
            // Parsing "1g" stops after the first digit without an error, so the end position must
            // be compared too.
            if (ec != std::errc() || end != s.data() + at + 2) ctx.fail("not a colour: " + s);
            return float(b) / 255.f;
        };
        // "#ff8000" gives 255/255 = 1, 128/255 = about 0.502, 0, and an alpha of 1 because no
        // fourth pair is present.
        out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.f};
        return;
    }
    // In the list form the numbers are used as they stand: they are neither divided by 255 nor
    // limited to 0 to 1. A missing fourth number means opaque.
    auto n = read_numbers(j, 3, 4, ctx);
    out = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.f};
}
bool FieldCodec<Color>::from_value(const Value& v, Color& out) {
    if (!v.is<Color>() && !v.is<Vec3>()) return false;
    out = v.as_color();
    return true;
}

void FieldCodec<Ref<GameObject>>::read(const SceneValue& scene, Ref<GameObject>& out, LoadContext& ctx) {
    const nlohmann::json& j = json_of(scene);
    // Null is a valid way to leave the reference empty; a path that leads nowhere is an error, so
    // a misspelt name is not mistaken for an empty field.
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) ctx.fail("expected the path of an object");
    GameObject* o = ctx.find_object(j.get<std::string>());
    if (!o) ctx.fail("no object \"" + j.get<std::string>() + "\" in this file");
    out = o;
}
Value FieldCodec<Ref<GameObject>>::to_value(const Ref<GameObject>& r) { return r.get(); }
bool FieldCodec<Ref<GameObject>>::from_value(const Value& v, Ref<GameObject>& out) {
    if (!v.is<GameObject*>() && !v.is_none()) return false;
    out = v.as_object();
    return true;
}
void FieldCodec<Ref<GameObject>>::copy(const Ref<GameObject>& from, Ref<GameObject>& to, const RemapContext& remap) {
    // Plain assignment would leave the copy pointing at the original's objects.
    to = remap.remap(from.get());
}

namespace {

// What a scene gets in place of a sound, picture, material or language that
// is missing: silence, a picture that draws its plain colour, a plain
// material, no language file (the texts stay in English). Other kinds of
// asset have no stand-in: the file that names them is refused.
std::shared_ptr<AudioClip> stand_in(const std::string& name, std::shared_ptr<AudioClip>*, AssetLibrary&) {
    // The second argument of these overloads is never read; its type alone selects the one for the
    // asset kind. Each call that makes an object makes a new one, so two fields naming the same
    // missing asset do not share it.
    return std::make_shared<AudioClip>(AudioClip{name, nullptr});
}
std::shared_ptr<Picture> stand_in(const std::string& name, std::shared_ptr<Picture>*, AssetLibrary& assets) {
    return std::make_shared<Picture>(Picture{name, assets.data_dir() / "pictures" / (name + ".png")});
}
std::shared_ptr<Material> stand_in(const std::string& name, std::shared_ptr<Material>*, AssetLibrary&) {
    auto m = std::make_shared<Material>();
    m->name = name;
    return m;
}
std::shared_ptr<const TextAsset> stand_in(const std::string&, std::shared_ptr<const TextAsset>*, AssetLibrary&) {
    return nullptr;
}
template <class A>
std::shared_ptr<A> stand_in(const std::string&, std::shared_ptr<A>*, AssetLibrary&) {
    return nullptr;
}
// Decides in read_asset whether a missing asset is reported and replaced or refuses the file. A
// kind added here needs its own stand_in overload, or the general one leaves the field null.
template <class A>
constexpr bool has_stand_in = std::is_same_v<A, AudioClip> || std::is_same_v<A, Picture> ||
                              std::is_same_v<A, Material> || std::is_same_v<A, const TextAsset>;

template <class A, class Find>
void read_asset(const nlohmann::json& j, std::shared_ptr<A>& out, LoadContext& ctx, const char* kind, Find find) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) ctx.fail(std::string("expected the name of a ") + kind);
    const std::string name = j.get<std::string>();
    out = find(name);
    if (out) return;
    const std::string missing = std::string("no ") + kind + " \"" + name + "\"";
    if constexpr (has_stand_in<A>) {
        if (ctx.assets) {
            // The first argument is the same for every place that names this asset, while the
            // second adds the file, object and field of this one.
            ctx.assets->report_once(missing, ctx.message(missing + "; going on without it"));
            out = stand_in(name, &out, *ctx.assets);
            return;
        }
    }
    ctx.fail(missing);
}

template <class A, class Find>
bool asset_from_value(const Value& v, std::shared_ptr<A>& out, Find find) {
    // None and an empty name both clear the field and count as success.
    if (v.is_none() || (v.is<std::string>() && v.as_string().empty())) {
        out = nullptr;
        return true;
    }
    if (!v.is<std::string>()) return false;
    auto found = find(v.as_string());
    if (!found) return false;
    out = found;
    return true;
}

// from_value has no LoadContext to bring a library, so it uses the current engine's and needs an
// engine to exist.
AssetLibrary& library() { return Engine::current().assets(); }

}  // namespace

// `getter` is a member name, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VELKARO_ASSET_CODEC(Type, kind, getter)                                                              \
    void FieldCodec<Type>::read(const SceneValue& j, Type& out, LoadContext& ctx) {                          \
        read_asset(json_of(j), out, ctx, kind, [&](const std::string& n) { return ctx.assets->getter(n); }); \
    }                                                                                                        \
    bool FieldCodec<Type>::from_value(const Value& v, Type& out) {                                           \
        return asset_from_value(v, out, [](const std::string& n) { return library().getter(n); });           \
    }

VELKARO_ASSET_CODEC(std::shared_ptr<AudioClip>, "sound clip", audio_clip)
VELKARO_ASSET_CODEC(std::shared_ptr<Picture>, "picture", picture)
VELKARO_ASSET_CODEC(std::shared_ptr<Material>, "material", material)
VELKARO_ASSET_CODEC(std::shared_ptr<const AnimatorController>, "animator", animator)
VELKARO_ASSET_CODEC(std::shared_ptr<const TextAsset>, "text asset", text)
// A template that cannot be read refuses the file naming it, with the reason.
void FieldCodec<TemplateRef>::read(const SceneValue& scene, TemplateRef& out, LoadContext& ctx) {
    const nlohmann::json& j = json_of(scene);
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) ctx.fail("expected the name of a template");
    const std::string name = j.get<std::string>();
    // Filled by the lookup with the cause of a failure, which is why this codec is written out by
    // hand instead of using the macro.
    std::string why;
    out = ctx.assets->template_named(name, &why);
    if (!out) ctx.fail("no template \"" + name + "\"" + (why.empty() ? "" : ": " + why));
}
bool FieldCodec<TemplateRef>::from_value(const Value& v, TemplateRef& out) {
    return asset_from_value(v, out, [](const std::string& n) { return library().template_named(n); });
}

#undef VELKARO_ASSET_CODEC
// NOLINTEND(bugprone-macro-parentheses)

Value value_from_scene(const SceneValue& scene, LoadContext& ctx) {
    const nlohmann::json& j = json_of(scene);
    if (j.is_null()) return {};
    if (j.is_boolean()) return j.get<bool>();
    // Must come before the general number test, which is true for whole numbers as well: 3 becomes
    // an int, 3.0 a float.
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    // Only the first entry is looked at to recognise a vector; the Vec3 codec checks the rest, so
    // [1, "a", 2] fails there with "expected numbers".
    if (j.is_array() && j.size() == 3 && j[0].is_number()) {
        Vec3 v;
        read_field(j, v, ctx);
        return v;
    }
    // The object must have this one key and no other. Its path follows the rules of a reference
    // field: null gives a null object, an unknown path refuses the file.
    if (j.is_object() && j.contains("object") && j.size() == 1) {
        Ref<GameObject> o;
        read_field(j["object"], o, ctx);
        return o.get();
    }
    ctx.fail("an argument is a number, true/false, a string, [x, y, z] or {\"object\": path}");
}

}  // namespace velkaro
