// An object of a scene: name, tag, layer, active flag, a place in the
// hierarchy, a transform and its components.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/math.hpp"

namespace velkaro {

struct TypeInfo;

class GameObject final : public EngineObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag);
    bool compare_tag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    void set_active(bool active);

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    // Moves this object under `parent` (null: to the scene root), keeping its
    // place in the world unless told otherwise.
    void set_parent(GameObject* parent, bool keep_world = true);
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* child(size_t i) const { return children_[i].get(); }
    // A descendant by a path of names ("Panel/Button"), inactive ones included.
    GameObject* find_child(std::string_view path) const;
    GameObject* root();
    bool is_descendant_of(const GameObject* ancestor) const;
    // Names from the scene root joined by '/'.
    std::string path() const;

    // Transform, local to the parent.
    const Vec3& local_position() const { return local_position_; }
    void set_local_position(const Vec3& p) {
        local_position_ = p;
        ++transform_version_;
    }
    const Quat& local_rotation() const { return local_rotation_; }
    void set_local_rotation(const Quat& q) {
        local_rotation_ = q;
        ++transform_version_;
    }
    const Vec3& local_scale() const { return local_scale_; }
    void set_local_scale(const Vec3& s) {
        local_scale_ = s;
        ++transform_version_;
    }
    // Transform in the world.
    Vec3 position() const;
    void set_position(const Vec3& p);
    Quat rotation() const;
    void set_rotation(const Quat& q);
    Vec3 euler_angles() const;  // world rotation in degrees, each in [0, 360)
    void set_euler_angles(const Vec3& degrees);
    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;
    Mat4 world_matrix() const;
    Vec3 transform_point(const Vec3& local) const;
    Vec3 inverse_transform_point(const Vec3& world) const;
    void translate(const Vec3& world_offset) { set_position(position() + world_offset); }
    // Changes whenever this object's place in the world may have changed (its
    // own transform, a parent's, or its parent), so unmoved objects cost nothing.
    std::uint64_t transform_stamp() const;

    // Components.
    template <class T>
    T* add_component() {
        return static_cast<T*>(add_component(std::make_unique<T>(), typeid(T)));
    }
    Component* add_component(const TypeInfo& type);
    Component* add_component(std::unique_ptr<Component> component, std::type_index cpp_type);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* get_component() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy()) return nullptr;
        if (auto* t = get_component<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->get_component_in_children<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const {
        std::vector<T*> out;
        collect_in_children<T>(out, include_inactive);
        return out;
    }
    template <class T>
    T* get_component_in_parent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->get_component<T>()) return t;
        return nullptr;
    }

    // Whether the object is part of the running world (not a loader's draft
    // and not destroyed).
    bool attached() const { return attached_; }
    bool destroy_pending() const { return destroy_pending_; }
    bool survives_scene_load() const;
    // Puts `child` under this object while both are still a loader's draft.
    void adopt_detached(std::unique_ptr<GameObject> child);

private:
    friend class Engine;
    friend class Component;

    template <class T>
    void collect_in_children(std::vector<T*>& out, bool include_inactive) const {
        if (!include_inactive && !active_in_hierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children_) child->collect_in_children<T>(out, include_inactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool attached_ = false;
    bool destroy_pending_ = false;
    bool persistent_ = false;  // a root that survives scene loads
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 local_position_{0};
    Quat local_rotation_{1, 0, 0, 0};
    Vec3 local_scale_{1};
    std::uint64_t transform_version_ = 0;
};

}  // namespace velkaro
