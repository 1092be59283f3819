// Paints the sky behind everything from a sky material: a gradient of two
// colours (the colour above, "_HorizonColor" at and below the horizon), or a
// panorama texture turned by the material's "_Rotation". It paints only where
// the depth buffer is still clear, so it comes after the opaque surfaces.
#pragma once
#include <memory>
#include <optional>

#include <epoxy/gl.h>

#include "platform/render/gpu_mesh.hpp"
#include "platform/render/shader_program.hpp"
#include "platform/render/view.hpp"

namespace velkaro::render {

class SkyPainter {
public:
    static std::unique_ptr<SkyPainter> create();
    ~SkyPainter();

    // The one colour the sky shows in this view when it shows only one (a
    // gradient seen by an orthographic camera, whose rays all run the same
    // way): clearing with it is the whole painting.
    std::optional<glm::vec4> flat_color(const Material& sky, const View& view) const;
    // The sky of a view that has no flat colour.
    void paint(const Material& sky, const glm::mat4& view_projection) const;

private:
    static bool has_panorama(const Material& sky);
    SkyPainter(std::unique_ptr<ShaderProgram> dome, std::unique_ptr<ShaderProgram> panorama);
    std::unique_ptr<ShaderProgram> dome_program_;
    std::unique_ptr<ShaderProgram> panorama_program_;
    GpuMesh dome_;
    GLuint empty_vertex_array_ = 0;  // the panorama's triangle comes from gl_VertexID
};

// Unit directions over the whole sphere, with rings spaced so that the
// gradient (which follows the square root of the height) changes evenly
// between them.
MeshData sky_dome_mesh(int slices = 24, int rings_above_horizon = 12);

}  // namespace velkaro::render
