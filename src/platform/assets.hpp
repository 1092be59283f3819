// The game's assets, found by name under data/: sound clips, pictures,
// materials, animation controllers, text assets and object templates. Each is
// read once and shared.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/audio_backend.hpp"
#include "platform/math.hpp"
#include "platform/value.hpp"

namespace velkaro {

struct AudioClip {
    std::string name;
    std::shared_ptr<const AudioClipData> data;  // null when the file could not be read
    float length() const { return data ? data->length_seconds() : 0.f; }
};

// A picture file (data/pictures/NAME.png); the renderer uploads it when drawn.
struct Picture {
    std::string name;
    std::filesystem::path file;
};

// Surface of a drawn mesh. The game animates texture offsets ("_MainTex") and
// named floats ("_Transparency", "_Rotation").
struct Material {
    std::string name;
    Color color{1, 1, 1, 1};
    std::string texture;  // a picture name or a built-in pattern; empty for none
    bool transparent = false;
    std::map<std::string, float> floats;
    std::map<std::string, Vec2> texture_offsets;
    std::map<std::string, Vec2> texture_scales;

    float get_float(const std::string& property, float fallback = 0.f) const;
    void set_float(const std::string& property, float value) { floats[property] = value; }
    Vec2 get_texture_offset(const std::string& property) const;
    void set_texture_offset(const std::string& property, Vec2 offset) { texture_offsets[property] = offset; }
};

// One timed call of an animation clip: the operation runs on the animated object.
struct AnimationEvent {
    float time = 0.f;
    std::string operation;
    Value argument;
};

struct AnimationClip {
    std::string name;
    float length = 1.f;
    bool loop = false;
    std::vector<AnimationEvent> events;  // sorted by time
};

// States of an animator: each plays one clip; triggers and clip ends move on.
struct AnimatorState {
    std::string name;
    std::string clip;
    std::map<std::string, std::string> on_trigger;  // trigger name -> next state
    std::string on_end;                             // next state when the clip ends
};

struct AnimatorController {
    std::string name;
    std::map<std::string, AnimationClip> clips;
    std::vector<AnimatorState> states;  // the first is the entry state
    const AnimatorState* state(const std::string& state_name) const;
    const AnimationClip* clip(const std::string& clip_name) const;
};

// A text file of data/ (language files).
struct TextAsset {
    std::string name;
    std::string text;
};

struct TemplateDocument;  // platform/scene_json.hpp

// An object template of data/templates/, copied into scenes.
struct Template {
    std::string name;
    std::filesystem::path file;
    std::shared_ptr<const TemplateDocument> document;
    // Where the root stands in its own file (levels are copied there).
    Vec3 root_position{0};
    Quat root_rotation{1, 0, 0, 0};
};
using TemplateRef = std::shared_ptr<const Template>;

// Finds and caches assets under a data folder. Lookups are thread-safe (a
// background scene load resolves names on its worker).
class AssetLibrary {
public:
    explicit AssetLibrary(std::filesystem::path data_dir);
    const std::filesystem::path& data_dir() const { return data_dir_; }

    std::shared_ptr<AudioClip> audio_clip(const std::string& name);
    std::shared_ptr<Picture> picture(const std::string& name);
    // Materials are shared; a renderer that changes one for itself clones it.
    std::shared_ptr<Material> material(const std::string& name);
    std::shared_ptr<const AnimatorController> animator(const std::string& name);
    std::shared_ptr<const TextAsset> text(const std::string& name);
    // Null, with the reason in `error`, when missing or not valid JSON.
    TemplateRef template_named(const std::string& name, std::string* error = nullptr);

    // Names of the built-in meshes a mesh renderer may use.
    static bool is_builtin_mesh(const std::string& name);

    // Logs `line` the first time this library is told of `key` (a missing
    // asset is one line however many objects name it).
    void report_once(const std::string& key, const std::string& line);

private:
    // The cached asset of that name, or the one `load` gives (kept unless null).
    template <class Asset, class Load>
    Asset cached(std::map<std::string, Asset>& cache, const std::string& name, Load load);

    std::filesystem::path data_dir_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::map<std::string, std::shared_ptr<Picture>> pictures_;
    std::map<std::string, std::shared_ptr<Material>> materials_;
    std::map<std::string, std::shared_ptr<const AnimatorController>> animators_;
    std::map<std::string, std::shared_ptr<const TextAsset>> texts_;
    std::map<std::string, TemplateRef> templates_;
    std::set<std::string> reported_;
};

}  // namespace velkaro
