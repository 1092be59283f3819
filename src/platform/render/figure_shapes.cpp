#include "platform/render/figure_shapes.hpp"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/basic_shapes.hpp"
#include "platform/render/mesh_builder.hpp"

namespace velkaro::render {

MeshData figure_body_mesh() {
    MeshBuilder b;
    const glm::vec4 skin(0.92f, 0.76f, 0.62f, 1.f);
    b.add_box({0.f, 1.2f, 0.f}, {0.46f, 0.62f, 0.26f});           // torso
    b.add_box({0.f, 0.88f, 0.f}, {0.4f, 0.1f, 0.24f});            // hips
    b.add_box({0.f, 1.62f, 0.f}, {0.1f, 0.1f, 0.1f}, skin);       // neck
    b.add_box({0.f, 1.78f, 0.02f}, {0.24f, 0.26f, 0.24f}, skin);  // head
    return b.take();
}

MeshData figure_limb_mesh() {
    MeshBuilder b;
    b.add_box({0.f, -0.4f, 0.f}, {0.14f, 0.8f, 0.14f});
    return b.take();
}

namespace {
// Darker than the suit, whatever its colour: vertex colours multiply the material's.
const glm::vec4 trim(0.22f, 0.22f, 0.24f, 1.f);
}  // namespace

MeshData driver_body_mesh() {
    MeshBuilder b;
    b.add_box({0.f, 1.2f, 0.f}, {0.46f, 0.62f, 0.27f});         // torso
    b.add_box({0.f, 1.44f, 0.f}, {0.52f, 0.14f, 0.28f});        // shoulders
    b.add_box({0.f, 0.93f, 0.f}, {0.47f, 0.07f, 0.28f}, trim);  // belt
    b.add_box({0.f, 0.86f, 0.f}, {0.4f, 0.1f, 0.24f});          // hips
    b.add_box({0.f, 1.6f, 0.f}, {0.14f, 0.12f, 0.14f}, trim);   // collar and neck
    return b.take();
}

MeshData driver_limb_mesh() {
    MeshBuilder b;
    b.add_box({0.f, -0.33f, 0.f}, {0.14f, 0.66f, 0.14f});
    b.add_box({0.f, -0.72f, 0.02f}, {0.16f, 0.16f, 0.18f}, trim);  // glove or boot
    return b.take();
}

MeshData driver_helmet_mesh() {
    MeshData helmet = sphere_mesh(10, 7);
    for (Vertex& v : helmet.vertices) {
        v.position = v.position * glm::vec3(0.3f, 0.32f, 0.32f) + glm::vec3(0.f, 1.8f, 0.01f);
        // The visor: a dark band round the front at eye height.
        if (v.normal.z > 0.25f && v.normal.y > -0.3f && v.normal.y < 0.45f)
            v.color = glm::vec4(0.08f, 0.1f, 0.14f, 1.f);
    }
    return helmet;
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
    return {limb({-0.3f, 1.48f, 0.f}, swing * 0.7f, 0.85f), limb({0.3f, 1.48f, 0.f}, -swing * 0.7f, 0.85f),
            limb({-0.11f, 0.86f, 0.f}, -swing, 1.075f), limb({0.11f, 0.86f, 0.f}, swing, 1.075f)};
}

}  // namespace velkaro::render
