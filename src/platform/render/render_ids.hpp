// Handles the renderer hands out for its meshes, textures and static batches.
// A zero handle means "none"; handles of removed things stay invalid.
#pragma once
#include <cstdint>

namespace velkaro::render {

enum class MeshId : std::uint32_t { none = 0 };

// The OpenGL texture name itself, so the interface can show it as an image.
enum class TextureId : std::uint32_t { none = 0 };

enum class StaticBatchId : std::uint32_t { none = 0 };

}  // namespace velkaro::render
