#include "platform/assets.hpp"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/field_codec.hpp"
#include "platform/log.hpp"

namespace velkaro {

float Material::get_float(const std::string& property, float fallback) const {
    auto it = floats.find(property);
    return it == floats.end() ? fallback : it->second;
}

Vec2 Material::get_texture_offset(const std::string& property) const {
    auto it = texture_offsets.find(property);
    return it == texture_offsets.end() ? Vec2(0) : it->second;
}

const AnimatorState* AnimatorController::state(const std::string& state_name) const {
    for (auto& s : states)
        if (s.name == state_name) return &s;
    return nullptr;
}

const AnimationClip* AnimatorController::clip(const std::string& clip_name) const {
    auto it = clips.find(clip_name);
    return it == clips.end() ? nullptr : &it->second;
}

AssetLibrary::AssetLibrary(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {}

bool AssetLibrary::is_builtin_mesh(const std::string& name) {
    for (const char* builtin : {"box", "cylinder", "plane", "sphere", "car", "car_hatch", "car_muscle", "car_sports",
                                "car_truck", "car_racer", "car_rally", "wheel", "figure",
                                "figure_walking", "flag", "road", "building", "quad"})
        if (name == builtin) return true;
    return false;
}

std::shared_ptr<AudioClip> AssetLibrary::audio_clip(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const auto file = data_dir_ / "audio" / (name + ".wav");
    if (!std::filesystem::exists(file)) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->data = load_audio_clip(file);
    clips_[name] = clip;
    return clip;
}

std::shared_ptr<Picture> AssetLibrary::picture(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
    auto file = data_dir_ / "pictures" / (name + ".png");
    // Plain white stands for an untextured interface image.
    if (!std::filesystem::exists(file) && name != "white") return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->name = name;
    if (name != "white") picture->file = file;
    pictures_[name] = picture;
    return picture;
}

namespace {

// A material file: {"color": [r,g,b,a], "texture": "", "transparent": false,
// "floats": {"_Transparency": 1}, "texture_offsets": {"_MainTex": [0, 0]},
// "texture_scales": {"_MainTex": [1, 1]}}
std::shared_ptr<Material> read_material(const std::filesystem::path& file, const std::string& name) {
    nlohmann::json j;
    {
        std::ifstream in(file);
        j = nlohmann::json::parse(in, nullptr, false);
    }
    LoadContext ctx;
    ctx.file = file.string();
    ctx.object_path = name;
    if (j.is_discarded() || !j.is_object()) ctx.fail("not a JSON object");
    auto m = std::make_shared<Material>();
    m->name = name;
    for (auto& [key, value] : j.items()) {
        ctx.field = key;
        if (key == "color") FieldCodec<Color>::read(value, m->color, ctx);
        else if (key == "texture") FieldCodec<std::string>::read(value, m->texture, ctx);
        else if (key == "transparent") FieldCodec<bool>::read(value, m->transparent, ctx);
        else if (key == "floats") {
            if (!value.is_object()) ctx.fail("expected {name: number}");
            for (auto& [k, v] : value.items()) FieldCodec<float>::read(v, m->floats[k], ctx);
        } else if (key == "texture_offsets" || key == "texture_scales") {
            if (!value.is_object()) ctx.fail("expected {name: [x, y]}");
            auto& target = key == "texture_offsets" ? m->texture_offsets : m->texture_scales;
            for (auto& [k, v] : value.items()) FieldCodec<Vec2>::read(v, target[k], ctx);
        } else ctx.fail("unknown material field");
    }
    return m;
}

// An animator file: {"clips": [{"name", "length", "loop", "events": [{"time",
// "call", "arg"}]}], "states": [{"name", "clip", "triggers": {t: state}, "next": state}]}
std::shared_ptr<const AnimatorController> read_animator(const std::filesystem::path& file,
                                                        const std::string& name) {
    nlohmann::json j;
    {
        std::ifstream in(file);
        j = nlohmann::json::parse(in, nullptr, false);
    }
    LoadContext ctx;
    ctx.file = file.string();
    ctx.object_path = name;
    ctx.find_object = [](const std::string&) -> GameObject* { return nullptr; };
    if (j.is_discarded() || !j.is_object()) ctx.fail("not a JSON object");
    auto a = std::make_shared<AnimatorController>();
    a->name = name;
    const nlohmann::json clips = j.value("clips", nlohmann::json::array());
    for (auto& c : clips) {
        AnimationClip clip;
        ctx.field = "clips";
        FieldCodec<std::string>::read(c.at("name"), clip.name, ctx);
        if (c.contains("length")) FieldCodec<float>::read(c["length"], clip.length, ctx);
        if (c.contains("loop")) FieldCodec<bool>::read(c["loop"], clip.loop, ctx);
        const nlohmann::json events = c.value("events", nlohmann::json::array());
        for (auto& e : events) {
            AnimationEvent ev;
            ctx.field = "clips." + clip.name + ".events";
            FieldCodec<float>::read(e.at("time"), ev.time, ctx);
            FieldCodec<std::string>::read(e.at("call"), ev.operation, ctx);
            if (e.contains("arg")) ev.argument = value_from_json(e["arg"], ctx);
            clip.events.push_back(ev);
        }
        std::sort(clip.events.begin(), clip.events.end(),
                  [](auto& x, auto& y) { return x.time < y.time; });
        a->clips[clip.name] = clip;
    }
    const nlohmann::json states = j.value("states", nlohmann::json::array());
    for (auto& s : states) {
        AnimatorState state;
        ctx.field = "states";
        FieldCodec<std::string>::read(s.at("name"), state.name, ctx);
        if (s.contains("clip")) FieldCodec<std::string>::read(s["clip"], state.clip, ctx);
        if (!state.clip.empty() && !a->clips.count(state.clip)) ctx.fail("no clip \"" + state.clip + "\"");
        const nlohmann::json triggers = s.value("triggers", nlohmann::json::object());
        for (auto& [trigger, next] : triggers.items()) FieldCodec<std::string>::read(next, state.on_trigger[trigger], ctx);
        if (s.contains("next")) FieldCodec<std::string>::read(s["next"], state.on_end, ctx);
        a->states.push_back(state);
    }
    for (auto& s : a->states) {
        for (auto& [trigger, next] : s.on_trigger)
            if (!a->state(next)) ctx.fail("state " + s.name + " leads to unknown state " + next);
        if (!s.on_end.empty() && !a->state(s.on_end))
            ctx.fail("state " + s.name + " leads to unknown state " + s.on_end);
    }
    return a;
}

}  // namespace

std::shared_ptr<Material> AssetLibrary::material(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (auto it = materials_.find(name); it != materials_.end()) return it->second;
    std::shared_ptr<Material> m;
    if (!name.empty() && name[0] == '#') {
        // "#rrggbb": a plain coloured material, handy for generated scenery.
        LoadContext ctx;
        ctx.file = "material";
        ctx.object_path = name;
        m = std::make_shared<Material>();
        m->name = name;
        try {
            FieldCodec<Color>::read(nlohmann::json(name), m->color, ctx);
        } catch (const SceneError&) {
            return nullptr;
        }
    } else {
        const auto file = data_dir_ / "materials" / (name + ".json");
        if (!std::filesystem::exists(file)) return nullptr;
        try {
            m = read_material(file, name);
        } catch (const SceneError& e) {
            log_line(e.what());
            return nullptr;
        }
    }
    materials_[name] = m;
    return m;
}

std::shared_ptr<const AnimatorController> AssetLibrary::animator(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (auto it = animators_.find(name); it != animators_.end()) return it->second;
    const auto file = data_dir_ / "animations" / (name + ".json");
    if (!std::filesystem::exists(file)) return nullptr;
    std::shared_ptr<const AnimatorController> a;
    try {
        a = read_animator(file, name);
    } catch (const std::exception& e) {
        log_line(file.string() + ": " + e.what());
        return nullptr;
    }
    animators_[name] = a;
    return a;
}

std::shared_ptr<const TextAsset> AssetLibrary::text(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (auto it = texts_.find(name); it != texts_.end()) return it->second;
    for (auto file : {data_dir_ / "languages" / (name + ".xml"), data_dir_ / "text" / (name + ".txt")}) {
        std::ifstream in(file);
        if (!in) continue;
        std::stringstream ss;
        ss << in.rdbuf();
        auto t = std::make_shared<TextAsset>(TextAsset{name, ss.str()});
        texts_[name] = t;
        return t;
    }
    return nullptr;
}

TemplateRef AssetLibrary::template_named(const std::string& name, std::string* error) {
    std::lock_guard lock(mutex_);
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    const auto file = data_dir_ / "templates" / (name + ".json");
    std::ifstream in(file);
    if (!in) {
        if (error) *error = "no template file " + file.string();
        return nullptr;
    }
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        if (error) *error = file.string() + ": not valid JSON";
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->name = name;
    t->file = file;
    t->document = std::make_shared<const nlohmann::json>(std::move(doc));
    templates_[name] = t;
    return t;
}

}  // namespace velkaro
