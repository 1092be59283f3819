// Small scenery helpers and records placed in scenes.
#pragma once
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

// At the start, leaves its parent for the scene root, staying where it is in
// the world.
class disbale_parent final : public Component {
public:
    void on_start() override;
    static void describe(Description<disbale_parent>&) {}
};

// A marker for the scene's authors: a sphere of `size` in `color` where it
// stands, drawn only by a scene editor; the game draws nothing.
class draw_gizmos final : public Component {
public:
    Color color{1.f, 1.f, 1.f, 1.f};
    float size = 1.f;
    static void describe(Description<draw_gizmos>& d) {
        d.field("color", &draw_gizmos::color).field("size", &draw_gizmos::size);
    }
};

// At the start, writes its turn about the vertical (local, degrees) to the log.
class my_y_rotate final : public Component {
public:
    void on_start() override;
    static void describe(Description<my_y_rotate>&) {}
};

// A list of places kept for other objects to read.
class class_of_trans final : public Component {
public:
    std::vector<Ref<GameObject>> trasn;
    static void describe(Description<class_of_trans>& d) { d.field("trasn", &class_of_trans::trasn); }
};

// The record of a mission point: where it is and what it says.
class points final : public Component {
public:
    Ref<GameObject> point_obj;
    std::string mission, mission_name, mission_desc, mission_hint;
    static void describe(Description<points>& d) {
        d.field("point_obj", &points::point_obj)
            .field("mission", &points::mission)
            .field("mission_name", &points::mission_name)
            .field("mission_desc", &points::mission_desc)
            .field("mission_hint", &points::mission_hint);
    }
};

// Kept so scenes that name it still load; it does nothing.
class change_textures final : public Component {
public:
    static void describe(Description<change_textures>&) {}
};

}  // namespace velkaro
