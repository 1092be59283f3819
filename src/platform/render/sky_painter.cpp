/*
 * Gives a view its sky by one of two paths, chosen from the material. plan() decides first: a live
 * texture means a panorama after the opaque surfaces, anything else a clear colour, with a dome on
 * top for perspective views. The caller then runs the paint method the plan asks for, at the time
 * it names. Both paint methods change depth, blend and cull state without restoring it, so what
 * draws next must set its own.
 */
#include "platform/render/sky_painter.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "platform/render/shader_sources.hpp"

namespace velkaro::render {
namespace {

// Without a named horizon colour, the sky's own colour goes 60% of the way to white: a channel of
// 0.5 becomes 0.8.
glm::vec4 horizon_of(const Material& sky) {
    return sky.color_or("_HorizonColor", glm::mix(sky.color, glm::vec4(1.f), 0.6f));
}

}  // namespace

MeshData sky_dome_mesh(int slices, int rings) {
    MeshData mesh;
    std::vector<float> heights;
    // Squaring the step undoes the shader's square root: ring 6 of 12 has t = 0.5 and height 0.25,
    // whose root is 0.5, exactly halfway through the gradient. Both counts must be at least 1, as
    // they are divisors.
    for (int k = 0; k <= rings; ++k) {
        const float t = float(k) / float(rings);
        heights.push_back(t * t);
    }
    for (float y : heights) {
        const float around = std::sqrt(std::max(0.f, 1.f - y * y));
        for (int i = 0; i <= slices; ++i) {
            const float a = glm::two_pi<float>() * float(i) / float(slices);
            Vertex v;
            v.position = {around * std::sin(a), y, around * std::cos(a)};
            mesh.vertices.push_back(v);
        }
    }
    // A ring holds slices + 1 corners, the last repeating the first direction, so i + 1 stays
    // within the ring at the seam. With 24 slices, ring 1 starts at index 25.
    const auto at = [&](std::size_t ring, int i) {
        return std::uint32_t(ring * std::size_t(slices + 1) + std::size_t(i));
    };
    for (std::size_t r = 0; r + 1 < heights.size(); ++r)
        for (int i = 0; i < slices; ++i) {
            mesh.indices.insert(mesh.indices.end(), {at(r, i), at(r + 1, i), at(r + 1, i + 1)});
            mesh.indices.insert(mesh.indices.end(), {at(r, i), at(r + 1, i + 1), at(r, i + 1)});
        }
    return mesh;
}

std::unique_ptr<SkyPainter> SkyPainter::create() {
    auto dome = ShaderProgram::build("sky", shader_sources::sky_dome_vertex, shader_sources::sky_dome_fragment);
    auto panorama =
        ShaderProgram::build("sky", shader_sources::sky_panorama_vertex, shader_sources::sky_panorama_fragment);
    if (!dome || !panorama) return nullptr;
    return std::unique_ptr<SkyPainter>(new SkyPainter(std::move(dome), std::move(panorama)));
}

SkyPainter::SkyPainter(std::unique_ptr<ShaderProgram> dome, std::unique_ptr<ShaderProgram> panorama)
    : dome_program_(std::move(dome)), panorama_program_(std::move(panorama)), dome_(sky_dome_mesh()) {
    glGenVertexArrays(1, &empty_vertex_array_);
}

SkyPainter::~SkyPainter() { glDeleteVertexArrays(1, &empty_vertex_array_); }

bool SkyPainter::has_panorama(const Material& sky) {
    // A name that is no longer a texture counts as no panorama, so the sky falls back to its
    // gradient.
    const GLuint texture = GLuint(sky.texture);
    return texture && glIsTexture(texture);
}

SkyPainter::Plan SkyPainter::plan(const Material& sky, const View& view) const {
    Plan plan;
    if (has_panorama(sky)) {
        plan.panorama_last = true;
        return plan;
    }
    // Straight along an orthographic view; below the horizon, the horizon's colour.
    const float up = view.orthographic ? (glm::normalize(view.rotation) * glm::vec3(0.f, 0.f, 1.f)).y : 0.f;
    // A perspective view has up = 0 and clears to the horizon colour. An orthographic one looking
    // up at height 0.25 clears to the halfway mix.
    plan.clear_color =
        glm::vec4(glm::vec3(glm::mix(horizon_of(sky), sky.color, std::sqrt(std::clamp(up, 0.f, 1.f)))), 1.f);
    plan.dome_first = !view.orthographic;
    return plan;
}

void SkyPainter::paint_dome(const Material& sky, const glm::mat4& view_projection) const {
    // With no depth test the dome covers whatever is already there, so it has to come before the
    // surfaces.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    dome_program_->use();
    dome_program_->set("u_view_projection", view_projection);
    dome_program_->set("u_zenith", sky.color);
    dome_program_->set("u_horizon", horizon_of(sky));
    dome_program_->set("u_rotation", glm::radians(sky.float_or("_Rotation", 0.f)));
    dome_program_->set("u_clouds", std::clamp(sky.float_or("_Clouds", 0.f), 0.f, 1.f));
    dome_.draw();
}

void SkyPainter::paint_panorama(const Material& sky, const glm::mat4& view_projection) const {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);  // the far plane: only where nothing was drawn
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    panorama_program_->use();
    panorama_program_->set("u_inverse_view_projection", glm::inverse(view_projection));
    panorama_program_->set("u_tint", sky.color);
    panorama_program_->set("u_texture", 0);
    panorama_program_->set("u_rotation", glm::radians(sky.float_or("_Rotation", 0.f)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, GLuint(sky.texture));
    // The core profile refuses to draw without a vertex array bound, even when no attribute is
    // read.
    glBindVertexArray(empty_vertex_array_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace velkaro::render
