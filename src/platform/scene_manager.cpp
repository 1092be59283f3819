/*
 * Keeps the list of scene files and swaps the running scene for another. A requested scene is
 * looked up by name, built in full as detached objects and only then activated, so a refused file
 * changes nothing. Inside a frame the swap waits for the frame's end. A background load builds on
 * a worker thread instead, and update_background_load polls it at frame ends. Templates and clones
 * skip this and go straight into the running scene.
 */
#include "platform/scene_manager.hpp"

#include <algorithm>
#include <cctype>

#include "platform/engine.hpp"
#include "platform/json_text.hpp"
#include "platform/log.hpp"
#include "platform/scene_json.hpp"

namespace velkaro {
namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

RenderSettings& render_settings() { return Engine::current().scenes().render_settings(); }

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() { wait_for_background_load(); }

void SceneManager::scan(const std::filesystem::path& scenes_dir) {
    scenes_.clear();
    std::vector<Entry> found;
    std::error_code ec;
    for (auto& f : std::filesystem::directory_iterator(scenes_dir, ec))
        if (f.path().extension() == ".json" && f.path().stem() != "build_order")
            found.push_back({f.path().stem().string(), f.path()});
    // Directory order is unspecified; sorting keeps the build indices of unlisted scenes the same
    // from run to run.
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.name < b.name; });

    std::vector<std::string> order;
    const auto order_file = scenes_dir / "build_order.json";
    try {
        const auto doc = read_json_file(order_file);
        if (!doc.is_array()) throw SceneError(order_file.string() + ": expected a list of scene names");
        for (size_t i = 0; i < doc.size(); ++i) {
            // Named by its place: printing a value whole could take a line without end.
            if (!doc[i].is_string())
                throw SceneError(order_file.string() + ": entry " + std::to_string(i + 1) + " is " + json_kind(doc[i]) +
                                 ", not a scene name");
            order.push_back(doc[i].get<std::string>());
        }
    } catch (const SceneError& e) {
        order.clear();  // a damaged order is no order: the scenes go by name
        if (std::filesystem::exists(order_file)) log_line(e.what());
    }
    // Listed scenes move from `found` to scenes_ and the rest follow by name: files a, b and c
    // with the order ["C"] give c index 0, a 1 and b 2.
    for (auto& name : order) {
        auto it = std::find_if(found.begin(), found.end(), [&](auto& e) { return lower(e.name) == lower(name); });
        if (it == found.end()) {
            log_line("build order names scene \"" + name + "\", which has no file");
            continue;
        }
        scenes_.push_back(*it);
        found.erase(it);
    }
    for (auto& e : found) scenes_.push_back(e);
}

const SceneManager::Entry* SceneManager::find(const std::string& name) const {
    const std::string wanted = lower(name);
    for (auto& e : scenes_)
        if (lower(e.name) == wanted) return &e;
    return nullptr;
}

int SceneManager::build_index(const std::string& name) const {
    const Entry* e = find(name);
    return e ? int(e - scenes_.data()) : -1;
}

bool SceneManager::load(int index) {
    if (index < 0 || index >= int(scenes_.size())) {
        log_line("no scene with build index " + std::to_string(index));
        return false;
    }
    return load(scenes_[index].name);
}

bool SceneManager::load(const std::string& name) {
    const Entry* e = find(name);
    if (!e) {
        log_line("no scene named \"" + name + "\"");
        return false;
    }
    try {
        request_activation(build_scene(e->file, e->name, engine_.assets()));
    } catch (const SceneError& error) {
        log_line(error.what());
        return false;
    }
    return true;
}

bool SceneManager::reload() {
    if (active_name_.empty()) return false;
    return load(active_name_);
}

void SceneManager::request_activation(BuiltScene scene) {
    if (!engine_.in_frame()) {
        activate(std::move(scene));
        return;
    }
    // The last request of a frame wins, as when a scene is loaded twice.
    const bool first = !pending_;
    pending_ = std::make_shared<BuiltScene>(std::move(scene));
    if (first)
        engine_.at_frame_end([this] {
            // pending_ is emptied before activation, so a request made by a listener meanwhile
            // counts as a first one and isn't lost.
            auto latest = std::move(pending_);
            pending_.reset();
            if (latest) activate(std::move(*latest));
        });
}

