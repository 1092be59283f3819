// Passes over a finished 3D picture: the depth-of-field blur (a blur by depth
// around a focal distance) and the scaled-up copy of a smaller 3D picture
// into the window. The blur works at a quarter of the size: the picture is
// blurred across and then down into two small targets, and the blurred copy
// is laid over the sharp one with a weight that grows with each pixel's
// distance from focus.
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

class PostProcess {
public:
    // Null, with one log line, when the shaders do not build.
    static std::unique_ptr<PostProcess> create();
    ~PostProcess();
    PostProcess(const PostProcess&) = delete;
    PostProcess& operator=(const PostProcess&) = delete;

    // Blurs `target` in place by the depth it holds.
    void depth_of_field(RenderTarget& target, const DepthOfFieldSettings& settings);
    // Copies `picture` over the whole window, scaled with linear filtering.
    static void present(const RenderTarget& picture, glm::ivec2 window_size);
    // The same for a picture of the window's size, blurred by its depth on
    // the way: one full-screen pass where blurring in place and copying take two.
    void present_with_depth_of_field(const RenderTarget& picture, const DepthOfFieldSettings& settings,
                                     glm::ivec2 window_size);

private:
    PostProcess(std::unique_ptr<ShaderProgram> blur, std::unique_ptr<ShaderProgram> composite,
                std::unique_ptr<ShaderProgram> present_blurred);
    RenderTarget* half_size(int which, glm::ivec2 size);
    void blur_pass(GLuint source, glm::vec2 source_texel, glm::vec2 direction, RenderTarget& into);
    // The small blurred copy of the picture, or null when its targets cannot be made.
    RenderTarget* blurred_copy(const RenderTarget& picture);
    static void set_focus(ShaderProgram& program, const DepthOfFieldSettings& settings);
    static void finish_pass();

    std::unique_ptr<ShaderProgram> blur_;
    std::unique_ptr<ShaderProgram> composite_;
    std::unique_ptr<ShaderProgram> present_blurred_;
    std::unique_ptr<RenderTarget> half_[2];
    GLuint empty_vao_ = 0;  // the full-screen triangle comes from the vertex number
};

}  // namespace velkaro::render
