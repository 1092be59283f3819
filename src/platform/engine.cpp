/*
 * Owns the object trees and drives every component hook through the frame. Attaching indexes a
 * tree by tag and type and then wakes it; waking puts components in live_ and queues their start.
 * tick then runs fixed steps, starts, updates, sequences, delayed calls, late updates and
 * rendering, and carries out queued destruction last. Hooks may create, switch off or destroy
 * anything, so the walks go by index, removed entries leave null gaps until compact_live, and Ref
 * guards show whether an object outlived a call.
 */
#include "platform/engine.hpp"

#include <algorithm>

#include "platform/application.hpp"
#include "platform/camera.hpp"
#include "platform/frame_phases.hpp"
#include "platform/immediate_gui.hpp"
#include "platform/input.hpp"
#include "platform/log.hpp"
#include "platform/reflection.hpp"
#include "platform/register_types.hpp"
#include "platform/scene_manager.hpp"
#include "platform/screen.hpp"
#include "platform/web_requests.hpp"

namespace velkaro {
namespace {

Engine* g_current = nullptr;

// Visits a parent before its children, and reads the child count anew each time because `f` may
// add some.
template <class F>
void for_each_in_tree(GameObject& o, F&& f) {
    f(o);
    for (size_t i = 0; i < o.children().size(); ++i) for_each_in_tree(*o.child(i), f);
}

}  // namespace

Engine::Engine(std::filesystem::path data_dir)
    : assets_(std::move(data_dir)),
      scenes_(std::make_unique<SceneManager>(*this)),
      input_(std::make_unique<InputState>()),
      screen_(std::make_unique<Screen>()),
      app_(std::make_unique<Application>()),
      web_(std::make_unique<WebRequests>(settings_)) {
    register_engine_types();
    g_current = this;
    frame_phases().mark_start();
}

Engine::~Engine() {
    // Hooks run during teardown reach the engine through current(), so this one is made current
    // for that time. Another engine that was current gets its place back at the end.
    Engine* previous = g_current;
    g_current = this;
    scenes_->wait_for_background_load();
    // destroy only queues; flush_destroyed runs the hooks while roots_ still holds the trees.
    for (auto& root : roots_) destroy(root.get());
    flush_destroyed();
    roots_.clear();
    g_current = previous == this ? nullptr : previous;
}

Engine& Engine::current() { return *g_current; }
bool Engine::exists() { return g_current != nullptr; }

GameObject* Engine::create_object(const std::string& name, GameObject* parent) {
    return attach(std::make_unique<GameObject>(name), parent);
}

GameObject* Engine::attach(std::unique_ptr<GameObject> root, GameObject* parent) {
    GameObject* o = root.get();
    o->parent_ = parent;
    if (parent) parent->children_.push_back(std::move(root));
    else roots_.push_back(std::move(root));
    // Indexing sets each component's object_ and comes before waking, so on_create can already
    // find this tree by tag or type. An inactive tree is indexed but not woken.
    index_tree(*o);
    if (o->active_in_hierarchy()) wake(*o);
    return o;
}

void Engine::attach_scene(std::vector<std::unique_ptr<GameObject>> roots) {
    // Every object is findable before any of them wakes.
    std::vector<GameObject*> attached;
    for (auto& root : roots) {
        GameObject* o = root.get();
        roots_.push_back(std::move(root));
        index_tree(*o);
        attached.push_back(o);
    }
    for (GameObject* o : attached)
        if (resolve_handle(o->handle()) && o->active_in_hierarchy()) wake(*o);
}

void Engine::index_tree(GameObject& root) {
    for_each_in_tree(root, [this](GameObject& each) {
        each.attached_ = true;
        index_tag(each, "");
        for (auto& c : each.components_) {
            c->object_ = &each;
            index_component(*c);
        }
    });
}

void Engine::wake(GameObject& object) {
    Ref<GameObject> guard(&object);
    for (size_t i = 0; i < object.components_.size(); ++i) {
        // Asked again before each component and child, since the hook just run may have destroyed
        // this object or switched it off.
        if (!guard || !object.active_in_hierarchy()) return;
        wake_component(*object.components_[i]);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) {
        if (!guard || !object.active_in_hierarchy()) return;
        GameObject& child = *object.children_[i];
        if (child.active_self()) wake(child);
    }
}

void Engine::wake_component(Component& c) {
    // on_create runs once, even for a component that is disabled, as long as its object is active.
    // The test below comes after it because the hook may have changed the enabled flag.
    if (!c.created_) {
        c.created_ = true;
        c.on_create();
    }
    if (c.enabled_ && !c.live_ && c.object_->active_in_hierarchy()) {
        add_live(c);
        c.on_enable();
        // on_enable may have switched the component off again, and it is queued all the same;
        // run_starts therefore checks live_ itself.
        if (!c.started_) pending_start_.push_back(&c);
    }
}

void Engine::deactivate(GameObject& object) {
    for (auto& c : object.components_) {
        // Sequences end when the object goes off and do not resume when it wakes. Switching off
        // only the component, in on_component_enabled, leaves its sequences and delayed calls
        // running.
        c->stop_all_sequences();
        if (c->live_) {
            // Taken off the list before the hook, so active_and_enabled is already false inside
            // on_disable.
            remove_live(*c);
            c->on_disable();
        }
    }
    // Children hidden by an on_disable above were switched off while this
    // object already counted as off: their components are still running, so
    // every child is visited, shown or not.
    for (size_t i = 0; i < object.children_.size(); ++i) deactivate(*object.children_[i]);
}

void Engine::on_component_enabled(Component& c, bool enabled) {
    if (enabled) {
        wake_component(c);
    } else if (c.live_) {
        remove_live(c);
        c.on_disable();
    }
}

void Engine::index_tag(GameObject& object, const std::string& old_tag) {
    // An empty old tag means there is no earlier entry to remove, as when a tree is first indexed.
    if (!old_tag.empty()) std::erase(tags_[old_tag], &object);
    tags_[object.tag_].push_back(&object);
}

void Engine::unindex(GameObject& object) {
    auto it = tags_.find(object.tag_);
    if (it != tags_.end()) std::erase(it->second, &object);
}

// typeid of a reference gives the object's actual class, so a lookup by a base class does not find
// components of derived ones.
void Engine::index_component(Component& c) { by_type_[typeid(c)].push_back(&c); }

void Engine::unindex_component(Component& c) {
    auto it = by_type_.find(typeid(c));
    if (it != by_type_.end()) std::erase(it->second, &c);
}

void Engine::add_live(Component& c) {
    c.live_ = true;
    live_.push_back(&c);
}

void Engine::remove_live(Component& c) {
    c.live_ = false;
    auto it = std::find(live_.begin(), live_.end(), &c);
    // tick may be walking live_ by index; a null keeps the other positions where they are.
    if (it != live_.end()) *it = nullptr;
    live_dirty_ = true;
    // Starts walk this list by index: leave a gap, never shift it.
    std::replace(pending_start_.begin(), pending_start_.end(), &c, static_cast<Component*>(nullptr));
}

void Engine::compact_live() {
    if (!live_dirty_) return;
    // Shifts the entries, so it must not run during a walk of live_, or the walk would skip a
    // component.
    std::erase(live_, nullptr);
    live_dirty_ = false;
}

std::vector<Component*> Engine::components_of(std::type_index type) const {
    auto it = by_type_.find(type);
    // Returns a copy, so the index may change while a caller walks the result; the pointers in it
    // can still go stale if components are destroyed meanwhile.
    return it == by_type_.end() ? std::vector<Component*>{} : it->second;
}

std::vector<Component*> Engine::all_live_components() const {
    std::vector<Component*> out;
    // Gathers from the type index, not from live_, so disabled components and those on inactive
    // objects are included.
    for (auto& [type, list] : by_type_) out.insert(out.end(), list.begin(), list.end());
    return out;
}

void Engine::destroy(GameObject* object) {
    // The flag keeps an object from being queued twice. Components have no such flag: a second
    // entry finds its Ref empty by the time it is reached.
    if (!object || object->destroy_pending_) return;
    object->destroy_pending_ = true;
    destroy_queue_.push_back(Ref<GameObject>(object));
}

void Engine::destroy(Component* component) {
    if (!component) return;
    destroy_component_queue_.push_back(Ref<Component>(component));
}

void Engine::destroy_after(GameObject* object, float seconds) {
    // Due in game time, so a held or slowed game puts the destruction off.
    if (object) timed_destroys_.push_back({object, time_.time + seconds});
}

void Engine::keep_across_scene_loads(GameObject* object) {
    if (!object) return;
    // unload_scene_objects looks at roots only, so the mark goes on the root and the whole tree
    // around the object is kept.
    GameObject* root = object->root();
    root->persistent_ = true;
}

GameObject* Engine::find_with_tag(const std::string& tag) const {
    auto it = tags_.find(tag);
    if (it == tags_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->active_in_hierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> Engine::find_all_with_tag(const std::string& tag) const {
    std::vector<GameObject*> out;
    auto it = tags_.find(tag);
    if (it == tags_.end()) return out;
    for (GameObject* o : it->second)
        if (o->active_in_hierarchy()) out.push_back(o);
    return out;
}

namespace {

// The first object along `path` below `at` that `accept` takes, trying every
// object of a name where several share it.
GameObject* find_path(GameObject& at, std::string_view path, const std::function<bool(GameObject&)>& accept) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    for (auto& child : at.children()) {
        if (child->name() != part) continue;
        if (slash == std::string_view::npos) {
            if (accept(*child)) return child.get();
        } else if (GameObject* o = find_path(*child, path.substr(slash + 1), accept)) {
            return o;
        }
    }
    return nullptr;
}

GameObject* find_from_roots(const std::vector<std::unique_ptr<GameObject>>& roots, const std::string& path,
                            const std::function<bool(GameObject&)>& accept) {
    const auto slash = path.find('/');
    // For "a/b/c" the first part is "a" and find_path gets "b/c"; without a slash the whole path
    // is the name.
    const std::string first = path.substr(0, slash);
    for (auto& root : roots) {
        if (root->name() != first) continue;
        if (slash == std::string::npos) {
            if (accept(*root)) return root.get();
        } else if (GameObject* o = find_path(*root, std::string_view(path).substr(slash + 1), accept)) {
            return o;
        }
    }
    return nullptr;
}

}  // namespace

// Unlike find, this also answers objects that are switched off.
GameObject* Engine::find_any(const std::string& path) const {
    return find_from_roots(roots_, path, [](GameObject&) { return true; });
}

GameObject* Engine::find(const std::string& path) const {
    if (path.find('/') == std::string::npos) {
        // A plain name matches any active object of that name, as a player-side lookup would.
        std::vector<GameObject*> stack;
        // Pushed in reverse so that the first root, and below it the first child, is popped first:
        // a parent comes before its children and siblings keep their order.
        for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // Skipping an inactive object skips everything below it too, since its children are
            // never pushed.
            if (!o->active_self()) continue;
            if (o->name() == path) return o;
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
        }
        return nullptr;
    }
    return find_from_roots(roots_, path, [](GameObject& o) { return o.active_in_hierarchy(); });
}

int Engine::deliver(GameObject& target, const std::string& name, const Value& argument, bool below) {
    if (!target.attached_ || !target.active_in_hierarchy()) return 0;
    Ref<GameObject> guard(&target);
    int answers = 0;
    for (size_t i = 0; guard && i < target.components_.size(); ++i) {
        Component& c = *target.components_[i];
        // Only the object's state was checked above; a disabled component on an active object
        // still answers.
        if (const OperationInfo* op = c.type().find_operation(name)) {
            op->call(c, argument);
            ++answers;
        }
    }
    for (size_t i = 0; below && guard && i < target.children_.size(); ++i)
        answers += deliver(*target.children_[i], name, argument, true);
    return answers;
}

void Engine::after_message(const GameObject& target, const std::string& name, int answers) {
    if (trace_messages_)
        log_line("message \"" + name + "\" to " + target.path() + ": " + std::to_string(answers) + " answered");
    // A switched-off object takes no messages by design; that is not a lost one.
    if (answers == 0 && target.attached_ && target.active_in_hierarchy()) note_unanswered(name, &target);
}

void Engine::send_message(GameObject& target, const std::string& name, const Value& argument) {
    Ref<GameObject> guard(&target);
    const int answers = deliver(target, name, argument, false);
    // An operation may have destroyed the target, and after_message reads its path.
    if (guard) after_message(target, name, answers);
}

void Engine::broadcast_message(GameObject& target, const std::string& name, const Value& argument) {
    Ref<GameObject> guard(&target);
    const int answers = deliver(target, name, argument, true);
    if (guard) after_message(target, name, answers);
}

void Engine::note_unanswered(const std::string& name, const GameObject* target) {
    if (trace_messages_ && !target) log_line("message \"" + name + "\" to no object: 0 answered");
    // insert reports whether the name is new, so a development build logs each unanswered name
    // once, whichever object it was sent to.
    if (!development_build() || !unanswered_.insert(name).second) return;
    log_line("message \"" + name + "\" " + (target ? "to " + target->path() : std::string("to no object")) +
             ": nothing in the scene answers it");
}

void Engine::add_system(EngineSystem* system) { systems_.push_back(system); }

void Engine::remove_system(EngineSystem* system) { std::erase(systems_, system); }

void Engine::tick(float real_dt) {
    FramePhases::Scope scripts(FramePhase::scripts);
    in_frame_ = true;
    time_.frame++;
    time_.real_delta = real_dt;
    time_.real_time += real_dt;
    // Moves a tenth of the way to the new value: from 0.02, a frame of 0.12 gives 0.03.
    time_.smooth_real_delta += (real_dt - time_.smooth_real_delta) * 0.1f;
    // The cap applies before the scale. Holding stops game time only; real_time has already
    // advanced, so waits in real seconds go on.
    time_.delta = time_.held ? 0.f : std::min(real_dt, GameTime::max_delta) * time_.time_scale;
    time_.time += time_.delta;

    web_->poll();
    run_fixed_steps();
    run_starts();
    // The count is taken first, so components that go live during the updates are left for the
    // next frame; those that go off meanwhile show up as null.
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = live_[i]; c && c->started_) c->on_update();
    run_sequences();
    run_delayed_calls();
    for (size_t i = 0; i < live_.size(); ++i)
        if (Component* c = live_[i]; c && c->started_) c->on_late_update();
    render();

