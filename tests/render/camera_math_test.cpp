// The camera's matrices and the frustum test, without a graphics card.
#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera_math.hpp"

namespace velkaro::render {
namespace {

TEST(CameraMath, FrustumSeesWhatLiesInsideOrReachesIn) {
    View view;
    view.near_plane = 1.f;
    view.far_plane = 100.f;
    const Frustum frustum(projection_matrix(view, 1.f) * view_matrix(view));
    struct Case {
        const char* name;
        Sphere sphere;
        bool seen;
    };
    const Case cases[] = {
        {"ahead", {{0, 0, 10}, 1}, true},
        {"behind", {{0, 0, -10}, 1}, false},
        {"behind but big enough to reach past the near plane", {{0, 0, -10}, 12}, true},
        {"before the near plane", {{0, 0, 0.2f}, 0.5f}, false},
        {"past the far plane", {{0, 0, 105}, 4}, false},
        {"touching the far plane", {{0, 0, 103}, 4}, true},
        {"off to the right", {{20, 0, 10}, 1}, false},
        {"above", {{0, 20, 10}, 1}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(frustum.sees(c.sphere), c.seen) << c.name;
}

TEST(CameraMath, OrthographicViewSeesItsBoxOnly) {
    View view;
    view.orthographic = true;
    view.orthographic_size = 10.f;
    view.position = {0, 170, 0};
    view.rotation = glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0));  // looking down
    // The quarter turn about x swings the view's up onto world +z, so z is measured against the
    // half height of 10: 11 - 0.5 = 10.5 stays outside.
    const Frustum frustum(projection_matrix(view, 2.f) * view_matrix(view));
    EXPECT_TRUE(frustum.sees({{19, 0, 0}, 0.5f}));  // half width 20 with aspect 2
    EXPECT_FALSE(frustum.sees({{21, 0, 0}, 0.5f}));
    EXPECT_TRUE(frustum.sees({{0, 0, 9}, 0.5f}));
    EXPECT_FALSE(frustum.sees({{0, 0, 11}, 0.5f}));
}

TEST(CameraMath, TransformedSpheresTakeTheLargestScale) {
    const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.f), glm::vec3(1, 2, 3)), glm::vec3(1, 4, 2));
    // Scale comes before the move: (0, 1, 0) becomes (0, 4, 0), then (1, 6, 3). The radius grows
    // by the largest factor, 0.5 * 4 = 2, so the sphere still covers the stretched shape.
    const Sphere s = transform_sphere({{0, 1, 0}, 0.5f}, model);
    EXPECT_EQ(s.center, glm::vec3(1, 6, 3));
    EXPECT_FLOAT_EQ(s.radius, 2.f);
}

}  // namespace
}  // namespace velkaro::render
