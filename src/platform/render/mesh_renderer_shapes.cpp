/*
 * Turns a mesh renderer's shape name into draw items: the name is tried against one family of
 * shapes after another, and the first match adds its items and ends the search. Meshes come from
 * the renderer's built-in set or from the maps kept here, which build a mesh when it is first
 * needed. Roads are marked as they are drawn and drop_unused_roads clears the marks, so it has to
 * run after the add_items calls of a round, not between them. Sized shapes and car bodies have no
 * such sweep and stay in their maps.
 */
#include "platform/render/mesh_renderer_shapes.hpp"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/mesh_renderer.hpp"
#include "platform/render/car_shapes.hpp"
#include "platform/render/figure_shapes.hpp"
#include "platform/render/mesh_builder.hpp"
#include "platform/render/scenery_shapes.hpp"

namespace velkaro::render {
namespace {

constexpr float strides_per_second = 1.6f;
constexpr float walking_swing_degrees = 30.f;

// One unit square upright in x and y, its face towards a camera looking along +z.
MeshData quad_mesh() {
    MeshBuilder b;
    b.add_quad({{-0.5f, -0.5f, 0.f}, {0.5f, -0.5f, 0.f}, {0.5f, 0.5f, 0.f}, {-0.5f, 0.5f, 0.f}}, {0.f, 0.f, -1.f},
               {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}});
    return b.take();
}

const std::pair<const char*, BuiltinMesh> plain_shapes[] = {
    {"box", BuiltinMesh::box},     {"sphere", BuiltinMesh::sphere}, {"cylinder", BuiltinMesh::cylinder},
    {"plane", BuiltinMesh::plane}, {"flag", BuiltinMesh::flag},     {"wheel", BuiltinMesh::wheel},
};

}  // namespace

MeshRendererShapes::MeshRendererShapes(Renderer& renderer)
    : renderer_(renderer), quad_(renderer.add_mesh(quad_mesh())) {
    rubber_.color = {0.08f, 0.08f, 0.08f, 1.f};
    helmet_.color = {0.95f, 0.95f, 0.97f, 1.f};
}

void MeshRendererShapes::add_items(const MeshRenderer& mr, const Material* material, const glm::mat4& world,
                                   float time_seconds, std::vector<DrawItem>& out) {
    const std::uint32_t layer = std::uint32_t(mr.object().layer());
    // Skipping MeshId::none here lets road_for answer with no mesh for a road that has no
    // triangles.
    const auto add = [&](MeshId mesh, const Material* surface, const glm::mat4& model) {
        if (mesh != MeshId::none) out.push_back(DrawItem(mesh, surface, model, {}, layer));
    };
    for (const auto& [name, shape] : plain_shapes)
        if (mr.mesh == name) return add(renderer_.builtin_mesh(shape), material, world);
    if (mr.mesh == "quad") return add(quad_, material, world);
    if (mr.mesh == "road") return add(road_for(mr), material, world);
    if (const std::optional<CarBody> body = car_body_named(mr.mesh)) {
        add(car_body_for(*body), material, world);
        const float wheel_size = car_wheel_scale(*body);
        // The matrix is world, then the offset, then the scale, so the wheel size changes the
        // wheel alone and not how far it sits from the body's origin.
        for (const glm::vec3& at : car_wheel_positions(*body))
            add(renderer_.builtin_mesh(BuiltinMesh::wheel), &rubber_,
                glm::scale(glm::translate(world, at), glm::vec3(wheel_size)));
        return;
    }
    if (mr.mesh == "figure" || mr.mesh == "figure_walking" || mr.mesh == "driver" || mr.mesh == "driver_walking") {
        const bool walking = mr.mesh == "figure_walking" || mr.mesh == "driver_walking";
        const bool driver = mr.mesh.starts_with("driver");
        // One stride is a full turn of the phase: after half a second that is 0.5 * 1.6 = 0.8 of a
        // turn, about 5.03 radians. A standing figure passes zero for both phase and swing.
        const float phase = walking ? time_seconds * strides_per_second * 6.2831853f : 0.f;
        add(renderer_.builtin_mesh(driver ? BuiltinMesh::driver_body : BuiltinMesh::figure_body), material, world);
        if (driver) add(renderer_.builtin_mesh(BuiltinMesh::driver_helmet), &helmet_, world);
        const MeshId limb_mesh = renderer_.builtin_mesh(driver ? BuiltinMesh::driver_limb : BuiltinMesh::figure_limb);
        for (const glm::mat4& limb : figure_limb_transforms(phase, walking ? walking_swing_degrees : 0.f))
            add(limb_mesh, material, world * limb);
        return;
    }
    if (mr.mesh == "building" || mr.mesh == "block") {
        // Sized by the object, so windows and stripes keep their size however big it is.
        const glm::vec3 size(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                             glm::length(glm::vec3(world[2])));
        // The division by size below needs every axis to be above zero; a flattened object draws
        // nothing.
        if (size.x <= 0.f || size.y <= 0.f || size.z <= 0.f) return;
        // The mesh is built at its full size, so the object's scale is divided out of the matrix
        // or it would count twice. An object scaled to 10 x 20 x 5 gets a mesh of that size and a
        // matrix whose axes have length one.
        return add(sized_shape_for(mr.mesh == "block" ? SizedShape::block : SizedShape::building, size), material,
                   glm::scale(world, 1.f / size));
    }
    // The insert succeeds only the first time a name is met, so the log shows just the first
    // object that used it.
    if (unknown_.insert(mr.mesh).second)
        log_line("renderer: no built-in mesh \"" + mr.mesh + "\" (object " + mr.object().path() + ")");
}

