// Scenes by name (case-insensitive) and build index: loading now, reloading,
// loading in the background with activation held back, object templates
// copied into the running scene, and listeners told after every load.
#pragma once
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets.hpp"
#include "platform/math.hpp"
#include "platform/render_settings.hpp"
#include "platform/scene_file.hpp"

namespace velkaro {

class Engine;
class GameObject;

// A scene loading in the background. Progress rises to exactly 0.9 and waits
// there until activation is allowed; the scene then takes over at the end of
// the frame.
class BackgroundLoad {
public:
    float progress() const { return progress_.load(); }
    bool is_done() const { return done_.load(); }
    bool failed() const { return failed_.load(); }
    const std::string& scene() const { return scene_; }
    bool allow_scene_activation = true;

private:
    friend class SceneManager;
    std::string scene_;
    std::filesystem::path file_;
    std::atomic<float> progress_{0.f};
    std::atomic<bool> built_{false};
    std::atomic<bool> done_{false};
    std::atomic<bool> failed_{false};
    std::optional<BuiltScene> result_;
    std::string error_;
    std::thread worker_;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Reads the scene list: every data/scenes/*.json, in the order of
    // data/scenes/build_order.json (scenes not listed follow by name).
    void scan(const std::filesystem::path& scenes_dir);
    int scene_count() const { return int(scenes_.size()); }
    const std::string& scene_name(int build_index) const { return scenes_[build_index].name; }
    int build_index(const std::string& name) const;  // -1 when unknown

    // Loads the scene at the end of this frame (at once outside a frame).
    // False, with one log line, when it is unknown or its file is refused;
    // the running scene then stays as it is.
    bool load(const std::string& name);
    bool load(int build_index);
    bool reload();
    std::shared_ptr<BackgroundLoad> load_in_background(const std::string& name);

    const std::string& active_name() const { return active_name_; }
    int active_build_index() const { return build_index(active_name_); }

    void add_loaded_listener(std::function<void(const std::string& scene)> listener) {
        listeners_.push_back(std::move(listener));
    }
    RenderSettings& render_settings() { return render_settings_; }

    // Copies a template into the running scene at a world position and rotation.
    GameObject* instantiate(const TemplateRef& t, const Vec3& position, const Quat& rotation,
                            GameObject* parent = nullptr);
    // Copies an object of the world; references inside the copy point into it.
    GameObject* instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                            GameObject* parent = nullptr);

    // Called by the engine once a frame: hands over a finished background load.
    void update_background_load();
    void wait_for_background_load();

private:
    struct Entry {
        std::string name;
        std::filesystem::path file;
    };
    const Entry* find(const std::string& name) const;
    void activate(BuiltScene scene);
    GameObject* place_and_attach(std::unique_ptr<GameObject> root, const Vec3& position, const Quat& rotation,
                                 GameObject* parent);
    void request_activation(BuiltScene scene);

    Engine& engine_;
    std::vector<Entry> scenes_;
    std::string active_name_;
    RenderSettings render_settings_;
    std::vector<std::function<void(const std::string&)>> listeners_;
    std::shared_ptr<BackgroundLoad> background_;
    std::shared_ptr<BuiltScene> pending_;  // activation waiting for the frame's end
};

}  // namespace velkaro
