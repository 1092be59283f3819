// Passes over a finished 3D picture: the depth-of-field blur (a blur by depth
// around a focal distance) and the scaled-up copy of a smaller 3D picture
// into the window. The blur works at a quarter of the width and height, so
// that only one pass touches every pixel: the picture and its depth are
// copied small, blurred across and then down (which also weighs each small
// pixel by its distance from focus), and the small blurred copy is blended
// over the sharp picture by that weight. The sharp picture can be the window
// itself, so a camera with the effect still draws straight into it.
#pragma once
#include <memory>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include "platform/render/render_target.hpp"
#include "platform/render/shader_program.hpp"

namespace velkaro::render {

struct DepthOfFieldSettings {
    float focal_distance = 10.f;  // world units in front of the camera
    float focal_size = 2.f;       // depth around it that stays sharp
    float aperture = 0.5f;        // blur gained per unit of depth beyond that
    float max_blur = 1.f;         // 0..1
    float near_plane = 0.3f, far_plane = 1000.f;
    bool orthographic = false;
};

// A picture the blur reads and then blends over: a framebuffer with colour
// and depth (0 for the window).
struct PictureToBlur {
    GLuint framebuffer = 0;
    glm::ivec2 size{0, 0};
    GLenum depth_format = GL_DEPTH_COMPONENT24;  // as the framebuffer holds it
};

class PostProcess {
public:
    // Null, with one log line, when the shaders do not build.
    static std::unique_ptr<PostProcess> create();
    ~PostProcess();
    PostProcess(const PostProcess&) = delete;
    PostProcess& operator=(const PostProcess&) = delete;

    // Blurs the picture in place by the depth it holds. False when its depth
    // cannot be copied (a format the card will not copy) or the small
    // targets cannot be made: the picture is left as drawn.
    bool depth_of_field(const PictureToBlur& picture, const DepthOfFieldSettings& settings);
    // Copies `picture` over the whole window, scaled with linear filtering.
    static void present(const RenderTarget& picture, glm::ivec2 window_size);

private:
    PostProcess(std::unique_ptr<ShaderProgram> blur, std::unique_ptr<ShaderProgram> blur_down,
                std::unique_ptr<ShaderProgram> composite);
    static RenderTarget* small_target(std::unique_ptr<RenderTarget>& slot, glm::ivec2 size, GLenum depth_format);
    static void blur_pass(ShaderProgram& program, GLuint source, glm::vec2 step, RenderTarget& into);
    static void set_focus(ShaderProgram& program, const DepthOfFieldSettings& settings);
    static void finish_pass();

    std::unique_ptr<ShaderProgram> blur_;
    std::unique_ptr<ShaderProgram> blur_down_;
    std::unique_ptr<ShaderProgram> composite_;
    std::unique_ptr<RenderTarget> small_copy_, across_, down_;
    GLuint empty_vao_ = 0;  // the full-screen triangle comes from the vertex number
};

}  // namespace velkaro::render
