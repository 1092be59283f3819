// What a mesh renderer of the engine draws: its built-in shape by name
// ("box", "sphere", "cylinder", "plane", "quad", "flag", "wheel"), a car body
// on four wheels, a figure with its limbs (swinging for "figure_walking"), a
// racing driver in a suit and helmet ("driver", "driver_walking"),
// a road ribbon along the renderer's points, or a building or a "block" (a box
// whose texture is tiled in metres) the size of its object. Roads and buildings are made once and kept while in use.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/handle.hpp"
#include "platform/math.hpp"
#include "platform/render/car_shapes.hpp"
#include "platform/render/renderer.hpp"

namespace velkaro {
class MeshRenderer;
}

namespace velkaro::render {

class MeshRendererShapes {
public:
    explicit MeshRendererShapes(Renderer& renderer);

    // Adds the draw items of `mesh_renderer` placed at `world` (its object's
    // matrix); `time_seconds` swings walking figures. An unknown shape adds
    // nothing and is logged once.
    void add_items(const MeshRenderer& mesh_renderer, const Material* material, const glm::mat4& world,
                   float time_seconds, std::vector<DrawItem>& out);

    // Lets go of the roads that were not drawn since the last call.
    void drop_unused_roads();

private:
    struct Road {
        std::vector<Vec3> points;
        float width = 0.f;
        MeshId mesh = MeshId::none;
        bool used = false;
    };
    struct HandleHash {
        std::size_t operator()(const Handle& h) const {
            return std::hash<std::uint64_t>()((std::uint64_t(h.slot) << 32) | h.generation);
        }
    };
    MeshId road_for(const MeshRenderer& mesh_renderer);
    enum class SizedShape { building, block };
    MeshId sized_shape_for(SizedShape shape, glm::vec3 size);
    MeshId car_body_for(CarBody body);

    Renderer& renderer_;
    MeshId quad_;
    Material rubber_;
    Material helmet_;
    std::unordered_map<Handle, Road, HandleHash> roads_;
    std::map<std::tuple<SizedShape, int, int, int>, MeshId> sized_shapes_;  // by size in centimetres
    std::map<CarBody, MeshId> car_bodies_;
    std::set<std::string> unknown_;
};

}  // namespace velkaro::render