    // Checked after rendering, so an object is still drawn in the frame in which its time runs
    // out.
    for (auto& [object, due] : timed_destroys_)
        if (object && due <= time_.time) destroy(object.get());
    std::erase_if(timed_destroys_, [&](auto& t) { return !t.first || t.second <= time_.time; });
    flush_destroyed();
    compact_live();
    // Moved out first, so a call that queues another one leaves it for the end of the next frame.
    auto calls = std::move(frame_end_calls_);
    frame_end_calls_.clear();
    for (auto& call : calls) call();
    for (EngineSystem* s : systems_) s->frame_end(real_dt);
    input_->end_frame();
    in_frame_ = false;
    frame_phases().end_frame();
}

bool Engine::set_time_scale(float scale) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. Zero
    // is allowed.
    if (!(scale >= 0.f && scale <= GameTime::max_time_scale)) return false;
    time_.time_scale = scale;
    return true;
}

void Engine::run_fixed_steps() {
    // The small margin lets a step run when rounding leaves game time just short of it.
    for (int steps = 0; time_.fixed_time + GameTime::fixed_delta <= time_.time + 1e-9; ++steps) {
        if (steps == GameTime::max_fixed_steps) {
            // After the most steps one frame may take, the remaining backlog is given up;
            // otherwise it would carry over and load the following frames as well.
            time_.fixed_time = time_.time;
            break;
        }
        time_.fixed_time += GameTime::fixed_delta;
        const size_t count = live_.size();
        // Components go before the systems, so what they set here is in place for the same physics
        // step. One that has not had its on_start is passed over.
        for (size_t i = 0; i < count; ++i)
            if (Component* c = live_[i]; c && c->started_) c->on_fixed_update();
        FramePhases::Scope physics(FramePhase::physics);
        for (EngineSystem* s : systems_) s->fixed_step(GameTime::fixed_delta);
    }
}

