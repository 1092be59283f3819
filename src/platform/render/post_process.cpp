#include "platform/render/post_process.hpp"

#include <algorithm>
#include <string>

#include "platform/log.hpp"

namespace velkaro::render {
namespace {

const char* const full_screen_vertex = R"(#version 330 core
out vec2 v_uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Nine texels of a Gaussian in five fetches: linear filtering weighs each pair.
const char* const blur_fragment = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_step;
out vec4 o_color;
void main() {
    vec3 c = texture(u_source, v_uv).rgb * 0.2270270270;
    c += texture(u_source, v_uv + u_step * 1.3846153846).rgb * 0.3162162162;
    c += texture(u_source, v_uv - u_step * 1.3846153846).rgb * 0.3162162162;
    c += texture(u_source, v_uv + u_step * 3.2307692308).rgb * 0.0702702703;
    c += texture(u_source, v_uv - u_step * 3.2307692308).rgb * 0.0702702703;
    o_color = vec4(c, 1.0);
}
)";

// How far out of focus a pixel is, as the weight of its blurred copy.
const char* const focus_weight = R"(
uniform sampler2D u_depth;
uniform vec2 u_clip;    // near, far
uniform bool u_orthographic;
uniform vec4 u_focus;   // distance, sharp size, aperture, strongest blur
float focus_weight(vec2 uv) {
    float d = texture(u_depth, uv).r;
    float n = u_clip.x, f = u_clip.y;
    float distance = u_orthographic ? n + d * (f - n) : 2.0 * n * f / (f + n - (d * 2.0 - 1.0) * (f - n));
    float out_of_focus = max(abs(distance - u_focus.x) - u_focus.y * 0.5, 0.0);
    return clamp(out_of_focus * u_focus.z, 0.0, u_focus.w);
}
)";

// The blurred copy with alpha = the focus weight.
const std::string composite_fragment = std::string(R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_blurred;
out vec4 o_color;
)") + focus_weight + R"(
void main() {
    o_color = vec4(texture(u_blurred, v_uv).rgb, focus_weight(v_uv));
}
)";

// The sharp and blurred pictures mixed by the same weight into the window in
// one pass: what blending the blurred copy over the sharp one and then
// copying the picture across would give, without the second full-screen pass.
const std::string present_blurred_fragment = std::string(R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_sharp;
uniform sampler2D u_blurred;
out vec4 o_color;
)") + focus_weight + R"(
void main() {
    o_color = vec4(mix(texture(u_sharp, v_uv).rgb, texture(u_blurred, v_uv).rgb, focus_weight(v_uv)), 1.0);
}
)";

// The blur is worked out at a quarter of the width and height; its texel
// steps are wider than one texel so it reaches about a fiftieth of the
// picture's width each way.
constexpr int reduction = 4;
constexpr float spread = 1.5f;

}  // namespace

std::unique_ptr<PostProcess> PostProcess::create() {
    auto blur = ShaderProgram::build("blur", full_screen_vertex, blur_fragment);
    auto composite = ShaderProgram::build("depth of field", full_screen_vertex, composite_fragment);
    auto present_blurred = ShaderProgram::build("depth of field", full_screen_vertex, present_blurred_fragment);
    if (!blur || !composite || !present_blurred) return nullptr;
    return std::unique_ptr<PostProcess>(
        new PostProcess(std::move(blur), std::move(composite), std::move(present_blurred)));
}

PostProcess::PostProcess(std::unique_ptr<ShaderProgram> blur, std::unique_ptr<ShaderProgram> composite,
                         std::unique_ptr<ShaderProgram> present_blurred)
    : blur_(std::move(blur)), composite_(std::move(composite)), present_blurred_(std::move(present_blurred)) {
    glGenVertexArrays(1, &empty_vao_);
}

PostProcess::~PostProcess() { glDeleteVertexArrays(1, &empty_vao_); }

RenderTarget* PostProcess::half_size(int which, glm::ivec2 size) {
    std::unique_ptr<RenderTarget>& slot = half_[which];
    if (!slot || slot->width() != size.x || slot->height() != size.y) slot = RenderTarget::create(size.x, size.y);
    return slot.get();
}

void PostProcess::blur_pass(GLuint source, glm::vec2 source_texel, glm::vec2 direction, RenderTarget& into) {
    glBindFramebuffer(GL_FRAMEBUFFER, into.color_framebuffer());
    glViewport(0, 0, into.width(), into.height());
    glBindTexture(GL_TEXTURE_2D, source);
    blur_->use();
    blur_->set("u_source", 0);
    blur_->set("u_step", source_texel * direction * spread);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

RenderTarget* PostProcess::blurred_copy(const RenderTarget& target) {
    const glm::ivec2 half{std::max(1, target.width() / reduction), std::max(1, target.height() / reduction)};
    RenderTarget* across = half_size(0, half);
    RenderTarget* down = half_size(1, half);
    if (!across || !down) return nullptr;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBindVertexArray(empty_vao_);
    glActiveTexture(GL_TEXTURE0);
    const glm::vec2 full_texel{1.f / float(target.width()), 1.f / float(target.height())};
    const glm::vec2 half_texel{1.f / float(half.x), 1.f / float(half.y)};
    // Across from the whole picture, in steps as wide as the smaller picture's texels.
    blur_pass(GLuint(target.texture()), full_texel * float(reduction / 2), {1.f, 0.f}, *across);
    blur_pass(GLuint(across->texture()), half_texel, {0.f, 1.f}, *down);
    return down;
}

void PostProcess::set_focus(ShaderProgram& program, const DepthOfFieldSettings& s) {
    program.set("u_clip", glm::vec2(s.near_plane, s.far_plane));
    program.set("u_orthographic", s.orthographic ? 1 : 0);
    program.set("u_focus", glm::vec4(s.focal_distance, std::max(0.f, s.focal_size), std::max(0.f, s.aperture),
                                     std::clamp(s.max_blur, 0.f, 1.f)));
}

void PostProcess::finish_pass() {
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void PostProcess::depth_of_field(RenderTarget& target, const DepthOfFieldSettings& s) {
    RenderTarget* blurred = blurred_copy(target);
    if (!blurred) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target.color_framebuffer());
    glViewport(0, 0, target.width(), target.height());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    composite_->use();
    composite_->set("u_blurred", 0);
    composite_->set("u_depth", 1);
    set_focus(*composite_, s);
    glBindTexture(GL_TEXTURE_2D, GLuint(blurred->texture()));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, target.depth_texture());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    finish_pass();
}

void PostProcess::present_with_depth_of_field(const RenderTarget& picture, const DepthOfFieldSettings& s,
                                              glm::ivec2 window_size) {
    RenderTarget* blurred = blurred_copy(picture);
    if (!blurred) return present(picture, window_size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_size.x, window_size.y);
    present_blurred_->use();
    present_blurred_->set("u_sharp", 0);
    present_blurred_->set("u_blurred", 1);
    present_blurred_->set("u_depth", 2);
    set_focus(*present_blurred_, s);
    glBindTexture(GL_TEXTURE_2D, GLuint(picture.texture()));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, GLuint(blurred->texture()));
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, picture.depth_texture());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE1);
    finish_pass();
}

void PostProcess::present(const RenderTarget& picture, glm::ivec2 window_size) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, picture.width(), picture.height(), 0, 0, window_size.x, window_size.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_size.x, window_size.y);
}

}  // namespace velkaro::render
