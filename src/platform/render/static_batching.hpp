// Static scenery merged ahead of time: items that never move are baked into
// world space and joined per material, layer and ground cell, so a city of
// hundreds of blocks costs a few draw calls while far cells still drop out
// of the frustum. Plain surfaces (only a colour: no texture, opaque, one
// sided, no named properties) of a cell are joined whatever their colour,
// each colour baked into its corners: a colour such a material takes later
// shows when the batch is merged again.
#pragma once
#include <functional>
#include <span>
#include <vector>

#include "platform/render/view.hpp"

namespace velkaro::render {

struct MergedChunk {
    const Material* material = nullptr;
    std::uint32_t layer = 0;
    MeshData mesh;  // in world space
    Sphere bounds;
    // The same items with their coarser stand-ins, for seeing from afar;
    // empty when none of them has one.
    MeshData far_mesh;
};

// The white material plain surfaces are drawn with once merged.
const Material& plain_batch_material();

// `mesh_of` gives the geometry of a mesh id, or null for an unknown one
// (such items are left out). Cells are `cell_size` squares on the ground.
// `far_mesh_of`, when given, names a coarser stand-in of a mesh id, or null.
std::vector<MergedChunk> merge_static_items(std::span<const DrawItem> items,
                                            const std::function<const MeshData*(MeshId)>& mesh_of, float cell_size,
                                            const std::function<const MeshData*(MeshId)>& far_mesh_of = {});

}  // namespace velkaro::render