void Engine::run_starts() {
    // Components woken during a start begin in the same frame.
    for (size_t i = 0; i < pending_start_.size(); ++i) {
        Component* c = pending_start_[i];
        if (!c || !c->live_ || c->started_) continue;
        // Set before the hook: if on_start switches the component off and on, wake_component does
        // not queue it again.
        c->started_ = true;
        c->on_start();
    }
    pending_start_.clear();
}

void Engine::run_sequences() {
    for (size_t i = 0; i < with_sequences_.size(); ++i)
        if (Component* c = with_sequences_[i].get()) c->resume_sequences();
    std::erase_if(with_sequences_, [](const Ref<Component>& r) {
        Component* c = r.get();
        if (!c) return true;
        if (!c->sequences_.empty()) return false;
        // Cleared together with the removal, or start_sequence would take the component for listed
        // and its next sequence would never be resumed.
        c->listed_for_sequences_ = false;
        return true;
    });
}

void Engine::run_delayed_calls() {
    // Calls queued by the operations below wait for the next frame, even with no delay.
    const size_t count = delayed_.size();
    for (size_t i = 0; i < count; ++i) {
        if (delayed_[i].cancelled || delayed_[i].due > time_.time + 1e-6) continue;
        Component* c = delayed_[i].target.get();
        if (!c) {
            delayed_[i].cancelled = true;
            continue;
        }
        // The name is copied and the entry settled before the call, because the operation may
        // queue more calls and move the vector's storage.
        const std::string operation = delayed_[i].operation;
        // Counted from the old due time, so lateness does not add up. An interval of zero becomes
        // one fixed step, and an entry runs at most once a frame.
        if (delayed_[i].interval >= 0.f) delayed_[i].due += std::max(delayed_[i].interval, GameTime::fixed_delta);
        else delayed_[i].cancelled = true;
        if (!c->call(operation))
            log_line("delayed call: " + c->type().name + " has no operation \"" + operation + "\"");
    }
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.cancelled || !d.target; });
}

