/*
 * Turns a View into its matrices and tests bounding spheres against the six planes of a combined
 * matrix. The planes come out in the space that matrix maps from, so with projection times view a
 * sphere must first be brought into world space, which transform_sphere does.
 */
#include "platform/render/camera_math.hpp"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace velkaro::render {

glm::mat4 view_matrix(const View& view) {
    const glm::mat4 mirror_z = glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f));
    // The conjugate undoes a rotation only when the quaternion has unit length, hence the
    // normalize.
    const glm::mat4 turn = glm::mat4_cast(glm::conjugate(glm::normalize(view.rotation)));
    return mirror_z * turn * glm::translate(glm::mat4(1.f), -view.position);
}

glm::mat4 projection_matrix(const View& view, float aspect) {
    if (view.orthographic) {
        const float h = view.orthographic_size;
        return glm::ortho(-h * aspect, h * aspect, -h, h, view.near_plane, view.far_plane);
    }
    return glm::perspective(glm::radians(view.field_of_view_degrees), aspect, view.near_plane, view.far_plane);
}

Frustum::Frustum(const glm::mat4& m) {
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A point is in view where -w <= x <= w, and likewise for y and z; each half gives one plane,
    // such as row3 + row0 for x >= -w.
    planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    // With unit normals the plane's value is a distance, which sees() can compare with a radius.
    for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::sees(const Sphere& s) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), s.center) + p.w < -s.radius) return false;
    return true;
}

Sphere transform_sphere(const Sphere& local, const glm::mat4& model) {
    const float scale = std::max(
        {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
    return {glm::vec3(model * glm::vec4(local.center, 1.f)), local.radius * scale};
}

}  // namespace velkaro::render
