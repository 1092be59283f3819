/*
 * Turns a finished ImGui frame into OpenGL draws on the window and measures how much of the window
 * was blended. Creation builds two shader programs, then the atlas texture and one vertex layout
 * that every frame reuses. A frame sets the shared state once, uploads each draw list in turn, and
 * lets each command's texture id choose program and blending. ImGui's context and the OpenGL
 * context must both be current from creation to destruction, since the atlas is reached through
 * ImGui's IO.
 */
#include "platform/render/ui_renderer.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

namespace velkaro::render {
namespace {

const char* const ui_vertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

const char* const ui_textured_fragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = v_color * texture(u_texture, v_uv); }
)";

// Shares the vertex stage with the textured program, so one vertex layout serves both; the uv is
// simply not read here.
const char* const ui_plain_fragment = R"(#version 330 core
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

// Never names of real textures: those count up from 1.
const std::uintptr_t opaque_id = ~std::uintptr_t(0);
const std::uintptr_t blended_id = ~std::uintptr_t(1);

// Glyphs are coverage alone: one channel, read as white of that alpha. The
// atlas's own copy of the pixels goes once the texture holds them.
GLuint make_font_texture(ImFontAtlas& atlas) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Builds the atlas first if that has not happened yet, so freshly added fonts need no separate
    // build step.
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint white_of_alpha[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white_of_alpha);
    // Rows are tightly packed bytes. Under the default alignment of 4, a 510-pixel row would be
    // read as 512 bytes and the glyphs would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Top row first, as ImGui's uvs expect.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    // Text commands carry this id from here on, and render() casts it back to the texture name.
    atlas.SetTexID(reinterpret_cast<ImTextureID>(std::uintptr_t(texture)));
    atlas.ClearTexData();
    return texture;
}

// The box a draw's triangles cover inside its clip rectangle, in the display's units.
float covered_area(const ImDrawList& list, const ImDrawCmd& cmd) {
    // Starts inside out, low at the clip's far corner and high at its near one, so the first
    // vertices pull both into place. With a clip from 10 to 110 and vertices from 0 to 60 across,
    // the width below comes to 60 - 10 = 50.
    ImVec2 low(cmd.ClipRect.z, cmd.ClipRect.w), high(cmd.ClipRect.x, cmd.ClipRect.y);
    for (unsigned i = 0; i < cmd.ElemCount; ++i) {
        const ImVec2 p = list.VtxBuffer[int(cmd.VtxOffset + list.IdxBuffer[int(cmd.IdxOffset + i)])].pos;
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const float width = std::min(high.x, cmd.ClipRect.z) - std::max(low.x, cmd.ClipRect.x);
    const float height = std::min(high.y, cmd.ClipRect.w) - std::max(low.y, cmd.ClipRect.y);
    return width > 0.f && height > 0.f ? width * height : 0.f;
}

// A blend over this much of the window is as dear as a full-window one.
constexpr float most_of_the_window = 0.9f;

}  // namespace

ImTextureID UiRenderer::plain_opaque() { return reinterpret_cast<ImTextureID>(opaque_id); }
ImTextureID UiRenderer::plain_blended() { return reinterpret_cast<ImTextureID>(blended_id); }

std::unique_ptr<UiRenderer> UiRenderer::create() {
    auto textured = ShaderProgram::build("ui", ui_vertex, ui_textured_fragment);
    auto plain = ShaderProgram::build("ui", ui_vertex, ui_plain_fragment);
    if (!textured || !plain) return nullptr;
    return std::unique_ptr<UiRenderer>(new UiRenderer(std::move(textured), std::move(plain)));
}

UiRenderer::UiRenderer(std::unique_ptr<ShaderProgram> textured, std::unique_ptr<ShaderProgram> plain)
    : textured_(std::move(textured)), plain_(std::move(plain)) {
    font_texture_ = make_font_texture(*ImGui::GetIO().Fonts);
    glGenVertexArrays(1, &vertex_array_);
    glGenBuffers(1, &vertex_buffer_);
    glGenBuffers(1, &index_buffer_);
    glBindVertexArray(vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    // The vertex array records this binding because it is bound at the time; render() relies on
    // that.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    const auto attribute = [](GLuint slot, GLint size, GLenum type, GLboolean normalized, std::size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, type, normalized, sizeof(ImDrawVert), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(ImDrawVert, pos));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(ImDrawVert, uv));
    // Normalized, so colour bytes 0..255 reach the shader as 0..1.
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(ImDrawVert, col));
    glBindVertexArray(0);
}