void Engine::render() {
    std::vector<Camera*> cameras;
    for (Component* c : components_of(typeid(Camera)))
        if (c->active_and_enabled()) cameras.push_back(static_cast<Camera*>(c));
    // Lower depth is rendered first; cameras of equal depth keep the order of the type index.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras) {
        Ref<Camera> guard(camera);
        GameObject& o = camera->object();
        // These hooks go to the components of the camera's object whether or not they are enabled,
        // and stop once the camera is gone.
        for (size_t i = 0; guard && i < o.components_.size(); ++i) o.components_[i]->on_pre_render();
        if (!guard) continue;
        FramePhases::Scope drawing(FramePhase::drawing_3d);
        for (EngineSystem* s : systems_) s->render_camera(*camera);
        for (size_t i = 0; guard && i < o.components_.size(); ++i) o.components_[i]->on_post_render();
    }
    FramePhases::Scope interface(FramePhase::drawing_interface);
    gui::begin_frame();
    for (size_t i = 0; i < live_.size(); ++i)
        if (Component* c = live_[i]; c && c->started_) c->on_gui();
    for (EngineSystem* s : systems_) s->end_render();
}

void Engine::flush_destroyed() {
    // Hooks may queue further destruction, so rounds repeat until both queues are empty. Each
    // round works on lists moved out of the members, which stay free for new entries.
    while (!destroy_queue_.empty() || !destroy_component_queue_.empty()) {
        auto components = std::move(destroy_component_queue_);
        destroy_component_queue_.clear();
        for (auto& r : components)
            if (Component* c = r.get()) destroy_component_now(*c);
        auto objects = std::move(destroy_queue_);
        destroy_queue_.clear();
        for (auto& r : objects)
            if (GameObject* o = r.get()) destroy_now(*o);
    }
}

