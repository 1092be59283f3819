/*
 * Keeps the tree of objects and their transforms, and tells the engine when a change matters to
 * the running world. A parent owns its children, the engine's roots_ own the objects at the top,
 * and parent_ is a plain pointer back. Only local transforms are stored, so world values are
 * worked out through the chain of parents on each call. Indexing, waking and deactivating wait
 * until an object is attached.
 */
#include "platform/game_object.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children go first, then components, so nothing outlives what it sits on.
    children_.clear();
    components_.clear();
}

void GameObject::set_tag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    // The engine gets the old tag separately because tag_ already holds the new one.
    if (attached_) Engine::current().index_tag(*this, old);
}

bool GameObject::active_in_hierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::set_active(bool active) {
    if (active == active_) return;
    // Activity is compared before and after because an inactive ancestor can hide the change: both
    // are then false and the engine is not called.
    const bool was = active_in_hierarchy();
    active_ = active;
    if (!attached_) return;
    const bool now = active_in_hierarchy();
    if (was && !now) Engine::current().deactivate(*this);
    if (!was && now) Engine::current().wake(*this);
}

void GameObject::set_parent(GameObject* parent, bool keep_world) {
    if (parent == parent_) return;
    // An object counts as its own descendant here, so this also refuses making it its own parent.
    // Either case would close a loop that the walks up parent_ never leave.
    if (parent && parent->is_descendant_of(this)) {
        log_line("cannot put " + path() + " under its own child " + parent->path());
        return;
    }
    // The world pose depends on parent_, so it must be read before the move.
    const Vec3 world_pos = position();
    const Quat world_rot = rotation();
    const bool was_active = active_in_hierarchy();

    auto& siblings = parent_ ? parent_->children_ : Engine::current().roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self;
    if (it != siblings.end()) {
        // Ownership is taken out before the erase, which would otherwise destroy this object.
        self = std::move(*it);
        siblings.erase(it);
    }
    parent_ = parent;
    ++transform_version_;
    if (self) {
        if (parent) parent->children_.push_back(std::move(self));
        else Engine::current().roots_.push_back(std::move(self));
    }
    if (parent) persistent_ = false;
    // Only position and rotation are restored. The local scale stays, so a parent with another
    // scale changes the size in the world.
    if (keep_world) {
        set_position(world_pos);
        set_rotation(world_rot);
    }
    if (!attached_) return;
    const bool now_active = active_in_hierarchy();
    if (was_active && !now_active) Engine::current().deactivate(*this);
    if (!was_active && now_active) Engine::current().wake(*this);
}

// Takes one name per step, and an empty path gives this object. The first child of a matching name
// is followed without going back: if two are called "Panel" and only the second has "Button",
// "Panel/Button" gives null.
GameObject* GameObject::find_child(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : at->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

bool GameObject::is_descendant_of(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

bool GameObject::survives_scene_load() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->persistent_) return true;
    return false;
}

void GameObject::adopt_detached(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

std::uint64_t GameObject::transform_stamp() const {
    std::uint64_t stamp = 0;
    // Multiplying by 31 makes a version count differently at each level, and the parent's address
    // ties the stamp to the chain itself. Compare stamps only for equality, as they have no order.
    for (const GameObject* o = this; o; o = o->parent_)
        stamp = stamp * 31 + o->transform_version_ + std::uint64_t(reinterpret_cast<std::uintptr_t>(o->parent_));
    return stamp;
}

Vec3 GameObject::position() const { return parent_ ? parent_->transform_point(local_position_) : local_position_; }

void GameObject::set_position(const Vec3& p) { set_local_position(parent_ ? parent_->inverse_transform_point(p) : p); }

Quat GameObject::rotation() const { return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_; }

void GameObject::set_rotation(const Quat& q) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    set_local_rotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vec3 GameObject::euler_angles() const { return euler_degrees(rotation()); }

void GameObject::set_euler_angles(const Vec3& degrees) { set_rotation(quat_from_euler_degrees(degrees)); }

Vec3 GameObject::forward() const { return rotation() * Vec3(0, 0, 1); }
Vec3 GameObject::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 GameObject::up() const { return rotation() * Vec3(0, 1, 0); }

Mat4 GameObject::world_matrix() const {
    Mat4 local = glm::translate(Mat4(1.f), local_position_) * glm::mat4_cast(local_rotation_) *
                 glm::scale(Mat4(1.f), local_scale_);
    return parent_ ? parent_->world_matrix() * local : local;
}

Vec3 GameObject::transform_point(const Vec3& local) const {
    // Scale, then rotation, then translation, the same order as world_matrix().
    const Vec3 p = local_position_ + local_rotation_ * (local_scale_ * local);
    return parent_ ? parent_->transform_point(p) : p;
}

Vec3 GameObject::inverse_transform_point(const Vec3& world) const {
    // Undoes transform_point() from the topmost ancestor down, so each level gets a point already
    // in its parent's space. With position (10, 0, 0), no rotation and scale 2, world (14, 0, 0)
    // becomes (4, 0, 0), then (2, 0, 0). Each scale axis must be nonzero.
    const Vec3 in_parent = parent_ ? parent_->inverse_transform_point(world) : world;
    const Vec3 unrotated = glm::inverse(local_rotation_) * (in_parent - local_position_);
    return unrotated / local_scale_;
}

Component* GameObject::add_component(const TypeInfo& type) { return add_component(type.create(), type.cpp_type); }

Component* GameObject::add_component(std::unique_ptr<Component> component, std::type_index cpp_type) {
    Component* c = component.get();
    c->object_ = this;
    // A type already set on the component is kept, and only a missing one is looked up.
    if (!c->type_) c->type_ = TypeRegistry::instance().find(cpp_type);
    components_.push_back(std::move(component));
    // The component has its object, its owner and its index entry before it wakes, so waking code
    // can rely on them. On a detached object neither step runs here.
    if (attached_) {
        Engine::current().index_component(*c);
        if (active_in_hierarchy()) Engine::current().wake_component(*c);
    }
    return c;
}

GameObject* object_of(Component* c) { return c ? &c->object() : nullptr; }

const std::vector<std::unique_ptr<Component>>& components_of_object(GameObject* o) { return o->components(); }

}  // namespace velkaro