// Call it between frames: commands already recorded may still hold the deleted texture's name.
void UiRenderer::reload_font_texture() {
    glDeleteTextures(1, &font_texture_);
    font_texture_ = make_font_texture(*ImGui::GetIO().Fonts);
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &index_buffer_);
    glDeleteBuffers(1, &vertex_buffer_);
    glDeleteVertexArrays(1, &vertex_array_);
    glDeleteTextures(1, &font_texture_);
    // The atlas outlives this object, so it must not keep the name of a deleted texture.
    ImGui::GetIO().Fonts->SetTexID(nullptr);
}

UiDrawStats UiRenderer::render(const ImDrawData& data, glm::ivec2 framebuffer_size) {
    UiDrawStats stats;
    // Also guards the divisions by the display size below.
    if (framebuffer_size.x <= 0 || framebuffer_size.y <= 0 || data.DisplaySize.x <= 0.f || data.DisplaySize.y <= 0.f)
        return stats;
    const float window_area = data.DisplaySize.x * data.DisplaySize.y;
    const ImVec2 origin = data.DisplayPos;
    const glm::vec2 scale(float(framebuffer_size.x) / data.DisplaySize.x,
                          float(framebuffer_size.y) / data.DisplaySize.y);
    // Bottom and top are swapped so that y grows downwards, as in ImGui's coordinates.
    const glm::mat4 projection =
        glm::ortho(origin.x, origin.x + data.DisplaySize.x, origin.y + data.DisplaySize.y, origin.y, -1.f, 1.f);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, framebuffer_size.x, framebuffer_size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own source factor of one: half-transparent over an opaque pixel gives 0.5 + 1
    // * 0.5 = 1, where the colour's factor would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (ShaderProgram* program : {textured_.get(), plain_.get()}) {
        program->use();
        program->set("u_projection", projection);
        program->set("u_texture", 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertex_array_);  // holds the index buffer
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);

    const ShaderProgram* current = nullptr;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        // Each list replaces the buffers' contents, so its commands must be drawn before the next
        // upload.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.VtxBuffer.Size) * GLsizeiptr(sizeof(ImDrawVert)),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.IdxBuffer.Size) * GLsizeiptr(sizeof(ImDrawIdx)),
                     list.IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;  // the game adds no callbacks
            const ImVec4 clip((cmd.ClipRect.x - origin.x) * scale.x, (cmd.ClipRect.y - origin.y) * scale.y,
                              (cmd.ClipRect.z - origin.x) * scale.x, (cmd.ClipRect.w - origin.y) * scale.y);
            if (clip.z <= clip.x || clip.w <= clip.y) continue;
            // OpenGL counts scissor rows from the bottom. In a framebuffer 1080 high, a clip from
            // 100 to 300 starts at 1080 - 300 = 780 and is 200 high.
            glScissor(int(clip.x), int(float(framebuffer_size.y) - clip.w), int(clip.z - clip.x), int(clip.w - clip.y));

            const auto id = reinterpret_cast<std::uintptr_t>(cmd.GetTexID());
            const bool plain = id == opaque_id || id == blended_id;
            ShaderProgram* program = plain ? plain_.get() : textured_.get();
            if (program != current) (current = program)->use();
            if (id == opaque_id) glDisable(GL_BLEND);
            else glEnable(GL_BLEND);
            if (!plain) glBindTexture(GL_TEXTURE_2D, GLuint(id));
            // Indices count from the command's own first vertex, which lets 16-bit ones address
            // lists of more than 65536 vertices.
            glDrawElementsBaseVertex(
                GL_TRIANGLES, GLsizei(cmd.ElemCount), sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(std::uintptr_t(cmd.IdxOffset) * sizeof(ImDrawIdx)), GLint(cmd.VtxOffset));
            ++stats.draw_calls;
            if (id != opaque_id) {
                // Overlaps add up: two draws over the same half of the window make 1.0 blended
                // windows, yet no full-window blend.
                const float share = covered_area(list, cmd) / window_area;
                stats.blended_windows += share;
                if (share >= most_of_the_window) ++stats.full_window_blends;
            }
        }
    }
    // A scissor left on would also cut later clears and draws; depth testing and culling stay off
    // after this call.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return stats;
}

}  // namespace velkaro::render