// Keeps one mesh per renderer handle and rebuilds it only when the points or the width differ from
// those it was made from. The used mark is set before the early return, since an unchanged road
// must survive drop_unused_roads too.
MeshId MeshRendererShapes::road_for(const MeshRenderer& mr) {
    Road& road = roads_[mr.handle()];
    road.used = true;
    if (road.mesh != MeshId::none && road.points == mr.points && road.width == mr.width) return road.mesh;
    if (road.mesh != MeshId::none) renderer_.remove_mesh(road.mesh);
    road.points = mr.points;
    road.width = mr.width;
    // A path that comes back to its first point is a loop.
    const bool closed = mr.points.size() > 2 && glm::distance(mr.points.front(), mr.points.back()) < 1e-3f;
    const MeshData data = road_mesh(mr.points, mr.width, closed);
    // An empty result is stored as MeshId::none, so nothing is left to remove later and the next
    // call tries again.
    road.mesh = data.empty() ? MeshId::none : renderer_.add_mesh(data);
    return road.mesh;
}

// Objects whose sizes round to the same centimetres share one mesh, built from the first size
// seen: 2.50 and 2.504 both give 250, while 2.51 gives 251 and a mesh of its own.
MeshId MeshRendererShapes::sized_shape_for(SizedShape shape, glm::vec3 size) {
    const auto key = std::make_tuple(shape, int(std::lround(size.x * 100.f)), int(std::lround(size.y * 100.f)),
                                     int(std::lround(size.z * 100.f)));
    auto it = sized_shapes_.find(key);
    if (it == sized_shapes_.end())
        it = sized_shapes_
                 .emplace(key, renderer_.add_mesh(shape == SizedShape::block ? block_mesh(size) : building_mesh(size)))
                 .first;
    return it->second;
}

MeshId MeshRendererShapes::car_body_for(CarBody body) {
    if (body == CarBody::hatch) return renderer_.builtin_mesh(BuiltinMesh::car_body);
    auto it = car_bodies_.find(body);
    if (it == car_bodies_.end()) it = car_bodies_.emplace(body, renderer_.add_mesh(car_body_mesh(body))).first;
    return it->second;
}

// A road marked since the last call loses its mark and stays; one still unmarked is removed from
// the renderer and then from the map. Going on from the iterator that erase returns keeps the loop
// valid.
void MeshRendererShapes::drop_unused_roads() {
    for (auto it = roads_.begin(); it != roads_.end();) {
        Road& road = it->second;
        if (road.used) {
            road.used = false;
            ++it;
            continue;
        }
        if (road.mesh != MeshId::none) renderer_.remove_mesh(road.mesh);
        it = roads_.erase(it);
    }
}

}  // namespace velkaro::render
