// The engine: the live objects of the running scene and of those kept across
// scene loads, their lifecycle, messages by name, the clock and the frame.
//
// One frame: web requests moved on, physics steps of 0.02 s game time (on_fixed_update, then the
// physics world with its trigger and collision calls), starts, updates,
// timed sequences, delayed calls, late updates, rendering (each camera by
// depth between its pre- and post-render hooks, then on_gui), and finally
// deferred destruction and scene activation.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/assets.hpp"
#include "platform/game_object.hpp"
#include "platform/game_time.hpp"
#include "platform/random.hpp"
#include "platform/settings.hpp"
#include "platform/value.hpp"

namespace velkaro {

class Camera;
class SceneManager;
class AudioBackend;
struct InputState;
struct Screen;
class Application;
class WebRequests;

// A platform piece that takes part in the frame (physics, renderer, sound).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void fixed_step(float /*dt*/) {}
    // Draws what `camera` sees, between its render hooks.
    virtual void render_camera(Camera& /*camera*/) {}
    // After all cameras and on_gui: present the frame.
    virtual void end_render() {}
    virtual void frame_end(float /*real_dt*/) {}
};

class Engine {
public:
    explicit Engine(std::filesystem::path data_dir);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this run (the last one made).
    static Engine& current();
    static bool exists();

    GameTime& time() { return time_; }
    // A scale from 0 to GameTime::max_time_scale; anything else (not a
    // number, infinite, negative, too fast) is refused and the scale kept.
    bool set_time_scale(float scale);
    Random& random() { return random_; }
    AssetLibrary& assets() { return assets_; }
    Settings& settings() { return settings_; }
    SceneManager& scenes() { return *scenes_; }
    InputState& input() { return *input_; }
    Screen& screen() { return *screen_; }
    Application& app() { return *app_; }
    WebRequests& web() { return *web_; }
    bool development_build() const { return settings_.get_bool("development_build"); }

    // Objects.
    // A new active object at the root of the running scene (or under `parent`).
    GameObject* create_object(const std::string& name, GameObject* parent = nullptr);
    // Puts a loader's draft hierarchy into the world and wakes it.
    GameObject* attach(std::unique_ptr<GameObject> root, GameObject* parent = nullptr);
    // Puts a loaded scene's roots into the world: all are findable before any wakes.
    void attach_scene(std::vector<std::unique_ptr<GameObject>> roots);
    // Marks for destruction at the end of the frame (children too).
    void destroy(GameObject* object);
    void destroy(Component* component);
    void destroy_after(GameObject* object, float seconds);
    // Keeps a root object (and everything below it) when scenes change.
    void keep_across_scene_loads(GameObject* object);

    GameObject* find_with_tag(const std::string& tag) const;
    std::vector<GameObject*> find_all_with_tag(const std::string& tag) const;
    // A root-level path of names ("Canvas/Panel"); active objects only.
    GameObject* find(const std::string& path) const;
    // Any object by path, inactive ones included.
    GameObject* find_any(const std::string& path) const;
    template <class T>
    T* find_object_of_type() const {
        for (Component* c : components_of(typeid(T)))
            if (c->object().active_in_hierarchy()) return static_cast<T*>(c);
        for (Component* c : all_live_components())
            if (auto* t = dynamic_cast<T*>(c); t && c->object().active_in_hierarchy()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> find_objects_of_type() const {
        std::vector<T*> out;
        for (Component* c : all_live_components())
            if (auto* t = dynamic_cast<T*>(c); t && c->object().active_in_hierarchy()) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Messages by name: the operation runs on every component of the object
    // (broadcast: and of everything below it) that has it; nobody answering
    // is not an error. Inactive objects receive nothing.
    void send_message(GameObject& target, const std::string& name, const Value& argument = {});
    void broadcast_message(GameObject& target, const std::string& name, const Value& argument = {});
    // In a development build a message that nobody answers (no object to
    // take it, or no component of an active one with that operation) is one
    // log line, the first time for each name.
    void note_unanswered(const std::string& name, const GameObject* target);
    // While on, every message is a log line with how many answered.
    void set_message_trace(bool on) { trace_messages_ = on; }
    bool message_trace() const { return trace_messages_; }

    // One frame of `real_dt` real seconds.
    void tick(float real_dt);
    bool in_frame() const { return in_frame_; }

    void add_system(EngineSystem* system);
    void remove_system(EngineSystem* system);
    AudioBackend* audio() const { return audio_; }
    void set_audio(AudioBackend* audio) { audio_ = audio; }

    // Runs `fn` at the end of the frame (scene activation uses it).
    void at_frame_end(std::function<void()> fn) { frame_end_calls_.push_back(std::move(fn)); }

    // Everything the scene manager needs to swap scenes.
    void unload_scene_objects();

private:
    friend class Component;
    friend class GameObject;

    // Marks a new hierarchy as part of the world and indexes its tags and components.
    void index_tree(GameObject& root);
    void wake(GameObject& object);
    void wake_component(Component& c);
    void deactivate(GameObject& object);
    void on_component_enabled(Component& c, bool enabled);
    void index_tag(GameObject& object, const std::string& old_tag);
    void unindex(GameObject& object);
    void index_component(Component& c);
    void unindex_component(Component& c);
    void add_live(Component& c);
    void remove_live(Component& c);
    std::vector<Component*> components_of(std::type_index type) const;
    std::vector<Component*> all_live_components() const;
    void run_fixed_steps();
    void run_starts();
    void run_sequences();
    void run_delayed_calls();
    void render();
    void flush_destroyed();
    void destroy_now(GameObject& object);
    void destroy_component_now(Component& c);
    void compact_live();

    struct DelayedCall {
        Ref<Component> target;
        std::string operation;
        double due = 0.0;
        float interval = -1.f;  // repeating when >= 0
        bool cancelled = false;
    };

    GameTime time_;
    Random random_;
    AssetLibrary assets_;
    Settings settings_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<InputState> input_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<WebRequests> web_;
    AudioBackend* audio_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::unordered_map<std::string, std::vector<GameObject*>> tags_;
    std::unordered_map<std::type_index, std::vector<Component*>> by_type_;
    std::vector<Component*> live_;  // nulls are removed at the end of the frame
    std::vector<Component*> pending_start_;
    std::vector<Ref<Component>> with_sequences_;
    std::vector<DelayedCall> delayed_;
    std::vector<Ref<GameObject>> destroy_queue_;
    std::vector<Ref<Component>> destroy_component_queue_;
    std::vector<std::pair<Ref<GameObject>, double>> timed_destroys_;
    std::vector<std::function<void()>> frame_end_calls_;
    std::vector<EngineSystem*> systems_;
    bool in_frame_ = false;
    bool live_dirty_ = false;
    bool trace_messages_ = false;
    std::unordered_set<std::string> unanswered_;

    int deliver(GameObject& target, const std::string& name, const Value& argument, bool below);
    void after_message(const GameObject& target, const std::string& name, int answers);
};

// Shorthands for game code.
inline Engine& engine() { return Engine::current(); }
inline GameObject* find_with_tag(const std::string& tag) { return engine().find_with_tag(tag); }
inline void send_message(GameObject* target, const std::string& name, const Value& argument = {}) {
    if (target) engine().send_message(*target, name, argument);
    else engine().note_unanswered(name, nullptr);
}
inline void destroy(GameObject* object) { engine().destroy(object); }
inline float delta_time() { return engine().time().delta; }

}  // namespace velkaro
