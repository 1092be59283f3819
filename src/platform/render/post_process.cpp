#include "platform/render/post_process.hpp"

#include <algorithm>
#include <string>

#include "platform/log.hpp"

namespace velkaro::render {
namespace {

// Vertex numbers 0, 1 and 2 give the corners (0,0), (2,0) and (0,2), which land at (-1,-1), (3,-1)
// and (-1,3). That one triangle covers the whole viewport, and v_uv runs 0..1 over the visible
// part.
const char* const full_screen_vertex = R"(#version 330 core
out vec2 v_uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Nine texels of a Gaussian along `u_step` in five fetches: linear filtering weighs each pair.
const char* const gaussian = R"(
uniform sampler2D u_source;
uniform vec2 u_step;
vec3 blurred(vec2 uv) {
    vec3 c = texture(u_source, uv).rgb * 0.2270270270;
    c += texture(u_source, uv + u_step * 1.3846153846).rgb * 0.3162162162;
    c += texture(u_source, uv - u_step * 1.3846153846).rgb * 0.3162162162;
    c += texture(u_source, uv + u_step * 3.2307692308).rgb * 0.0702702703;
    c += texture(u_source, uv - u_step * 3.2307692308).rgb * 0.0702702703;
    return c;
}
)";

const std::string blur_fragment = std::string(R"(#version 330 core
in vec2 v_uv;
out vec4 o_color;
)") + gaussian + R"(
void main() { o_color = vec4(blurred(v_uv), 1.0); }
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

// The second blur, down, that also works out how far out of focus each small
// pixel is and keeps it as alpha. A pixel takes the sharpest of itself and its
// four neighbours, so what is in focus keeps a crisp edge when the small
// picture is laid over the sharp one.
const std::string blur_down_with_focus_fragment = std::string(R"(#version 330 core
in vec2 v_uv;
uniform vec2 u_texel;
out vec4 o_color;
)") + gaussian + focus_weight + R"(
void main() {
    vec3 c = blurred(v_uv);
    float w = focus_weight(v_uv);
    w = min(w, focus_weight(v_uv + vec2(u_texel.x, 0.0)));
    w = min(w, focus_weight(v_uv - vec2(u_texel.x, 0.0)));
    w = min(w, focus_weight(v_uv + vec2(0.0, u_texel.y)));
    w = min(w, focus_weight(v_uv - vec2(0.0, u_texel.y)));
    o_color = vec4(c, w);
}
)";

// The small blurred picture, laid over the sharp one by its alpha.
const char* const composite_fragment = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_blurred;
out vec4 o_color;
void main() { o_color = texture(u_blurred, v_uv); }
)";

// The blur is worked out at a quarter of the width and height, from a small
// copy of the picture and its depth; its texel steps are wider than one
// texel so it reaches about a fiftieth of the picture's width each way.
constexpr int reduction = 4;
constexpr float spread = 1.5f;

}  // namespace

std::unique_ptr<PostProcess> PostProcess::create() {
    auto blur = ShaderProgram::build("blur", full_screen_vertex, blur_fragment);
    auto blur_down = ShaderProgram::build("depth of field", full_screen_vertex, blur_down_with_focus_fragment);
    auto composite = ShaderProgram::build("depth of field", full_screen_vertex, composite_fragment);
    if (!blur || !blur_down || !composite) return nullptr;
    return std::unique_ptr<PostProcess>(new PostProcess(std::move(blur), std::move(blur_down), std::move(composite)));
}

PostProcess::PostProcess(std::unique_ptr<ShaderProgram> blur, std::unique_ptr<ShaderProgram> blur_down,
                         std::unique_ptr<ShaderProgram> composite)
    : blur_(std::move(blur)), blur_down_(std::move(blur_down)), composite_(std::move(composite)) {
    glGenVertexArrays(1, &empty_vao_);
}

PostProcess::~PostProcess() { glDeleteVertexArrays(1, &empty_vao_); }

RenderTarget* PostProcess::small_target(std::unique_ptr<RenderTarget>& slot, glm::ivec2 size, GLenum depth_format) {
    if (!slot || slot->width() != size.x || slot->height() != size.y || slot->depth_format() != depth_format)
        slot = RenderTarget::create(size.x, size.y, depth_format);
    return slot.get();
}

void PostProcess::blur_pass(ShaderProgram& program, GLuint source, glm::vec2 step, RenderTarget& into) {
    glBindFramebuffer(GL_FRAMEBUFFER, into.color_framebuffer());
    glViewport(0, 0, into.width(), into.height());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    program.use();
    program.set("u_source", 0);
    program.set("u_step", step * spread);
    glDrawArrays(GL_TRIANGLES, 0, 3);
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
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool PostProcess::depth_of_field(const PictureToBlur& picture, const DepthOfFieldSettings& s) {
    // No blur allowed, or none gained with distance: the picture stays as drawn.
    if (!(s.max_blur > 0.f) || !(s.aperture > 0.f)) return true;
    const glm::ivec2 size = picture.size;
    const glm::ivec2 small{std::max(1, size.x / reduction), std::max(1, size.y / reduction)};
    RenderTarget* copy = small_target(small_copy_, small, picture.depth_format);
    RenderTarget* across = small_target(across_, small, GL_DEPTH_COMPONENT24);
    RenderTarget* down = small_target(down_, small, GL_DEPTH_COMPONENT24);
    if (!copy || !across || !down) return false;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy->framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, small.x, small.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, small.x, small.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    if (glGetError() != GL_NO_ERROR) {
        finish_pass();
        return false;  // the depth is not of a format that copies
    }

    glBindVertexArray(empty_vao_);
    // Steps as wide as the whole picture's pixels times half the reduction, then as the small picture's.
    const glm::vec2 texel{1.f / float(small.x), 1.f / float(small.y)};
    blur_pass(*blur_, GLuint(copy->texture()), glm::vec2(texel.x * 0.5f, 0.f), *across);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, copy->depth_texture());
    blur_down_->use();
    blur_down_->set("u_depth", 1);
    blur_down_->set("u_texel", texel);
    set_focus(*blur_down_, s);
    blur_pass(*blur_down_, GLuint(across->texture()), glm::vec2(0.f, texel.y), *down);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    composite_->use();
    composite_->set("u_blurred", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, GLuint(down->texture()));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    finish_pass();
    return true;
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