void Engine::destroy_component_now(Component& c) {
    c.stop_all_sequences();
    c.cancel_all_invokes();
    if (c.live_) {
        remove_live(c);
        c.on_disable();
    }
    if (c.created_) c.on_destroy();
    unindex_component(c);
    // remove_live clears the start queue only for live components; one switched off by its own
    // on_enable can still be queued and would leave a dangling pointer.
    std::replace(pending_start_.begin(), pending_start_.end(), &c, static_cast<Component*>(nullptr));
    auto& list = c.object_->components_;
    // Frees the component, so nothing may use `c` after this.
    std::erase_if(list, [&](auto& p) { return p.get() == &c; });
}

void Engine::destroy_now(GameObject& object) {
    // Switch the whole tree off first, then tell every component it goes.
    if (object.active_in_hierarchy()) deactivate(object);
    for_each_in_tree(object, [this](GameObject& each) {
        // Marks the whole tree, so a destroy call from an on_destroy hook for a part already
        // visited queues nothing.
        each.destroy_pending_ = true;
        for (auto& c : each.components_) {
            c->stop_all_sequences();
            c->cancel_all_invokes();
            if (c->created_) c->on_destroy();
            // A hook that ran while the tree went off may have switched a part of it on
            // again: whatever left it running, a component that goes leaves the frame's list.
            if (c->live_) remove_live(*c);
            unindex_component(*c);
            std::replace(pending_start_.begin(), pending_start_.end(), c.get(), static_cast<Component*>(nullptr));
        }
        unindex(each);
        each.attached_ = false;
    });
    // Erasing the owning pointer frees the object and all below it, so it comes after every hook
    // and index is done with them.
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
    if (it != siblings.end()) siblings.erase(it);
}

void Engine::unload_scene_objects() {
    // Collected first because destroying changes roots_, and as Refs because a hook may take
    // another root along. They go at once, without waiting for the end of the frame.
    std::vector<Ref<GameObject>> doomed;
    for (auto& root : roots_)
        if (!root->persistent_) doomed.push_back(root.get());
    for (auto& r : doomed)
        if (GameObject* o = r.get()) destroy_now(*o);
    compact_live();
}

}  // namespace velkaro