// Name and render settings are set before the objects are attached, so code that runs on attaching
// already sees the new scene's.
void SceneManager::activate(BuiltScene scene) {
    engine_.unload_scene_objects();
    active_name_ = scene.name;
    render_settings_ = scene.render_settings;
    engine_.attach_scene(std::move(scene.roots));
    // Iterates over a copy, since a listener may add another one and make listeners_ reallocate.
    const auto listeners = listeners_;
    for (auto& listener : listeners) listener(active_name_);
}

std::shared_ptr<BackgroundLoad> SceneManager::load_in_background(const std::string& name) {
    auto load = std::make_shared<BackgroundLoad>();
    const Entry* e = find(name);
    if (!e) {
        log_line("no scene named \"" + name + "\"");
        load->failed_ = true;
        load->done_ = true;
        return load;
    }
    // Blocks until an earlier worker ends: dropping its BackgroundLoad with a joinable thread
    // would terminate the program.
    wait_for_background_load();
    load->scene_ = e->name;
    load->file_ = e->file;
    AssetLibrary& assets = engine_.assets();
    // A plain pointer is enough, because background_ keeps the object alive until the worker has
    // been joined.
    BackgroundLoad* raw = load.get();
    load->worker_ = std::thread([raw, &assets] {
        try {
            // Maps the build's 0..1 onto 0..0.9, so 0.5 shows as 0.45; the last tenth is left for
            // activation.
            raw->result_ = build_scene(raw->file_, raw->scene_, assets,
                                       [raw](float p) { raw->progress_ = std::min(0.9f, 0.9f * p); });
            raw->progress_ = 0.9f;
        } catch (const SceneError& error) {
            raw->error_ = error.what();
            raw->failed_ = true;
        }
        // Set last: once built_ reads true, the result or the error is complete.
        raw->built_ = true;
    });
    background_ = load;
    engine_.at_frame_end([this] { update_background_load(); });
    return load;
}

// Registers itself again at the frame's end until the build is finished and activation is allowed.
void SceneManager::update_background_load() {
    auto load = background_;
    if (!load) return;
    if (!load->built_) {
        engine_.at_frame_end([this] { update_background_load(); });
        return;
    }
    if (load->worker_.joinable()) load->worker_.join();
    if (load->failed_) {
        log_line(load->error_);
        load->done_ = true;
        background_.reset();
        return;
    }
    if (!load->allow_scene_activation) {
        engine_.at_frame_end([this] { update_background_load(); });
        return;
    }
    // Cleared before activate, so a background load started by a listener isn't reset here; the
    // local `load` keeps this one alive.
    background_.reset();
    load->progress_ = 1.f;
    load->done_ = true;
    activate(std::move(*load->result_));
    load->result_.reset();
}

void SceneManager::wait_for_background_load() {
    if (background_ && background_->worker_.joinable()) background_->worker_.join();
}

// Position and rotation are in world space, while the setters take local values: under an
// unrotated, unscaled parent at x = 10, world x = 12 becomes local x = 2.
GameObject* SceneManager::place_and_attach(std::unique_ptr<GameObject> root, const Vec3& position, const Quat& rotation,
                                           GameObject* parent) {
    // Placed before it wakes, so its first hooks see where it stands.
    root->set_local_position(parent ? parent->inverse_transform_point(position) : position);
    // World rotation is parent times local, hence the inverse on the left: a parent turned 30
    // degrees and a target of 90 about the same axis give 60.
    root->set_local_rotation(parent ? glm::inverse(parent->rotation()) * rotation : rotation);
    return engine_.attach(std::move(root), parent);
}

// Builds fresh objects from the parsed JSON at each call. They stay detached until the root count
// is checked, so a refused template leaves the world as it was.
GameObject* SceneManager::instantiate(const TemplateRef& t, const Vec3& position, const Quat& rotation,
                                      GameObject* parent) {
    if (!t || !t->document) return nullptr;
    std::vector<std::unique_ptr<GameObject>> roots;
    try {
        roots = build_objects(t->document->json, t->file.string(), engine_.assets());
    } catch (const SceneError& error) {
        log_line(error.what());
        return nullptr;
    }
    if (roots.size() != 1) {
        log_line(t->file.string() + ": a template holds exactly one root object");
        return nullptr;
    }
    return place_and_attach(std::move(roots.front()), position, rotation, parent);
}

GameObject* SceneManager::instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                                      GameObject* parent) {
    return place_and_attach(clone_object(original), position, rotation, parent);
}

}  // namespace velkaro
