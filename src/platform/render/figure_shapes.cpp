#include "platform/render/figure_shapes.hpp"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh_builder.hpp"

namespace velkaro::render {

MeshData figure_body_mesh() {
    MeshBuilder b;
    const glm::vec4 skin(0.92f, 0.76f, 0.62f, 1.f);
    b.add_box({0.f, 1.2f, 0.f}, {0.46f, 0.62f, 0.26f});        // torso
    b.add_box({0.f, 0.88f, 0.f}, {0.4f, 0.1f, 0.24f});         // hips
    b.add_box({0.f, 1.62f, 0.f}, {0.1f, 0.1f, 0.1f}, skin);    // neck
    b.add_box({0.f, 1.78f, 0.02f}, {0.24f, 0.26f, 0.24f}, skin);  // head
    return b.take();
}

MeshData figure_limb_mesh() {
    MeshBuilder b;
    b.add_box({0.f, -0.4f, 0.f}, {0.14f, 0.8f, 0.14f});
    return b.take();
}

std::array<glm::mat4, 4> figure_limb_transforms(float walk_phase, float swing_degrees) {
    const float swing = std::sin(walk_phase) * glm::radians(swing_degrees);
    const glm::vec3 across(1.f, 0.f, 0.f);
    const auto limb = [&](glm::vec3 joint, float angle, float length_scale) {
        glm::mat4 m = glm::translate(glm::mat4(1.f), joint);
        m = glm::rotate(m, angle, across);
        return glm::scale(m, glm::vec3(1.f, length_scale, 1.f));
    };
    // Arms swing against the legs on the same side, and less far.
    return {limb({-0.3f, 1.48f, 0.f}, swing * 0.7f, 0.85f),
            limb({0.3f, 1.48f, 0.f}, -swing * 0.7f, 0.85f),
            limb({-0.11f, 0.86f, 0.f}, -swing, 1.075f),
            limb({0.11f, 0.86f, 0.f}, swing, 1.075f)};
}

}  // namespace velkaro::render
