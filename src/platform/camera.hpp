// A camera: what it sees is drawn each frame in order of depth, each between
// the pre- and post-render hooks of the components on its object.
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Camera final : public Component {
public:
    float depth = 0.f;
    float field_of_view = 60.f;  // vertical, degrees
    float near_clip = 0.3f;
    float far_clip = 1000.f;
    bool orthographic = false;
    float orthographic_size = 5.f;  // half the height seen
    Vec3 viewport{0, 0, 1};         // x, y, width (height follows the aspect) in 0..1
    float viewport_height = 1.f;
    bool clear_depth_only = false;  // draw over the cameras below
    Color background{0.5f, 0.7f, 0.9f, 1.f};
    std::string target_texture;  // drawn off screen into this texture when set
    int culling_mask = -1;       // bit n set: objects of layer n are drawn

    static void describe(Description<Camera>& d) {
        d.field("depth", &Camera::depth)
            .field("field_of_view", &Camera::field_of_view)
            .field("near_clip", &Camera::near_clip)
            .field("far_clip", &Camera::far_clip)
            .field("orthographic", &Camera::orthographic)
            .field("orthographic_size", &Camera::orthographic_size)
            .field("viewport", &Camera::viewport)
            .field("viewport_height", &Camera::viewport_height)
            .field("clear_depth_only", &Camera::clear_depth_only)
            .field("background", &Camera::background)
            .field("target_texture", &Camera::target_texture)
            .field("culling_mask", &Camera::culling_mask);
    }
};

}  // namespace velkaro
