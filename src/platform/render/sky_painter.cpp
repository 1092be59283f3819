#include "platform/render/sky_painter.hpp"

#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "platform/render/shader_sources.hpp"

namespace velkaro::render {

std::unique_ptr<SkyPainter> SkyPainter::create() {
    auto program = ShaderProgram::build("sky", shader_sources::sky_vertex, shader_sources::sky_fragment);
    if (!program) return nullptr;
    return std::unique_ptr<SkyPainter>(new SkyPainter(std::move(program)));
}

SkyPainter::SkyPainter(std::unique_ptr<ShaderProgram> program) : program_(std::move(program)) {
    glGenVertexArrays(1, &empty_vertex_array_);
}

SkyPainter::~SkyPainter() { glDeleteVertexArrays(1, &empty_vertex_array_); }

void SkyPainter::paint(const Material& sky, const glm::mat4& view_projection) const {
    const GLuint texture = GLuint(sky.texture);
    const bool textured = texture && glIsTexture(texture);
    program_->use();
    program_->set("u_inverse_view_projection", glm::inverse(view_projection));
    program_->set("u_zenith", sky.color);
    program_->set("u_horizon", sky.color_or("_HorizonColor", glm::mix(sky.color, glm::vec4(1.f), 0.6f)));
    program_->set("u_has_texture", textured ? 1 : 0);
    program_->set("u_texture", 0);
    program_->set("u_rotation", glm::radians(sky.float_or("_Rotation", 0.f)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textured ? texture : 0);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(empty_vertex_array_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace velkaro::render
