#include "platform/render/static_batching.hpp"

#include <cmath>
#include <map>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace velkaro::render {
namespace {

using ChunkKey = std::tuple<const Material*, std::uint32_t, int, int>;

// A plain surface is only its colour: an untextured, opaque, one-sided
// material with no named properties. Plain surfaces of one cell share one
// chunk, each carrying its colour in its corners.
bool is_plain(const Material* m) {
    // Named properties rule a material out because the shared white material would lose them; the
    // colour alone survives, in the corners.
    return m && m->texture == TextureId::none && !m->blends() && !m->double_sided && m->floats.empty() &&
           m->colors.empty();
}

void append_in_world(MeshData& into, const MeshData& part, const glm::mat4& model, glm::vec4 tint) {
    // The inverse transpose keeps normals perpendicular to their faces under uneven scale. It
    // needs a model matrix that can be inverted, so no axis may be scaled to zero.
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.f;
    const std::uint32_t base = std::uint32_t(into.vertices.size());
    for (Vertex v : part.vertices) {
        v.position = glm::vec3(model * glm::vec4(v.position, 1.f));
        v.normal = glm::normalize(normal_matrix * v.normal);
        v.color *= tint;
        into.vertices.push_back(v);
    }
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        const std::uint32_t a = base + part.indices[i];
        const std::uint32_t b = base + part.indices[i + 1];
        const std::uint32_t c = base + part.indices[i + 2];
        // A mirroring transform turns faces inside out; turning them back keeps them front.
        if (mirrored) into.indices.insert(into.indices.end(), {a, c, b});
        else into.indices.insert(into.indices.end(), {a, b, c});
    }
}

}  // namespace

const Material& plain_batch_material() {
    // One instance for the whole program: its address is the key that brings plain surfaces of
    // different colours together.
    static const Material white;
    return white;
}

std::vector<MergedChunk> merge_static_items(std::span<const DrawItem> items,
                                            const std::function<const MeshData*(MeshId)>& mesh_of, float cell_size,
                                            const std::function<const MeshData*(MeshId)>& far_mesh_of) {
    // Written as a negation so that NaN also takes the default.
    if (!(cell_size > 0.f)) cell_size = 100.f;
    std::map<ChunkKey, MergedChunk> chunks;
    std::map<ChunkKey, bool> has_stand_in;
    for (const DrawItem& item : items) {
        const MeshData* mesh = mesh_of(item.mesh);
        if (!mesh || mesh->empty()) continue;
        const glm::vec3 where(item.model[3]);
        const bool plain = is_plain(item.material);
        const Material* material = plain ? &plain_batch_material() : item.material;
        const glm::vec4 tint = plain ? item.material->color : glm::vec4(1.f);
        // Floor, not a plain cast, keeps cells even around zero: with cells of 100, x = -5 falls
        // in cell -1 and x = 5 in cell 0. The item's origin picks the cell, so its geometry may
        // reach past the border.
        const ChunkKey key{material, item.layer, int(std::floor(where.x / cell_size)),
                           int(std::floor(where.z / cell_size))};
        MergedChunk& chunk = chunks[key];
        chunk.material = material;
        chunk.layer = item.layer;
        append_in_world(chunk.mesh, *mesh, item.model, tint);
        const MeshData* far = far_mesh_of ? far_mesh_of(item.mesh) : nullptr;
        if (far && !far->empty()) has_stand_in[key] = true;
        append_in_world(chunk.far_mesh, far && !far->empty() ? *far : *mesh, item.model, tint);
    }
    std::vector<MergedChunk> out;
    out.reserve(chunks.size());
    for (auto& [key, chunk] : chunks) {
        chunk.bounds = bounding_sphere(chunk.mesh);
        if (!has_stand_in[key]) chunk.far_mesh = {};
        out.push_back(std::move(chunk));
    }
    return out;
}

}  // namespace velkaro::render
