// Draws ImGui's lists into the window. Plain patches (rectangles and
// untextured images) are marked by two stand-in texture ids: they skip the
// texture lookup, and the opaque ones skip blending too, which is most of
// what an interface pixel costs the software rasteriser.
#pragma once
#include <memory>

#include <epoxy/gl.h>
#include <imgui.h>
#include <glm/vec2.hpp>

#include "platform/render/shader_program.hpp"

namespace velkaro::render {

// What the interface cost the last frame, in the pixels the software
// rasteriser feels most: those it blends.
struct UiDrawStats {
    int draw_calls = 0;
    int full_window_blends = 0;  // blended draws whose triangles cover most of the window
    double blended_windows = 0;  // all blended draws' areas, in windows
};

class UiRenderer {
public:
    // Null, with one log line, when its shaders do not build. Makes the font
    // atlas texture of the current ImGui context.
    static std::unique_ptr<UiRenderer> create();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    UiDrawStats render(const ImDrawData& data, glm::ivec2 framebuffer_size);
    // After the atlas was built anew (other glyphs): its texture follows.
    void reload_font_texture();

    // Texture ids for plain patches: whole (alpha 1, square corners) or see-through.
    static ImTextureID plain_opaque();
    static ImTextureID plain_blended();

private:
    UiRenderer(std::unique_ptr<ShaderProgram> textured, std::unique_ptr<ShaderProgram> plain);
    std::unique_ptr<ShaderProgram> textured_;
    std::unique_ptr<ShaderProgram> plain_;
    GLuint font_texture_ = 0;
    GLuint vertex_array_ = 0, vertex_buffer_ = 0, index_buffer_ = 0;
};

}  // namespace velkaro::render
