/*
 * Turns asset names into shared objects read from the data folder. Each lookup goes through
 * cached(), which returns the stored object or runs a loader that builds the path, reads the file
 * and checks it. The readers report bad content by throwing, and the loaders turn that into null
 * plus a log line or an error text. One mutex guards the caches and the set of reported keys.
 * Animator files are checked for dangling clip and state names here, so players can follow them
 * later.
 */
#include "platform/assets.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/field_codec.hpp"
#include "platform/file_read.hpp"
#include "platform/json_text.hpp"
#include "platform/log.hpp"
#include "platform/scene_json.hpp"

namespace velkaro {

float Material::get_float(const std::string& property, float fallback) const {
    auto it = floats.find(property);
    return it == floats.end() ? fallback : it->second;
}

Vec2 Material::get_texture_offset(const std::string& property) const {
    auto it = texture_offsets.find(property);
    return it == texture_offsets.end() ? Vec2(0) : it->second;
}

// The first state wins when two share a name. The pointer leads into the controller's own list and
// is good only while that list is alive and unchanged.
const AnimatorState* AnimatorController::state(const std::string& state_name) const {
    for (auto& s : states)
        if (s.name == state_name) return &s;
    return nullptr;
}

// The pointer leads into the map, and clip players keep it, so the controller has to stay alive
// while the clip plays.
const AnimationClip* AnimatorController::clip(const std::string& clip_name) const {
    auto it = clips.find(clip_name);
    return it == clips.end() ? nullptr : &it->second;
}

AssetLibrary::AssetLibrary(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {}

bool AssetLibrary::is_builtin_mesh(const std::string& name) {
    for (const char* builtin :
         {"box",        "cylinder",       "plane",     "sphere",    "car",      "car_hatch", "car_muscle",
          "car_sports", "car_truck",      "car_racer", "car_rally", "wheel",    "figure",    "figure_walking",
          "driver",     "driver_walking", "flag",      "road",      "building", "block",     "quad"})
        if (name == builtin) return true;
    return false;
}

template <class Asset, class Load>
Asset AssetLibrary::cached(std::map<std::string, Asset>& cache, const std::string& name, Load load) {
    // Held while loading too, so two threads asking for one name load it once. The mutex is not
    // recursive: a loader that called another lookup or report_once() would lock up.
    std::lock_guard lock(mutex_);
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    Asset asset = load();
    // Null is not stored, so a missing or broken asset is tried again on the next call.
    if (asset) cache[name] = asset;
    return asset;
}

void AssetLibrary::report_once(const std::string& key, const std::string& line) {
    std::lock_guard lock(mutex_);
    // insert() gives true in second only when the key was new, which makes the test and the
    // marking one step.
    if (reported_.insert(key).second) log_line(line);
}

std::shared_ptr<AudioClip> AssetLibrary::audio_clip(const std::string& name) {
    return cached(clips_, name, [&]() -> std::shared_ptr<AudioClip> {
        // Loops stay WAV so they join sample-exact; music and one-shots are Ogg Vorbis.
        auto file = data_dir_ / "audio" / (name + ".wav");
        // Only the last extension is swapped, so a name with a dot keeps it: "a.b.wav" becomes
        // "a.b.ogg".
        if (!std::filesystem::is_regular_file(file)) file.replace_extension(".ogg");
        if (!std::filesystem::is_regular_file(file)) return nullptr;
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        // A file that is there but cannot be read still gives a clip, with null data and length 0,
        // and that clip is cached.
        clip->data = load_audio_clip(file);
        return clip;
    });
}

std::shared_ptr<Picture> AssetLibrary::picture(const std::string& name) {
    return cached(pictures_, name, [&]() -> std::shared_ptr<Picture> {
        auto file = data_dir_ / "pictures" / (name + ".png");
        // Plain white stands for an untextured interface image.
        if (name == "white") return std::make_shared<Picture>(Picture{name, {}});
        // Only the presence of the file is checked here; its contents are not read.
        if (!std::filesystem::is_regular_file(file)) return nullptr;
        return std::make_shared<Picture>(Picture{name, file});
    });
}

namespace {

// A material file: {"color": [r,g,b,a], "texture": "", "transparent": false,
// "floats": {"_Transparency": 1}, "texture_offsets": {"_MainTex": [0, 0]},
// "texture_scales": {"_MainTex": [1, 1]}}
std::shared_ptr<Material> read_material(const std::filesystem::path& file, const std::string& name) {
    const nlohmann::json j = read_json_file(file);
    LoadContext ctx;
    ctx.file = file.string();
    ctx.object_path = name;
    if (!j.is_object()) ctx.fail("not a JSON object");
    auto m = std::make_shared<Material>();
    m->name = name;
    for (auto& [key, value] : j.items()) {
        // Set before the value is read, so that an error names the key it came from. An unknown
        // key refuses the whole material.
        ctx.field = key;
        if (key == "color") read_field(value, m->color, ctx);
        else if (key == "texture") read_field(value, m->texture, ctx);
        else if (key == "transparent") read_field(value, m->transparent, ctx);
        else if (key == "floats") {
            if (!value.is_object()) ctx.fail("expected {name: number}");
            for (auto& [k, v] : value.items()) read_field(v, m->floats[k], ctx);
        } else if (key == "texture_offsets" || key == "texture_scales") {
            if (!value.is_object()) ctx.fail("expected {name: [x, y]}");
            auto& target = key == "texture_offsets" ? m->texture_offsets : m->texture_scales;
            for (auto& [k, v] : value.items()) read_field(v, target[k], ctx);
        } else ctx.fail("unknown material field");
    }
    return m;
}

// An animator file: {"clips": [{"name", "length", "loop", "events": [{"time",
// "call", "arg"}]}], "states": [{"name", "clip", "triggers": {t: state}, "next": state}]}
std::shared_ptr<const AnimatorController> read_animator(const std::filesystem::path& file, const std::string& name) {
    const nlohmann::json j = read_json_file(file);
    LoadContext ctx;
    ctx.file = file.string();
    ctx.object_path = name;
    // An animator file has no scene around it, so an event argument that names an object finds
    // none.
    ctx.find_object = [](const std::string&) -> GameObject* { return nullptr; };
    if (!j.is_object()) ctx.fail("not a JSON object");
    auto a = std::make_shared<AnimatorController>();
    a->name = name;
    // A missing list counts as an empty one, so a file may leave out its clips or its states.
    const nlohmann::json clips = j.value("clips", nlohmann::json::array());
    for (auto& c : clips) {
        AnimationClip clip;
        ctx.field = "clips";
        // The name is required, and at() throws without it; length and loop keep their defaults of
        // 1 and false when left out.
        read_field(c.at("name"), clip.name, ctx);
        if (c.contains("length")) read_field(c["length"], clip.length, ctx);
        if (c.contains("loop")) read_field(c["loop"], clip.loop, ctx);
        const nlohmann::json events = c.value("events", nlohmann::json::array());
        for (auto& e : events) {
            AnimationEvent ev;
            ctx.field = "clips." + clip.name + ".events";
            read_field(e.at("time"), ev.time, ctx);
            read_field(e.at("call"), ev.operation, ctx);
            if (e.contains("arg")) ev.argument = value_from_scene(scene_value(e["arg"]), ctx);
            clip.events.push_back(ev);
        }
        // The player stops at the first event that is not yet due, so an unsorted list would hold
        // events back: with 0.8 before 0.2, the one at 0.2 would wait until 0.8. Events with equal
        // times may come out in either order.
        std::sort(clip.events.begin(), clip.events.end(), [](auto& x, auto& y) { return x.time < y.time; });
        // A later clip with the same name replaces the earlier one.
        a->clips[clip.name] = clip;
    }
    const nlohmann::json states = j.value("states", nlohmann::json::array());
    for (auto& s : states) {
        AnimatorState state;
        ctx.field = "states";
        read_field(s.at("name"), state.name, ctx);
        if (s.contains("clip")) read_field(s["clip"], state.clip, ctx);
        // Works because the clips were all read above. A state may go without a clip, but may not
        // name one that does not exist.
        if (!state.clip.empty() && !a->clips.count(state.clip)) ctx.fail("no clip \"" + state.clip + "\"");
        // Kept in a named variable because items() only refers to the object; a temporary could be
        // gone while the loop still runs.
        const nlohmann::json triggers = s.value("triggers", nlohmann::json::object());
        for (auto& [trigger, next] : triggers.items()) read_field(next, state.on_trigger[trigger], ctx);
        if (s.contains("next")) read_field(s["next"], state.on_end, ctx);
        a->states.push_back(state);
    }
    // A second pass, since a state may lead to one listed after it: "idle" may name "run" before
    // "run" has been read.
    for (auto& s : a->states) {
        for (auto& [trigger, next] : s.on_trigger)
            if (!a->state(next)) ctx.fail("state " + s.name + " leads to unknown state " + next);
        if (!s.on_end.empty() && !a->state(s.on_end))
            ctx.fail("state " + s.name + " leads to unknown state " + s.on_end);
    }
    return a;
}

// The root object's position and rotation, read as the scene reader reads
// them: a template that is no JSON object, or whose root stands nowhere
// readable, is refused whole.
void read_root_placement(const nlohmann::json& doc, Template& t) {
    LoadContext ctx;
    ctx.file = t.file.string();
    ctx.object_path = "(top)";
    if (!doc.is_object()) ctx.fail("a template must be a JSON object, not " + json_kind(doc));
    const auto objects = doc.find("objects");
    // Any other shape is told when the template is built.
    if (objects == doc.end() || !objects->is_array() || objects->empty() || !objects->front().is_object()) return;
    // The first object in the list is taken as the root.
    const nlohmann::json& root = objects->front();
    const auto name = root.find("name");
    // From here on errors carry the root's own name, if it has a readable one.
    ctx.object_path = name != root.end() && name->is_string() ? name->get<std::string>() : "(top)";
    // A root without a position or rotation keeps the template's defaults, the origin and no turn.
    if (const auto p = root.find("position"); p != root.end()) {
        ctx.field = "position";
        read_field(*p, t.root_position, ctx);
    }
    if (const auto r = root.find("rotation"); r != root.end()) {
        ctx.field = "rotation";
        read_field(*r, t.root_rotation, ctx);
    }
}

}  // namespace

std::shared_ptr<Material> AssetLibrary::material(const std::string& name) {
    return cached(materials_, name, [&]() -> std::shared_ptr<Material> {
        if (!name.empty() && name[0] == '#') {
            // "#rrggbb": a plain coloured material, handy for generated scenery.
            LoadContext ctx;
            ctx.file = "material";
            ctx.object_path = name;
            auto m = std::make_shared<Material>();
            m->name = name;
            try {
                // The name goes through the same reader as a colour in a file, so both accept the
                // same spellings. A malformed one gives null without a log line.
                read_field(nlohmann::json(name), m->color, ctx);
            } catch (const SceneError&) {
                return nullptr;
            }
            return m;
        }
        const auto file = data_dir_ / "materials" / (name + ".json");
        if (!std::filesystem::exists(file)) return nullptr;
        try {
            return read_material(file, name);
        } catch (const SceneError& e) {
            log_line(e.what());
            return nullptr;
        }
    });
}

std::shared_ptr<const AnimatorController> AssetLibrary::animator(const std::string& name) {
    return cached(animators_, name, [&]() -> std::shared_ptr<const AnimatorController> {
        const auto file = data_dir_ / "animations" / (name + ".json");
        if (!std::filesystem::exists(file)) return nullptr;
        // Wider than the catch for materials, because at() and value() throw the JSON library's
        // own exceptions, whose messages do not name the file.
        try {
            return read_animator(file, name);
        } catch (const std::exception& e) {
            log_line(file.string() + ": " + e.what());
            return nullptr;
        }
    });
}

std::shared_ptr<const TextAsset> AssetLibrary::text(const std::string& name) {
    return cached(texts_, name, [&]() -> std::shared_ptr<const TextAsset> {
        // The order matters: a language file wins over a plain text file of the same name.
        for (const auto& file : {data_dir_ / "languages" / (name + ".xml"), data_dir_ / "text" / (name + ".txt")})
            if (auto contents = read_file(file))
                return std::make_shared<TextAsset>(TextAsset{name, std::move(*contents)});
        return nullptr;
    });
}

// `error` is written only when loading fails. A cached or newly loaded template leaves it as it
// was, so judge success by the result and not by the text.
TemplateRef AssetLibrary::template_named(const std::string& name, std::string* error) {
    return cached(templates_, name, [&]() -> TemplateRef {
        const auto file = data_dir_ / "templates" / (name + ".json");
        std::string why;
        const auto contents = read_file(file, &why);
        if (!contents) {
            // Tells a file that is there but cannot be read from one that does not exist.
            if (error) *error = std::filesystem::exists(file) ? why : "no template file " + file.string();
            return nullptr;
        }
        auto doc = parse_json(*contents, why);
        if (!doc) {
            if (error) *error = file.string() + ": " + why;
            return nullptr;
        }
        auto t = std::make_shared<Template>();
        t->name = name;
        t->file = file;
        try {
            // Has to come before the document is moved into the template below, which leaves doc
            // without its contents.
            read_root_placement(*doc, *t);
        } catch (const SceneError& e) {
            if (error) *error = e.what();
            return nullptr;
        }
        t->document = std::make_shared<const TemplateDocument>(TemplateDocument{std::move(*doc)});
        return t;
    });
}

}  // namespace velkaro
