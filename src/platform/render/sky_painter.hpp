// Paints the sky of a view from a sky material: a gradient of two colours
// (the colour above, "_HorizonColor" at and below the horizon), or a panorama
// texture turned by the material's "_Rotation".
//
// The gradient is cheap to get right: the view is cleared to the horizon
// colour, and only the upper half of a dome of directions is drawn, before
// the opaque surfaces and without a depth test, so the sky costs the pixels
// above the horizon and nothing below it. An orthographic camera sees one
// colour, so clearing is all of it. A panorama is painted after the opaque
// surfaces onto the pixels they left bare.
#pragma once
#include <memory>

#include <epoxy/gl.h>

#include "platform/render/gpu_mesh.hpp"
#include "platform/render/shader_program.hpp"
#include "platform/render/view.hpp"

namespace velkaro::render {

class SkyPainter {
public:
    static std::unique_ptr<SkyPainter> create();
    ~SkyPainter();

    struct Plan {
        glm::vec4 clear_color{0.f};
        bool dome_first = false;     // paint_dome() before the opaque surfaces
        bool panorama_last = false;  // paint_panorama() after them
    };
    Plan plan(const Material& sky, const View& view) const;

    void paint_dome(const Material& sky, const glm::mat4& view_projection) const;
    void paint_panorama(const Material& sky, const glm::mat4& view_projection) const;

private:
    static bool has_panorama(const Material& sky);
    SkyPainter(std::unique_ptr<ShaderProgram> dome, std::unique_ptr<ShaderProgram> panorama);
    std::unique_ptr<ShaderProgram> dome_program_;
    std::unique_ptr<ShaderProgram> panorama_program_;
    GpuMesh dome_;
    GLuint empty_vertex_array_ = 0;  // the panorama's triangle comes from gl_VertexID
};

// Unit directions over the upper half of the sphere, with rings spaced so that
// the gradient (which follows the square root of the height) changes evenly
// between them.
MeshData sky_dome_mesh(int slices = 24, int rings = 12);

}  // namespace velkaro::render
