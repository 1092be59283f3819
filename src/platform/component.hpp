// Base of every behaviour attached to an object. The engine calls the hooks:
// on_create when the object is first active, on_enable / on_disable as it
// (or the component) is switched, on_start before the first update, then
// on_update, on_late_update and on_fixed_update, the physics callbacks, the
// camera's render hooks, on_gui, and on_destroy at the end.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/handle.hpp"
#include "platform/sequence.hpp"
#include "platform/value.hpp"

namespace velkaro {

class Collider;
class GameObject;
struct TypeInfo;

class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override;

    GameObject& object() const { return *object_; }
    const TypeInfo& type() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and created.
    bool active_and_enabled() const;

    virtual void on_create() {}
    virtual void on_enable() {}
    virtual void on_start() {}
    virtual void on_update() {}
    virtual void on_late_update() {}
    virtual void on_fixed_update() {}
    virtual void on_trigger_enter(Collider& /*other*/) {}
    virtual void on_collision_enter(Collider& /*other*/) {}
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_gui() {}
    virtual void on_pre_render() {}
    virtual void on_post_render() {}

    // Starts a sequence by name; it runs at once up to its first wait.
    void start_sequence(const std::string& name, Sequence sequence);
    void stop_sequence(const std::string& name);
    void stop_all_sequences();
    bool sequence_running(const std::string& name) const;

    // Runs the operation of this component by name after `delay` seconds of
    // game time (and then every `interval` seconds when repeating).
    void invoke(const std::string& operation, float delay);
    void invoke_repeating(const std::string& operation, float delay, float interval);
    void cancel_invoke(const std::string& operation);
    void cancel_all_invokes();
    bool is_invoking(const std::string& operation) const;

    // Runs one of this component's own operations by name; false if it has none.
    bool call(const std::string& operation, const Value& argument = {});

private:
    friend class GameObject;
    friend class Engine;

    struct RunningSequence {
        std::string name;
        Sequence sequence;
        double wake_time = 0.0;  // game or real seconds, by the wait's kind
        std::uint64_t wake_frame = 0;
        bool stopped = false;
    };

    void resume_sequences();
    void drop_stopped_sequences();
    void schedule(RunningSequence& s);

    GameObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // in the engine's update list
    bool resuming_ = false;
    bool listed_for_sequences_ = false;
    std::vector<std::unique_ptr<RunningSequence>> sequences_;
};

}  // namespace velkaro
