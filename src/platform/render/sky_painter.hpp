// Paints the sky behind everything from a sky material: a gradient of two
// colours, or a panorama texture turned by the material's "_Rotation".
#pragma once
#include <memory>

#include <epoxy/gl.h>

#include "platform/render/shader_program.hpp"
#include "platform/render/view.hpp"

namespace velkaro::render {

class SkyPainter {
public:
    static std::unique_ptr<SkyPainter> create();
    ~SkyPainter();

    void paint(const Material& sky, const glm::mat4& view_projection) const;

private:
    explicit SkyPainter(std::unique_ptr<ShaderProgram> program);
    std::unique_ptr<ShaderProgram> program_;
    GLuint empty_vertex_array_ = 0;  // the triangle comes from gl_VertexID
};

}  // namespace velkaro::render
