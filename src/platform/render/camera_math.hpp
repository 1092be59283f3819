// Matrices of a view and the frustum test that keeps unseen things off the
// graphics card.
#pragma once
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/view.hpp"

namespace velkaro::render {

// World to OpenGL eye space. The world is left-handed (z forward), so this
// mirrors z, and front faces come out clockwise on screen.
glm::mat4 view_matrix(const View& view);

glm::mat4 projection_matrix(const View& view, float aspect);

class Frustum {
public:
    explicit Frustum(const glm::mat4& view_projection);
    bool sees(const Sphere& sphere) const;

private:
    std::array<glm::vec4, 6> planes_;  // inside where dot(xyz, p) + w >= 0
};

// The sphere that holds `local` after `model` (scale taken at its largest).
Sphere transform_sphere(const Sphere& local, const glm::mat4& model);

}  // namespace velkaro::render
