// Draws a mesh of the object with a material. Built-in meshes ("box", "car",
// "road", ...) are made by the renderer; a road follows `points`.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class MeshRenderer final : public Component {
public:
    std::string mesh = "box";
    std::shared_ptr<Material> material;
    std::vector<Vec3> points;  // path of a road ribbon, local to the object
    float width = 10.f;        // road width
    bool is_static = false;    // never moves: drawn in the batched scenery

    // This renderer's own copy of its material, made on first use, so that
    // changing it changes no other object.
    Material& own_material();

    static void describe(Description<MeshRenderer>& d) {
        d.field("mesh", &MeshRenderer::mesh)
            .field("material", &MeshRenderer::material)
            .field("points", &MeshRenderer::points)
            .field("width", &MeshRenderer::width)
            .field("is_static", &MeshRenderer::is_static);
        // For animation events: a passenger's clip turns the standing figure into the walking one.
        d.operation("set_mesh", &MeshRenderer::set_mesh);
    }

    void set_mesh(std::string name) { mesh = std::move(name); }

private:
    bool owns_material_ = false;
};

}  // namespace velkaro
